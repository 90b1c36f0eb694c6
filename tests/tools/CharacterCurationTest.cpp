#include "tools/CharacterCuration.h"

#include "CurationFixtures.h"
#include "GzipWriter.h"

#include "io/Utf8.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <ostream>
#include <string>

namespace {

using onymix::detail::CharacterCuration;
using onymix::test::distinctCharacter;
using onymix::test::distinctRecords;
using onymix::test::loadedCuration;
using onymix::test::readBadFile;
using onymix::test::writeBadFile;
using onymix::test::writeZidian;
using Entry = CharacterCuration::Entry;

struct FormatCase {
    const char* name;
    std::u16string part;
    std::u16string expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

class FormatDesc : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatDesc, DropsTheFirstLineAndCutsTheReadingAtItsBopomofo) {
    EXPECT_EQ(CharacterCuration::formatDesc(GetParam().part), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, FormatDesc,
    ::testing::Values(
        FormatCase{"markerPutInPlaceOfTheBopomofo", u"A\n（X\nabc ㄅㄆ def\nghi", u"abc (X)\nghi"},
        FormatCase{"noMarker", u"A\nabcㄅㄆ\nrest", u"abc\nrest"},
        FormatCase{"dictionaryRecord", u"清\n（水）\nqīng ㄑㄧㄥ\n康熙笔画：12", u"qīng (水)\n康熙笔画：12"},
        FormatCase{"leadingLineFeedStartsNoLine", u"\nA\nB\nCㄅ\nD", u"B\nC\nD"},
        FormatCase{"noBopomofoKeepsTheRestWithoutMarker", u"A\n（X\nabc\ndef", u"abc\ndef"},
        FormatCase{"noBopomofoNoMarker", u"A\nabc\ndef", u"abc\ndef"}, FormatCase{"emptyPart", u"", u""},
        FormatCase{"oneLineIsShownFromItsStart", u"abcㄅd", u"abc"},
        FormatCase{"markerOnTheFirstLineGoesWithIt", u"（X\nabcㄅ\nd", u"abc\nd"},
        FormatCase{"nothingFollowsTheFirstLine", u"A\n", u""},
        FormatCase{"markerLineCutShortKeepsTheWholePart", u"A\n（", u"A\n（"},
        FormatCase{"markerLineWithoutLineFeedStartsOver", u"A\n（Xㄅ", u"A\n（X(X)"},
        FormatCase{"lineFeedRightAfterTheReading", u"A\nabㄅ\n", u"ab\n"},
        FormatCase{"firstBopomofoLetter", u"A\nx\u3105y", u"x"},
        FormatCase{"lastBopomofoLetter", u"A\nx\u3129y", u"x"},
        FormatCase{"belowTheBopomofoLetters", u"A\nx\u3104y", u"x\u3104y"},
        FormatCase{"aboveTheBopomofoLetters", u"A\nx\u312Ay", u"x\u312Ay"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Describe, SplitsTheDescriptionAtOtherMeanings) {
    const struct {
        std::u16string description;
        std::u16string expected;
    } cases[] = {
        {u"A\nxㄅ\ny其它字义\nB\nzㄅ", u"好:x\ny好:z"},
        {u"A\nx其它字义\n", u"好:x"}, // no empty part after a final separator
        {u"其它字义\n其它字义\n", u""},
        {u"", u"好:"},
        {u"其它字义\nA\nx", u"好:好:x"},
        {u"A\nx其它字义\n其它字义\nB\ny", u"好:x好:好:y"},
        {u"A\nx其它字义B\ny", u"好:x其它字义B\ny"}, // the separator includes its line feed
    };
    for (const auto& c : cases)
        EXPECT_EQ(CharacterCuration::describe(u"好", c.description), c.expected)
            << onymix::detail::toUtf8(c.description);
}

TEST(InitZidian, KeepsTheOrderOfFirstRecordsAndTheLaterDescriptionOfARepeatedCharacter) {
    writeZidian({{u"甲", u"a\n一"}, {u"乙", u"a\n二"}, {u"甲", u"a\n三"}, {u"丙丁", u"a\n四"}});
    const CharacterCuration curation = loadedCuration();
    EXPECT_EQ(curation.total(), 4);
    EXPECT_EQ(curation.all(), (std::vector<char16_t>{u'甲', u'乙', u'丙'}));
    EXPECT_EQ(curation.description(u'甲'), u"甲:三");
    EXPECT_EQ(curation.description(u'丙'), u"丙丁:四"); // the whole character string heads the value
}

TEST(InitZidian, EndsSilentlyAtTheFirstUnreadableRecord) {
    const std::vector<std::vector<std::uint8_t>> tails = {
        {0x00, 0x03, 0xE4, 0xB8},             // a character string cut short
        {0x00, 0x03, 0xE4, 0xB8, 0x99, 0x00}, // the description's length cut short
        {0x00, 0x01, 0x80, 0x00, 0x00},       // a malformed string
        {0x00, 0x00, 0x00, 0x01, 'x'},        // an empty character string
    };
    for (const auto& tail : tails) {
        writeZidian({{u"甲", u"a\nb"}, {u"乙", u"a\nc"}}, tail);
        const CharacterCuration curation = loadedCuration();
        EXPECT_EQ(curation.total(), 2);
        EXPECT_EQ(curation.all(), (std::vector<char16_t>{u'甲', u'乙'}));
    }
}

TEST(InitZidian, MissingFileGivesAnEmptyDictionary) {
    writeBadFile(u"甲");
    CharacterCuration curation = loadedCuration();
    EXPECT_EQ(curation.total(), 0);
    EXPECT_TRUE(curation.page(true, true).empty());
    EXPECT_EQ(curation.statusLine(0), u"共0字，当前第0字，已排除1字，当前页排除0字");
    std::filesystem::remove("bad4advanced.db");
    curation.confirmPage({});
    EXPECT_EQ(curation.current(), 0);
    EXPECT_EQ(readBadFile(), u"甲");
}

TEST(LoadLastResult, CountsARepeatedCharacterTwiceButHoldsItOnce) {
    writeZidian(distinctRecords(3));
    writeBadFile(u"甲乙甲");
    CharacterCuration curation = loadedCuration();
    EXPECT_EQ(curation.bads(), 3);
    EXPECT_EQ(curation.bad(), (std::vector<char16_t>{u'甲', u'乙'}));
    curation.confirmPage({});
    EXPECT_EQ(readBadFile(), u"甲乙");
}

TEST(LoadLastResult, MissingFileEliminatesNothing) {
    writeZidian(distinctRecords(3));
    const CharacterCuration curation = loadedCuration();
    EXPECT_EQ(curation.bads(), 0);
    EXPECT_TRUE(curation.bad().empty());
}

TEST(LoadLastResult, MalformedUtf8ReadsAsReplacementCharacter) {
    onymix::test::writeFile("bad4advanced.db", {0xE7, 0x94, 0xB2, 0xFF});
    const CharacterCuration curation = loadedCuration();
    EXPECT_EQ(curation.bad(), (std::vector<char16_t>{u'甲', u'\uFFFD'}));
}

TEST(LoadLastResult, CharactersBeyond16BitsSurviveSavesWhole) {
    // 𬉼 and 𬉽 share their first half; the base holds such characters, which no page can show.
    writeZidian({{u"甲", u"a\nb"}, {u"𬉼", u"a\nc"}, {u"乙", u"a\nd"}});
    writeBadFile(u"𬉼乙𬉽𬉼");
    CharacterCuration curation = loadedCuration();
    EXPECT_EQ(curation.all(), (std::vector<char16_t>{u'甲', u'乙'}));
    EXPECT_EQ(curation.total(), 2);
    EXPECT_EQ(curation.bads(), 4);
    EXPECT_EQ(curation.bad(), std::vector<char16_t>{u'乙'});
    EXPECT_EQ(curation.beyond(), u"𬉼𬉽");
    curation.confirmPage(std::vector<CharacterCuration::Entry>{{u'甲', true}, {u'乙', false}});
    EXPECT_EQ(readBadFile(), u"甲𬉼𬉽");
}

TEST(Paging, PagesOf200PositionsWrapForwardButNotBack) {
    writeZidian(distinctRecords(450));
    CharacterCuration curation = loadedCuration();
    EXPECT_FALSE(curation.previousPage());
    EXPECT_EQ(curation.current(), 0);
    const std::pair<std::int32_t, std::size_t> pages[] = {{0, 200}, {200, 200}, {400, 50}, {0, 200}};
    for (const auto& [start, size] : pages) {
        EXPECT_EQ(curation.current(), start);
        const auto page = curation.page(true, true);
        ASSERT_EQ(page.size(), size);
        EXPECT_EQ(page.front().character, distinctCharacter(static_cast<std::size_t>(start)));
        curation.confirmPage(page);
    }
    EXPECT_EQ(curation.current(), 200);
    EXPECT_TRUE(curation.previousPage());
    EXPECT_EQ(curation.current(), 0);
}

TEST(Paging, FiltersHideCharactersButNotTheirPositions) {
    writeZidian(distinctRecords(450));
    writeBadFile({distinctCharacter(1), distinctCharacter(250)});
    CharacterCuration curation = loadedCuration();
    EXPECT_EQ(curation.page(false, true), (std::vector<Entry>{{distinctCharacter(1), true}}));
    EXPECT_EQ(curation.page(true, false).size(), 199u);
    EXPECT_EQ(curation.page(true, true)[1], (Entry{distinctCharacter(1), true}));
    EXPECT_TRUE(curation.page(false, false).empty());
    curation.confirmPage({});
    EXPECT_EQ(curation.current(), 200);
    EXPECT_EQ(curation.page(false, true), (std::vector<Entry>{{distinctCharacter(250), true}}));
}

TEST(ConfirmPage, EliminatesUntickedAndRestoresTickedCharactersAndSavesThem) {
    writeZidian(distinctRecords(5));
    writeBadFile({distinctCharacter(1), u'龘', distinctCharacter(3)});
    CharacterCuration curation = loadedCuration();
    curation.confirmPage(std::vector<Entry>{{distinctCharacter(0), true},
                                            {distinctCharacter(1), false},
                                            {distinctCharacter(3), true},
                                            {distinctCharacter(4), false}});
    EXPECT_EQ(curation.bads(), 3);
    // 龘 is not in the dictionary yet stays eliminated.
    const std::u16string expected{u'龘', distinctCharacter(3), distinctCharacter(0)};
    EXPECT_EQ(readBadFile(), expected);
    EXPECT_EQ(curation.statusLine(2), u"共5字，当前第0字，已排除3字，当前页排除2字");
}

TEST(ConfirmPage, RestoringAndEliminatingAgainPutsTheCharacterLast) {
    writeZidian(distinctRecords(2));
    writeBadFile({distinctCharacter(0), distinctCharacter(1)});
    CharacterCuration curation = loadedCuration();
    curation.confirmPage(std::vector<Entry>{{distinctCharacter(0), false}});
    curation.confirmPage(std::vector<Entry>{{distinctCharacter(0), true}});
    EXPECT_EQ(readBadFile(), (std::u16string{distinctCharacter(1), distinctCharacter(0)}));
    EXPECT_EQ(curation.bads(), 2);
}

TEST(StatusLine, ReportsTheCountsInPlainDecimal) {
    writeZidian(distinctRecords(3500));
    writeBadFile(std::u16string(12, u'龘'));
    CharacterCuration curation = loadedCuration();
    EXPECT_EQ(curation.statusLine(2), u"共3500字，当前第0字，已排除12字，当前页排除2字");
    curation.confirmPage({});
    EXPECT_EQ(curation.statusLine(0), u"共3500字，当前第200字，已排除12字，当前页排除0字");
}

} // namespace
