#include "GzipWriter.h"
#include "ModelFixtures.h"
#include "TableFixtures.h"

#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "io/DataOutputStream.h"
#include "io/IOException.h"
#include "io/Utf8.h"
#include "model/GenerateNameSetFree.h"
#include "model/NameDBFree.h"
#include "model/NameWizardModelFree.h"

#include <gtest/gtest.h>

using namespace onymix::gui;
using onymix::detail::toUtf8;
using onymix::test::CandidateSet;
using onymix::test::NameGroup;
using onymix::test::writeTextTable;
using onymix::utils::WuXing;

namespace {

constexpr int water = WuXing::Water;

/// Collects the stream and notes whether it was closed; can fail after a number of bytes or on close.
class RecordingOutput : public ByteArrayOutputStream {
public:
    explicit RecordingOutput(std::size_t failAfter = SIZE_MAX, bool failOnClose = false)
        : m_failAfter(failAfter), m_failOnClose(failOnClose) {}

    void write(int value) override {
        failIfFull(1);
        ByteArrayOutputStream::write(value);
    }
    void write(std::span<const std::uint8_t> bytes) override {
        failIfFull(bytes.size());
        ByteArrayOutputStream::write(bytes);
    }
    using ByteArrayOutputStream::write;
    void close() override {
        closed = true;
        if (m_failOnClose)
            throw IOException("device gone");
    }

    bool closed = false;

private:
    void failIfFull(std::size_t count) const {
        if (bytes().size() + count > m_failAfter)
            throw IOException("disk full");
    }

    std::size_t m_failAfter;
    bool m_failOnClose;
};

struct Generated {
    bool result = false;
    std::vector<std::uint8_t> bytes;
    bool closed = false;
    std::string errors;
};

struct Request {
    char16_t xing = u'王';
    int gender = 0;
    int hour = 8;
    double longitude = 120.0;
};

std::size_t encodedSize(std::u16string_view text) {
    ByteArrayOutputStream buffer;
    DataOutputStream(buffer).writeUTF(text);
    return buffer.bytes().size();
}

/// Surnames: 王 and 毛 of 4 strokes, 石 of 5, 米 of 6 and 龘 of 31.
std::string surnameTable() {
    std::string text;
    for (int strokes = 1; strokes <= 31; ++strokes) {
        text += std::to_string(strokes) + "画";
        text += strokes == 4    ? " 王、毛"
                : strokes == 5  ? " 石"
                : strokes == 6  ? " 米"
                : strokes == 31 ? " 龘"
                                : "";
        text += "\n";
    }
    return text;
}

class NameSetGeneration : public ::testing::Test {
protected:
    void SetUp() override {
        // Row 4 of the girls, in ascending order: 128_1 (negative, so no characters), 1_2, 1_9 (no
        // second characters), 2_0 twice, 3_3 and 9_1 (no water characters of 9 strokes).
        writeTextTable("a.db3", "4_1_2\n4_2_0\n4_3_3\n4_9_1\n4_1_9\n4_2_0\n4_128_1\n6_9_0\n6_128_0\n");
        writeTextTable("b.db3", "4_2_0\n");
        writeTextTable("d.db3", "1画：\n乙(水)一(土)\n2画：\n卜(水)丁(水)二(木)\n3画：\n川(水)\n"
                                "4画：\n5画：\n6画：\n7画：\n8画：\n9画：\n香(木)\n");
        writeTextTable("e.db3", "1画：\n2画：\n人(水)\n");
        writeTextTable("f.db3", surnameTable());
        onymix::test::writeBaziTable({{GenerateNameSetFree::baziKey(2010, 3, 5, 8), '2'}});
        onymix::test::writeFile("bazieskar.htm",
                                {'<', 'p', '>', '/', 'b', 'a', 'z', 'i', '/', '<', '/', 'p', '>'});
        writeTemplate("quickeskar.htm", u"<p>快速/bazi/</p>");
        onymix::test::writeDictionary();

        testing::internal::CaptureStderr();
        GenerateNameSetFree::initClass();
        GenerateNameSetFree::initBazi();
        NameDBFree::initClass();
        ASSERT_EQ(testing::internal::GetCapturedStderr(), "");
    }

    static void writeTemplate(const std::filesystem::path& path, std::u16string_view text) {
        const std::string bytes = toUtf8(text);
        onymix::test::writeFile(path, {bytes.begin(), bytes.end()});
    }

    static Generated generate(const Request& request, RecordingOutput output = RecordingOutput()) {
        testing::internal::CaptureStderr();
        Generated generated;
        generated.result = GenerateNameSetFree::generateNameSet(
            u"eskar", 5, u"bazieskar.htm", u"quickeskar.htm", request.xing, 2010, 3, 5, request.hour, 7, u"",
            request.longitude, request.gender, output);
        generated.errors = testing::internal::GetCapturedStderr();
        generated.bytes = output.bytes();
        generated.closed = output.closed;
        return generated;
    }

    /// What the girl 王 born on 5 March 2010 at 8:07, with a water birth time, receives.
    static CandidateSet expectedGirl() {
        CandidateSet set;
        set.male = false;
        set.bazi = u"八字喜水";
        set.groups = {
            {1, water, u"乙", 2, water, u"丁卜"},
            {2, water, u"丁卜"},
            {2, water, u"丁卜"},
            {3, water, u"川", 3, water, u"川"},
        };
        set.baziPage = u"<p>八字可用水</p>";
        set.quickPage = u"<p>快速/bazi/</p>";
        return set;
    }
};

} // namespace

TEST_F(NameSetGeneration, WritesTheGroupsOfTheRowThatHaveCharacters) {
    const Generated generated = generate({});
    EXPECT_TRUE(generated.result);
    EXPECT_TRUE(generated.closed);
    EXPECT_EQ(generated.errors, "");
    EXPECT_EQ(generated.bytes, expectedGirl().bytes());
    EXPECT_EQ(generate({.longitude = 0.0}).bytes, generated.bytes);
}

TEST_F(NameSetGeneration, ModelReadsTheCandidateNamesInGenerationOrder) {
    ByteArrayInputStream in(generate({}).bytes);
    const NameWizardModelFree model(&in);
    EXPECT_EQ(model.names,
              (std::vector<std::u16string>{u"乙丁", u"乙卜", u"丁", u"卜", u"丁", u"卜", u"川川"}));
    ASSERT_EQ(model.props.size(), 7U);
    EXPECT_EQ(model.props[0].strokes1, 1);
    EXPECT_EQ(model.props[0].strokes2, 2);
    EXPECT_EQ(model.props[0].wuxing2, WuXing::Water);
    EXPECT_EQ(model.props[2].strokes2, 0);
    EXPECT_EQ(model.xing, u'王');
    EXPECT_EQ(model.wx, WuXing::Water);
    EXPECT_FALSE(model.male);
    EXPECT_EQ(model.serial, u"eskar");
    EXPECT_EQ(model.hourTST, 8);
    EXPECT_EQ(model.baziDescription, u"<p>八字可用水</p>");
    EXPECT_EQ(onymix::test::readFile("quick.htm"), onymix::test::readFile("quickeskar.htm"));
}

TEST_F(NameSetGeneration, BoyUsesTheBoysTablesAndDatabase) {
    CandidateSet set = expectedGirl();
    set.male = true;
    set.groups = {{2, water, u"人"}};
    EXPECT_EQ(generate({.gender = 1}).bytes, set.bytes());
}

TEST_F(NameSetGeneration, UnknownSurnameWritesNothing) {
    const Generated generated = generate({.xing = u'赵'});
    EXPECT_FALSE(generated.result);
    EXPECT_TRUE(generated.bytes.empty());
    EXPECT_FALSE(generated.closed);
}

TEST_F(NameSetGeneration, BirthTimeWithoutElementGivesNoGroups) {
    CandidateSet set = expectedGirl();
    set.hour = 10;
    set.bazi = u"八字喜";
    set.groups = {};
    set.baziPage = u"<p>八字可用</p>";
    const Generated generated = generate({.hour = 10});
    EXPECT_TRUE(generated.result);
    EXPECT_EQ(generated.errors, "");
    EXPECT_EQ(generated.bytes, set.bytes());
}

TEST_F(NameSetGeneration, RowWhosePairsFindNoCharactersGivesNoGroups) {
    CandidateSet set = expectedGirl();
    set.xing = u'米';
    set.groups = {};
    EXPECT_EQ(generate({.xing = u'米'}).bytes, set.bytes());
}

TEST_F(NameSetGeneration, SurnameWithoutRowEndsTheStreamAfterTheGender) {
    for (const char16_t xing : {u'石', u'龘'}) {
        CandidateSet set = expectedGirl();
        set.xing = xing;
        set.groups = {};
        set.baziPage = set.quickPage = u"";
        std::vector<std::uint8_t> expected = set.bytes();
        expected.resize(expected.size() - 4 - 4 * encodedSize(u""));

        const Generated generated = generate({.xing = xing});
        EXPECT_TRUE(generated.result);
        EXPECT_TRUE(generated.closed);
        EXPECT_NE(generated.errors, "");
        EXPECT_EQ(generated.bytes, expected);
    }
}

TEST_F(NameSetGeneration, GenderWithoutDatabaseCutsTheStreamInsteadOfFailingHard) {
    // Row 4 of the boys' table is there, but no database answers for gender 2.
    CandidateSet set = expectedGirl();
    set.groups = {};
    set.baziPage = set.quickPage = u"";
    std::vector<std::uint8_t> expected = set.bytes();
    expected.resize(expected.size() - 4 - 4 * encodedSize(u""));

    const Generated generated = generate({.gender = 2});
    EXPECT_TRUE(generated.result);
    EXPECT_NE(generated.errors, "");
    EXPECT_EQ(generated.bytes, expected);
}

TEST_F(NameSetGeneration, MissingTemplateCutsTheStreamBeforeItsPage) {
    CandidateSet set = expectedGirl();
    set.quickPage = u"";
    std::vector<std::uint8_t> expected = set.bytes();
    expected.resize(expected.size() - 3 * encodedSize(u""));
    std::filesystem::remove("quickeskar.htm");
    Generated generated = generate({});
    EXPECT_TRUE(generated.result);
    EXPECT_TRUE(generated.closed);
    EXPECT_NE(generated.errors.find("quickeskar.htm"), std::string::npos);
    EXPECT_EQ(generated.bytes, expected);

    set.baziPage = u"";
    expected = set.bytes();
    expected.resize(expected.size() - 4 * encodedSize(u""));
    std::filesystem::remove("bazieskar.htm");
    generated = generate({});
    EXPECT_NE(generated.errors.find("bazieskar.htm"), std::string::npos);
    EXPECT_EQ(generated.bytes, expected);
}

TEST_F(NameSetGeneration, TemplatesCountWithTheirFirst10000CodeUnits) {
    const std::u16string emoji = u"\U0001F600";
    auto repeat = [](std::u16string_view text, std::size_t times) {
        std::u16string result;
        for (std::size_t i = 0; i < times; ++i)
            result += text;
        return result;
    };
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"", u""},
        {u"/bazi/a/bazi//bazi/", u"八字可用水a八字可用水八字可用水"},
        {repeat(u"字", 12000), repeat(u"字", 10000)},
        {repeat(emoji, 6000), repeat(emoji, 5000)},
        // The marker cut by the end of the buffer is no marker.
        {repeat(u"a", 9997) + u"/bazi/", repeat(u"a", 9997) + u"/ba"},
        {repeat(u"a", 9994) + u"/bazi/", repeat(u"a", 9994) + u"八字可用水"},
    };
    for (const auto& [page, written] : cases) {
        writeTemplate("bazieskar.htm", page);
        writeTemplate("quickeskar.htm", page);
        CandidateSet set = expectedGirl();
        set.baziPage = written;
        set.quickPage = page.substr(0, 10000);
        EXPECT_EQ(generate({}).bytes, set.bytes()) << page.size();
    }
}

TEST_F(NameSetGeneration, OutputErrorCutsTheStreamAndStillClosesIt) {
    const std::vector<std::uint8_t> whole = expectedGirl().bytes();
    const Generated generated = generate({}, RecordingOutput(60));
    EXPECT_TRUE(generated.result);
    EXPECT_TRUE(generated.closed);
    EXPECT_NE(generated.errors.find("disk full"), std::string::npos);
    ASSERT_LE(generated.bytes.size(), 60U);
    EXPECT_TRUE(std::equal(generated.bytes.begin(), generated.bytes.end(), whole.begin()));
}

TEST_F(NameSetGeneration, CloseErrorIsReportedAndTheResultStaysTrue) {
    const Generated generated = generate({}, RecordingOutput(SIZE_MAX, true));
    EXPECT_TRUE(generated.result);
    EXPECT_NE(generated.errors.find("device gone"), std::string::npos);
    EXPECT_EQ(generated.bytes, expectedGirl().bytes());
}
