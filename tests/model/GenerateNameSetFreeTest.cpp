#include "GzipWriter.h"
#include "TableFixtures.h"

#include "model/GenerateNameSetFree.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <unistd.h>

using namespace onymix::gui;
using onymix::test::baziBytes;
using onymix::test::baziContents;
using onymix::test::BaziRecord;
using onymix::test::writeBaziTable;
using onymix::test::writeTextTable;
using onymix::utils::WuXing;

namespace {

using Rows = std::map<std::size_t, std::vector<std::int16_t>>;
using BaziContents = std::map<std::int32_t, std::int8_t>;

Rows rowsOf(const GenerateNameSetFree::StrokePairTable& table) {
    Rows rows;
    for (std::size_t strokes = 0; strokes < table.size(); ++strokes) {
        if (table[strokes])
            rows.emplace(strokes, *table[strokes]);
    }
    return rows;
}

/// Loads the class with the two stroke-pair texts; returns what was printed on standard error.
std::string loadStrokePairs(std::string_view girls, std::string_view boys = "") {
    writeTextTable("a.db3", girls);
    writeTextTable("b.db3", boys);
    testing::internal::CaptureStderr();
    GenerateNameSetFree::initClass();
    return testing::internal::GetCapturedStderr();
}

/// Runs initBazi; returns what was printed on standard error.
std::string loadBazi() {
    testing::internal::CaptureStderr();
    GenerateNameSetFree::initBazi();
    return testing::internal::GetCapturedStderr();
}

} // namespace

TEST(StrokePairTable, RunsOfLinesBecomeSortedRows) {
    struct Case {
        std::string text;
        Rows rows;
        bool reported;
    };
    const Case cases[] = {
        {"5_3_1\n5_1_2\n", {{5, {258, 769}}}, false},
        {"5_1_2\r\n5_3_1\r\n", {{5, {258, 769}}}, false},
        // Lines of K = 0 at the start are collected and dropped, as are groups with negative K.
        {"0_1_1\n0_2_2\n3_1_0\n-4_1_0\n", {{3, {256}}}, false},
        {"5_1_1\n6_2_0\n5_3_0\n", {{5, {768}}, {6, {512}}}, false},
        {"4_1_1_9\n", {{4, {257}}}, false},
        {"5_1_0\n5_1_0\n", {{5, {256, 256}}}, false},
        // Pairs are cut to 16 bits and sorted as signed values.
        {"5_1_0\n5_128_0\n5_1_512\n5_1_-1\n", {{5, {-32768, -1, 256, 768}}}, false},
        {"30_1_0\n", {{30, {256}}}, false},
        // An empty line stops reading and loses the group being collected.
        {"2_1_0\n5_1_1\n5_2_0\n\n", {{2, {256}}}, true},
        // A new group stores the previous one before its own fields fail.
        {"3_1_0\n7_2\n", {{3, {256}}}, true},
        {"3_1_0\n3_2\n", {}, true},
        {"3_1_0\n4_1_\n", {{3, {256}}}, true},
        {"3_1_0\n3__1\n", {}, true},
        {"3_1_0\n3_1_1 \n", {}, true},
        {"3_1_0\n 3_1_1\n", {}, true},
        {"3_1_0\n___\n", {}, true},
        {"31_1_0\n", {}, true},
        {"31_1_0\n2_1_0\n", {}, true},
    };
    for (const Case& c : cases) {
        const std::string errors = loadStrokePairs(c.text);
        EXPECT_EQ(rowsOf(GenerateNameSetFree::c9xname0()), c.rows) << c.text;
        EXPECT_EQ(!errors.empty(), c.reported) << c.text << errors;
    }
}

TEST(StrokePairTable, BoysTableComesFromItsOwnFile) {
    loadStrokePairs("2_1_0\n", "3_2_1\n");
    EXPECT_EQ(rowsOf(GenerateNameSetFree::c9xname0()), (Rows{{2, {256}}}));
    EXPECT_EQ(rowsOf(GenerateNameSetFree::c9xname1()), (Rows{{3, {513}}}));
}

TEST(StrokePairTable, MissingFilesAreReportedAndLeaveEveryRowAbsent) {
    testing::internal::CaptureStderr();
    GenerateNameSetFree::initClass();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_LT(errors.find("a.db3"), errors.find("b.db3"));
    EXPECT_NE(errors.find("b.db3"), std::string::npos);
    EXPECT_TRUE(rowsOf(GenerateNameSetFree::c9xname0()).empty());
    EXPECT_TRUE(rowsOf(GenerateNameSetFree::c9xname1()).empty());
    EXPECT_TRUE(GenerateNameSetFree::bazi().empty());
}

TEST(BaziKey, PeriodsDaysMonthsAndYearsWithHour23OnTheNextDay) {
    struct Case {
        int year, month, day, hour;
        std::int32_t key;
    };
    const Case cases[] = {
        {1940, 1, 1, 0, 12},        {1940, 1, 1, 1, 13},        {1940, 1, 1, 2, 13},
        {1940, 1, 1, 3, 14},        {1940, 1, 1, 22, 23},       {1940, 1, 31, 23, 396},
        {1940, 2, 29, 23, 780},     {1941, 2, 28, 23, 5388},    {1940, 12, 31, 23, 4620},
        {2011, 12, 31, 22, 331775}, {2011, 12, 31, 23, 331788}, {2000, 6, 15, 13, 278587},
        {2100, 12, 31, 22, 741887}, {2100, 12, 31, 23, 741900},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GenerateNameSetFree::baziKey(c.year, c.month, c.day, c.hour), c.key)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour;
}

TEST(BaziKey, ElementCodes) {
    const std::pair<std::int8_t, std::optional<WuXing>> cases[] = {
        {'0', WuXing::Gold},  {'5', WuXing::Gold}, {'a', WuXing::Gold},  {'1', WuXing::Wood},
        {'6', WuXing::Wood},  {'b', WuXing::Wood}, {'7', WuXing::Water}, {'c', WuXing::Water},
        {'3', WuXing::Fire},  {'d', WuXing::Fire}, {'9', WuXing::Earth}, {'e', WuXing::Earth},
        {'f', std::nullopt},  {'A', std::nullopt}, {'/', std::nullopt},  {-1, std::nullopt},
        {-128, std::nullopt}, {0, std::nullopt},
    };
    for (const auto& [code, element] : cases)
        EXPECT_EQ(GenerateNameSetFree::wuxingOfCode(code), element) << int{code};
}

TEST(BirthTimeTable, GivesTheElementOfABirthTimeWhateverTheMinute) {
    loadStrokePairs("");
    writeBaziTable({{278587, '7'}, {12, 'a'}, {13, 'f'}, {14, -1}, {12, 'e'}});
    EXPECT_EQ(loadBazi(), "");
    EXPECT_EQ(GenerateNameSetFree::bazi().size(), 4U);

    struct Case {
        int year, month, day, hour, minute;
        std::u16string hanzi;
    };
    const Case cases[] = {
        {2000, 6, 15, 13, 0, u"水"},   {2000, 6, 15, 14, 59, u"水"}, {1940, 1, 1, 0, 0, u"土"},
        {1939, 12, 31, 23, 30, u"土"}, {1940, 1, 1, 1, 0, u""},      {1940, 1, 1, 3, 0, u""},
        {1940, 1, 1, 5, 0, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GenerateNameSetFree::baziString(c.year, c.month, c.day, c.hour, c.minute), c.hanzi)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
}

TEST(BirthTimeTable, RecordCutShortAtTheEndIsDroppedSilently) {
    for (const std::size_t extra : {1U, 3U, 4U}) {
        loadStrokePairs("");
        std::vector<std::uint8_t> bytes = baziBytes({{12, 'a'}, {13, 'b'}});
        bytes.insert(bytes.end(), extra, 0);
        onymix::test::writeScrambledTable("c.db3", bytes);
        EXPECT_EQ(loadBazi(), "") << extra;
        EXPECT_EQ(baziContents(GenerateNameSetFree::bazi()), (BaziContents{{12, 'a'}, {13, 'b'}})) << extra;
    }
}

TEST(BirthTimeTable, LoadingAgainAddsToWhatIsThere) {
    loadStrokePairs("");
    writeBaziTable({{12, 'a'}, {13, 'b'}});
    loadBazi();
    writeBaziTable({{13, 'c'}, {14, 'd'}});
    loadBazi();
    EXPECT_EQ(baziContents(GenerateNameSetFree::bazi()), (BaziContents{{12, 'a'}, {13, 'c'}, {14, 'd'}}));
}

TEST(BirthTimeTable, MissingOrDamagedFileIsReported) {
    loadStrokePairs("");
    EXPECT_NE(loadBazi().find("c.db3"), std::string::npos);
    const std::vector<std::uint8_t> plain = baziBytes({{12, 'a'}});
    onymix::test::writeFile("c.db3", onymix::test::scramble(plain));
    EXPECT_NE(loadBazi(), "");
    EXPECT_TRUE(GenerateNameSetFree::bazi().empty());
}

TEST(CalendarTest, PrintsFiveDatesOfCalendarArithmetic) {
    std::ostringstream out;
    GenerateNameSetFree::printCalendarTest(out);
    EXPECT_EQ(out.str(), "8 13 22\n8 13 23\n8 14 0\n8 14 1\n1 1 22\n");
}

TEST(CalendarTest, MainLoadsTheStrokePairTablesFirstAndPrintsEvenWithoutThem) {
    // Only a new process, not a fork of this one, starts without the class loaded; standard output
    // goes where the check sees it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            std::exit(GenerateNameSetFree::main(0, nullptr));
        },
        testing::ExitedWithCode(0), "a\\.db3.*\n.*b\\.db3.*\n8 13 22\n8 13 23\n8 14 0\n8 14 1\n1 1 22\n$");
}
