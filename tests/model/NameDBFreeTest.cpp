#include "GzipWriter.h"
#include "TableFixtures.h"

#include "io/Utf8.h"
#include "model/NameDBFree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

using namespace onymix::gui;
using onymix::detail::toUtf8;
using onymix::test::readFile;
using onymix::test::writeFile;
using onymix::test::writeTextTable;
using onymix::utils::WuXing;

namespace {

std::u16string chars(const NameDBFree::CharSet& set) {
    return {set.begin(), set.end()};
}

std::map<char16_t, std::int32_t> surnames() {
    std::map<char16_t, std::int32_t> result;
    for (const auto& entry : NameDBFree::strokes4xing())
        result.emplace(entry.key, entry.value);
    return result;
}

/// Loads the class with the girls' database text and the surname text; the boys' file is missing.
void loadGirls(std::string_view database, std::string_view surnameTable = "") {
    writeTextTable("d.db3", database);
    writeTextTable("f.db3", surnameTable);
    testing::internal::CaptureStderr();
    NameDBFree::initClass();
    testing::internal::GetCapturedStderr();
}

std::string fileText(const std::filesystem::path& path) {
    const auto bytes = readFile(path);
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(NameDBFree, ReadsStrokeHeadersAndItems) {
    struct Case {
        std::string text;
        std::int32_t maxStroke;
        std::vector<std::pair<std::int32_t, std::u16string>> byStroke;
    };
    const Case cases[] = {
        // Elements come in ordinal order: Wood before Earth; blanks around the parts do no harm.
        {"1画：\n一(土) 乙( 木 )\n", 1, {{1, u"乙一"}}},
        {"丁(火)\n1画：\n一(土)\n", 1, {{0, u"丁"}, {1, u"一"}}},
        // Items on a header line: no header, and the items are lost.
        {"1画：一(土)\n", 0, {{0, u""}, {1, u""}}},
        // A separator other than blanks loses every later item of the line.
        {"1画：\n一(土)、乙(木)\n", 1, {{1, u"一"}}},
        {"1画：\n一（土）乙(X)丁(土木)\n", 1, {{0, u""}, {1, u""}}},
        {" \t1画：  \n\x01一(土)\x01\r\n", 1, {{1, u"一"}}},
        // Only the order of the headers counts, not what stands before 画.
        {"第九画：\n甲(木)\n\n第一画：\n", 2, {{1, u"甲"}, {2, u""}}},
        {"1画：\n\xFF(木)一(土)\n", 1, {{1, u"\uFFFD一"}}},
    };
    for (const Case& c : cases) {
        loadGirls(c.text);
        const NameDBFree& girls = NameDBFree::standard0();
        EXPECT_EQ(girls.getMaxStroke(), c.maxStroke) << c.text;
        for (const auto& [strokes, expected] : c.byStroke)
            EXPECT_EQ(chars(girls.getHanziByStroke(strokes)), expected) << c.text << " strokes " << strokes;
    }
}

TEST(NameDBFree, LaterEntryGivesStrokeAndElementWhileBothSetsKeepTheCharacter) {
    loadGirls("1画：\n丁(火)\n2画：\n丁(木)\n");
    const NameDBFree& girls = NameDBFree::standard0();
    EXPECT_EQ(girls.getStroke(u'丁'), 2);
    EXPECT_EQ(girls.getWuxing(u'丁'), WuXing::Wood);
    EXPECT_EQ(chars(girls.getHanziByStrokeAndWuxing(1, WuXing::Fire)), u"丁");
    EXPECT_EQ(chars(girls.getHanziByStrokeAndWuxing(2, WuXing::Wood)), u"丁");
    EXPECT_EQ(girls.getStroke(u'乙'), 0);
    EXPECT_EQ(girls.getWuxing(u'乙'), std::nullopt);
}

TEST(NameDBFree, QueryByElementAnswersOnlyThatElement) {
    loadGirls("1画：\n二(木)人(金)\n");
    const NameDBFree& girls = NameDBFree::standard0();
    EXPECT_EQ(chars(girls.getHanziByStrokeAndWuxing(1, WuXing::Wood)), u"二");
    EXPECT_EQ(chars(girls.getHanziByStrokeAndWuxing(1, WuXing::Water)), u"");
    EXPECT_EQ(chars(girls.getHanziByStrokeAndWuxing(1, std::nullopt)), u"");
    EXPECT_EQ(chars(girls.getHanziByStrokeAndWuxing(2, WuXing::Wood)), u"");
}

TEST(NameDBFree, QueriesCopyInTheOrderTheStoredSetYields) {
    // Stored, 丁 U+4E01, 乙 U+4E59 and 九 U+4E5D iterate as 九 乙 丁; adding them in that order to the
    // new set puts 丁 before 乙 in their shared bucket.
    loadGirls("1画：\n丁(木)乙(木)九(木)\n");
    const NameDBFree& girls = NameDBFree::standard0();
    EXPECT_EQ(chars(girls.getHanziByStrokeAndWuxing(1, WuXing::Wood)), u"九丁乙");
    EXPECT_EQ(chars(girls.getHanziByStroke(1)), u"九丁乙");
}

TEST(NameDBFree, ReadsSurnameLines) {
    using Strokes = std::map<char16_t, std::int32_t>;
    const std::pair<std::string, Strokes> cases[] = {
        {"1画 一、乙\n2画 丁、卜\n", {{u'一', 1}, {u'乙', 1}, {u'丁', 2}, {u'卜', 2}}},
        // The number before 画 is not read; lines without 画 and empty lines do not count.
        {"姓氏\n\n9画 一\n", {{u'一', 1}}},
        {"1画\n2画 丁\n", {{u'丁', 2}}},
        {"1画丁、卜、\n", {{u'丁', 1}, {u'卜', 1}}},
        // A blank after the comma, or a second 画, makes the piece two characters long.
        {"1画 一、 乙\n", {{u'一', 1}}},
        {"1画 一、乙画丙\n", {{u'一', 1}}},
        {"1画 一\n2画 一\n", {{u'一', 2}}},
        {"1画：丁\n", {}},
    };
    for (const auto& [text, expected] : cases) {
        loadGirls("", text);
        EXPECT_EQ(surnames(), expected) << text;
    }
}

TEST(NameDBFree, SurnamesByStrokeAreTheDatabaseCharactersInTheSurnameTable) {
    // 卜 U+535C and 二 U+4E8C share bucket 0, 丁 U+4E01 lies in bucket 4.
    loadGirls("1画：\n2画：\n丁(火)卜(木)二(木)\n", "2画 丁、卜\n5画 二画\n");
    EXPECT_EQ(chars(NameDBFree::standard0().getXingByStroke(2)), u"丁卜");
}

TEST(NameDBFree, InstanceForProductByGender) {
    loadGirls("1画：\n一(土)\n");
    EXPECT_EQ(NameDBFree::instance4Product(0), &NameDBFree::standard0());
    EXPECT_EQ(NameDBFree::instance4Product(1), &NameDBFree::standard1());
    EXPECT_EQ(NameDBFree::instance4Product(2), nullptr);
    EXPECT_EQ(NameDBFree::instance4Product(-1), nullptr);
}

TEST(NameDBFree, FirstUseLoadsTheTablesFromTheWorkingDirectory) {
    // Only a new process, not a fork of this one, starts without the class loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            writeTextTable("d.db3", "1画：\n一(土)\n");
            writeTextTable("e.db3", "1画：\n2画：\n");
            writeTextTable("f.db3", "1画 一\n");
            const bool loaded = NameDBFree::instance4Product(0)->getMaxStroke() == 1 &&
                                NameDBFree::standard1().getMaxStroke() == 2 &&
                                NameDBFree::strokes4xing().contains(u'一');
            std::exit(loaded ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(NameDBFree, MissingFilesGiveEmptyTablesAndOneReportEachInLoadOrder) {
    testing::internal::CaptureStderr();
    NameDBFree::initClass();
    const std::string errors = testing::internal::GetCapturedStderr();
    const std::size_t girls = errors.find("d.db3");
    const std::size_t boys = errors.find("e.db3");
    const std::size_t surnames = errors.find("f.db3");
    ASSERT_NE(surnames, std::string::npos) << errors;
    EXPECT_LT(girls, boys);
    EXPECT_LT(boys, surnames);
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 3);
    EXPECT_EQ(NameDBFree::standard0().getMaxStroke(), 0);
    EXPECT_EQ(chars(NameDBFree::standard1().getHanziByStroke(0)), u"");
    EXPECT_TRUE(NameDBFree::strokes4xing().empty());
}

TEST(NameDBFree, FilesNotInGzipOrOfAnotherKeyAreReportedAndGiveEmptyTables) {
    const std::string text = "1画：\n一(土)\n";
    writeFile("d.db3", onymix::test::scramble({text.begin(), text.end()}));
    writeFile("e.db3", onymix::test::gzip({text.begin(), text.end()}));
    writeTextTable("f.db3", "1画 一\n");
    testing::internal::CaptureStderr();
    NameDBFree::initClass();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2) << errors;
    EXPECT_EQ(chars(NameDBFree::standard0().getHanziByStroke(1)), u"");
    EXPECT_EQ(chars(NameDBFree::standard1().getHanziByStroke(1)), u"");
    EXPECT_EQ(surnames().size(), 1U);
}

TEST(NameDBFree, CutFileKeepsWhatWasReadButNoMaximumStroke) {
    // Enough varied lines that the cut falls well after the first decompressed block.
    std::string text = "1画：\n";
    for (char32_t c = 0x4E00; c < 0x4E00 + 6000; c += 7)
        text += toUtf8(std::u16string(1, static_cast<char16_t>(c))) + "(木)\n";
    text += "2画：\n";
    const std::vector<std::uint8_t> whole = onymix::test::gzip({text.begin(), text.end()});
    writeFile("d.db3", onymix::test::scramble({whole.begin(), whole.begin() + whole.size() * 2 / 3}));
    testing::internal::CaptureStderr();
    NameDBFree::initClass();
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    const NameDBFree& girls = NameDBFree::standard0();
    EXPECT_EQ(girls.getMaxStroke(), 0);
    EXPECT_GT(girls.getHanziByStroke(1).size(), 100U);
    EXPECT_EQ(girls.getStroke(u'\u4E00'), 1);
}

class NameDBFreeTool : public ::testing::Test {
protected:
    void SetUp() override {
        // 丁 U+4E01 and 乙 U+4E59 share a bucket of the surname map, 一 U+4E00 lies in the one below.
        loadGirls("丁(火)\n1画：\n一(土)乙(木)\n2画：\n3画：\n川(水)\n", "1画 一、乙\n2画 丁\n");
    }

    static std::pair<int, std::string> run(const std::vector<std::string>& args) {
        std::ostringstream out;
        const int status = NameDBFree::runTool(args, out, "allhanzi");
        return {status, out.str()};
    }
};

TEST_F(NameDBFreeTool, PrintsTheGirlsCharactersOfAStrokeCountAndElement) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"1"}, "乙 一 \n"},    {{"0"}, "丁 \n"},    {{"2"}, "\n"},
        {{"1", "木"}, "乙 \n"}, {{"1", "火"}, "\n"}, {{"5", "X"}, "\n"},
    };
    for (const auto& [args, printed] : cases)
        EXPECT_EQ(run(args), std::make_pair(0, printed)) << args[0];
    EXPECT_FALSE(std::filesystem::exists("allhanzi"));
}

TEST_F(NameDBFreeTool, ArgumentThatIsNotANumberEndsWithStatusOne) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"x"}, {"1.5", "木"}, {""}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(run(args), std::make_pair(1, std::string())) << args[0];
        EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(NameDBFreeTool, DumpsStrokeCountsFromOneThenTheSurnames) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"a", "b", "c"}}) {
        writeFile("allhanzi", std::vector<std::uint8_t>(100, 'x'));
        EXPECT_EQ(run(args), std::make_pair(0, std::string()));
        EXPECT_EQ(fileText("allhanzi"), "乙\n一\n川\n丁\n乙\n一\n");
    }
}

TEST_F(NameDBFreeTool, DumpWithoutTheGirlsDatabaseHoldsTheSurnamesOnly) {
    std::filesystem::remove("d.db3");
    testing::internal::CaptureStderr();
    NameDBFree::initClass();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(run({}).first, 0);
    EXPECT_EQ(fileText("allhanzi"), "丁\n乙\n一\n");
}

TEST_F(NameDBFreeTool, DumpFileThatCannotBeCreatedEndsWithStatusOne) {
    std::ostringstream out;
    testing::internal::CaptureStderr();
    EXPECT_EQ(NameDBFree::runTool({}, out, "missing/allhanzi"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("missing/allhanzi"), std::string::npos);
}

TEST_F(NameDBFreeTool, DumpNeverFollowsASymbolicLink) {
    writeFile("elsewhere", {'k', 'e', 'e', 'p'});
    std::filesystem::create_symlink("elsewhere", "allhanzi");
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({}).first, 1);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(fileText("elsewhere"), "keep");
}

TEST_F(NameDBFreeTool, MainReadsTheCommandLine) {
    std::string program = "NameDBFree";
    std::string strokes = "3";
    char* argv[] = {program.data(), strokes.data(), nullptr};
    testing::internal::CaptureStdout();
    EXPECT_EQ(NameDBFree::main(2, argv), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "川 \n");
}
