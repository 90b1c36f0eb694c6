#include "DataErrorExpectation.h"
#include "GzipWriter.h"
#include "ModelFixtures.h"
#include "NameWizardModelTestAccess.h"

#include "io/ByteArrayInputStream.h"
#include "model/NameWizardModelFree.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace onymix::gui;
using onymix::test::CandidateSet;
using onymix::test::NameGroup;
using onymix::test::readFile;
using onymix::test::writeDictionary;
using onymix::test::writeFile;
using onymix::utils::WuXing;

namespace {

std::vector<std::uint8_t> utf8Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class CandidateSetReading : public ::testing::Test {
protected:
    void SetUp() override { writeDictionary(); }

    static NameWizardModelFree build(const CandidateSet& set) {
        ByteArrayInputStream in(set.bytes());
        return NameWizardModelFree(&in);
    }

    static void buildFromBytes(std::vector<std::uint8_t> bytes) {
        ByteArrayInputStream in(std::move(bytes));
        NameWizardModelFree model(&in);
    }
};

} // namespace

TEST(VersionRule, OnlyVersionsStartingWithThreePointPass) {
    const std::pair<std::u16string, bool> cases[] = {
        {u"3.3", true},  {u"3.5", true},   {u"3.9.1", true}, {u"3.", true}, {u"3", false},
        {u"4.0", false}, {u"30.1", false}, {u".5", false},   {u"", false},  {u"3-5.1", false},
    };
    for (const auto& [version, supported] : cases)
        EXPECT_EQ(NameWizardModelTestAccess::isVersionSupported(version), supported)
            << std::string(version.begin(), version.end());
}

TEST_F(CandidateSetReading, ReadsEveryItemIntoItsField) {
    CandidateSet set;
    set.productType = 9;
    set.serial = u"brisa";
    set.xing = u'李';
    set.year = 1999, set.month = 12, set.day = 31, set.hour = 23, set.minute = 59;
    set.address = u"北京";
    set.male = false;
    set.bazi = u"八字喜火";
    set.firstIncluded = u"明";
    set.lastIncluded = u"华清";
    const auto model = build(set);
    EXPECT_EQ(model.productType, 9);
    EXPECT_EQ(model.serial, u"brisa");
    EXPECT_EQ(model.xing, u'李');
    EXPECT_EQ(std::vector({model.year, model.month, model.day, model.hour, model.minute}),
              std::vector({1999, 12, 31, 23, 59}));
    EXPECT_EQ(std::vector({model.yearTST, model.monthTST, model.dayTST, model.hourTST, model.minuteTST}),
              std::vector({1999, 12, 31, 23, 59}));
    EXPECT_EQ(model.address, u"北京");
    EXPECT_FALSE(model.male);
    EXPECT_EQ(model.bazi, u"八字喜火");
    EXPECT_EQ(model.wx, WuXing::Fire);
    EXPECT_EQ(model.baziDescription, set.baziPage);
    EXPECT_EQ(model.firstIncluded, u"明");
    EXPECT_EQ(model.lastIncluded, u"华清");
    EXPECT_TRUE(model.names.empty());
}

TEST_F(CandidateSetReading, GroupsExpandFirstListSlowest) {
    CandidateSet set;
    set.groups = {
        {.strokes1 = 5, .wuxing1 = 2, .first = u"ABC"},
        {.strokes1 = 5, .wuxing1 = 2, .first = u"AB", .strokes2 = 7, .wuxing2 = 3, .second = u"XYZ"},
        {.strokes1 = 4, .wuxing1 = 1, .first = u"", .strokes2 = 3, .wuxing2 = 1, .second = u"QR"},
        {.strokes1 = 6, .wuxing1 = 0, .first = u"D", .strokes2 = 2, .wuxing2 = 9, .secondCount = -4},
    };
    const auto model = build(set);
    const std::vector<std::u16string> expected{u"A",  u"B",  u"C",  u"AX", u"AY",
                                               u"AZ", u"BX", u"BY", u"BZ", u"D"};
    EXPECT_EQ(model.names, expected);
    ASSERT_EQ(model.props.size(), expected.size());
    EXPECT_EQ(model.props[0].strokes1, 5);
    EXPECT_EQ(model.props[0].strokes2, 0);
    EXPECT_EQ(model.props[0].wuxing1, WuXing::Water);
    EXPECT_EQ(model.props[3].strokes1, 5);
    EXPECT_EQ(model.props[3].strokes2, 7);
    EXPECT_EQ(model.props[8].wuxing2, WuXing::Fire);
    // The negative second count makes a one-character group whose header values are kept as given.
    EXPECT_EQ(model.props[9].strokes2, 2);
    EXPECT_EQ(model.props[9].wuxing2, std::nullopt);
}

TEST_F(CandidateSetReading, ElementComesFromTheLastCharacterOnly) {
    CandidateSet set;
    set.bazi = u"水";
    EXPECT_EQ(build(set).wx, WuXing::Water);
    set.bazi = u"八字喜金木";
    EXPECT_EQ(build(set).wx, WuXing::Wood);
}

TEST_F(CandidateSetReading, PagesHoldExactlyTheUtf8OfTheirItems) {
    CandidateSet set;
    set.baziPage = u"<b>八字可用水</b>\r\n";
    set.quickPage = u"";
    writeFile("quick.htm", {'o', 'l', 'd'});
    build(set);
    EXPECT_EQ(readFile("bazi.htm"), utf8Bytes("<b>八字可用水</b>\r\n"));
    EXPECT_TRUE(readFile("quick.htm").empty());
    EXPECT_TRUE(std::filesystem::exists("quick.htm"));
}

TEST_F(CandidateSetReading, NoStreamReadsSetDb) {
    CandidateSet set;
    set.groups = {{.strokes1 = 3, .wuxing1 = 2, .first = u"川"}};
    writeFile("set.db", set.bytes());
    const NameWizardModel model;
    EXPECT_EQ(model.names, std::vector<std::u16string>{u"川"});
}

TEST_F(CandidateSetReading, GivenStreamIsNotReadPastTheLastItem) {
    auto bytes = CandidateSet{}.bytes();
    bytes.push_back(0x42);
    ByteArrayInputStream in(bytes);
    NameWizardModelFree model(&in);
    EXPECT_EQ(in.read(), 0x42);
    EXPECT_FALSE(std::filesystem::exists("set.db"));
}

TEST_F(CandidateSetReading, RefusedStreamsEndInTheDataError) {
    struct Case {
        const char* what;
        CandidateSet set;
    };
    std::vector<Case> cases(7);
    cases[0] = {"version", {.version = u"4.0"}};
    cases[1] = {"empty element text", {.bazi = u""}};
    cases[2] = {"element text ending in a full stop", {.bazi = u"八字喜水。"}};
    cases[3].what = "negative first count";
    cases[3].set.groups = {{.strokes1 = 1, .first = u"A", .firstCount = -1}};
    cases[4].what = "absurd first count";
    cases[4].set.groups = {{.strokes1 = 1, .first = u"A", .firstCount = 2000000000}};
    cases[5].what = "absurd second count";
    cases[5].set.groups = {{.strokes1 = 1, .first = u"A", .strokes2 = 1, .secondCount = 2000000000}};
    cases[6].what = "absurd group count";
    cases[6].set.groupCount = 2000000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DATA_ERROR(build(c.set));
    }
}

TEST_F(CandidateSetReading, StreamsCutAnywhereEndInTheDataError) {
    CandidateSet set;
    set.groups = {
        {.strokes1 = 5, .wuxing1 = 2, .first = u"AB", .strokes2 = 7, .wuxing2 = 2, .second = u"XY"}};
    const auto whole = set.bytes();
    // Inside the version, an int, the element text, a group header, a second list, the pages and
    // the last item, and right before the last item.
    for (std::size_t length :
         {std::size_t{0}, std::size_t{3}, std::size_t{9}, std::size_t{60}, std::size_t{85}, std::size_t{110},
          whole.size() - 12, whole.size() - 3, whole.size() - 2}) {
        SCOPED_TRACE(length);
        EXPECT_DATA_ERROR(
            buildFromBytes({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)}));
    }
}

TEST_F(CandidateSetReading, MalformedStringEndsInTheDataError) {
    auto bytes = CandidateSet{}.bytes();
    // The serial "eskar" follows the version (2 + 3 bytes) and the product type (4 bytes).
    bytes[9 + 2] = 0x80;
    EXPECT_DATA_ERROR(buildFromBytes(bytes));
}

TEST_F(CandidateSetReading, CutInsideTheQuickPageLeavesTheBirthChartPageWritten) {
    writeFile("bazi.htm", {'o', 'l', 'd'});
    writeFile("quick.htm", {'o', 'l', 'd'});
    CandidateSet set;
    set.firstIncluded = u"";
    const auto whole = set.bytes();
    // The quick page's bytes end 4 bytes before the end (two empty strings follow).
    EXPECT_DATA_ERROR(buildFromBytes({whole.begin(), whole.end() - 6}));
    EXPECT_EQ(readFile("bazi.htm"), utf8Bytes("<p>八字可用水</p>"));
    EXPECT_EQ(readFile("quick.htm"), utf8Bytes("old"));
}

TEST_F(CandidateSetReading, UnwritablePageEndsInTheDataError) {
    std::filesystem::create_directory("bazi.htm");
    EXPECT_DATA_ERROR(build(CandidateSet{}));
}

TEST_F(CandidateSetReading, MissingSetDbEndsInTheDataError) {
    EXPECT_DATA_ERROR(NameWizardModel());
}

TEST_F(CandidateSetReading, DataErrorCallsTheInstalledHandlerFirst) {
    EXPECT_EXIT(
        {
            NameWizardModel::setDataErrorHandler([](std::u16string_view message) {
                std::cerr << "handler:" << (message == NameWizardModel::DATA_ERROR_MESSAGE) << "\n";
            });
            dup2(STDERR_FILENO, STDOUT_FILENO);
            build(CandidateSet{.version = u"2.0"});
        },
        ::testing::ExitedWithCode(255), "^handler:1\n数据文件损坏，请重新安装。\n$");
}
