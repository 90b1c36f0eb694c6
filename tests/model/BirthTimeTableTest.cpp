#include "StreamReading.h"
#include "TableFixtures.h"

#include "io/IOException.h"
#include "model/BirthTimeTable.h"

#include <gtest/gtest.h>

#include <limits>

using onymix::detail::BirthTimeTable;
using onymix::test::baziBytes;
using onymix::test::baziContents;
using onymix::test::BaziRecord;

namespace {

using Contents = std::map<std::int32_t, std::int8_t>;

BirthTimeTable loaded(const std::vector<BaziRecord>& records) {
    BirthTimeTable table;
    onymix::gui::ByteArrayInputStream in(baziBytes(records));
    table.load(in);
    return table;
}

} // namespace

TEST(BirthTimeTable, LaterRecordsReplaceEarlierOnesAndKeysNeverSetAreAbsent) {
    const BirthTimeTable table =
        loaded({{12, 'a'}, {13, -1}, {12, 'e'}, {741911, -128}, {0, 127}, {13, '2'}});
    EXPECT_EQ(baziContents(table), (Contents{{0, 127}, {12, 'e'}, {13, '2'}, {741911, -128}}));
    EXPECT_EQ(table.size(), 4U);
    EXPECT_EQ(table.find(14), std::nullopt);
    EXPECT_EQ(table.find(BirthTimeTable::keyLimit - 1), std::nullopt);
    EXPECT_TRUE(BirthTimeTable().empty());
    EXPECT_EQ(BirthTimeTable().find(12), std::nullopt);
}

TEST(BirthTimeTable, KeysBeyondTheBirthYearsAreDroppedAndStayAbsent) {
    constexpr std::int32_t limit = BirthTimeTable::keyLimit;
    const std::pair<std::int32_t, bool> cases[] = {
        {0, true},
        {limit - 1, true},
        {-1, false},
        {limit, false},
        {std::numeric_limits<std::int32_t>::min(), false},
        {std::numeric_limits<std::int32_t>::max(), false},
    };
    for (const auto& [key, kept] : cases) {
        const BirthTimeTable table = loaded({{12, 'a'}, {key, 'b'}});
        EXPECT_EQ(table.find(key), kept ? std::optional<std::int8_t>('b') : std::nullopt) << key;
        EXPECT_EQ(table.size(), kept ? 2U : 1U) << key;
        EXPECT_EQ(table.find(12), 'a') << key;
    }
}

TEST(BirthTimeTable, RecordsSplitBetweenReadsAndBlocksAreReadWhole) {
    // More than one block of the reader, whose size is no multiple of a record's.
    std::vector<BaziRecord> records;
    Contents expected;
    for (std::int32_t key = 12; key < 30000; ++key) {
        const auto code = static_cast<std::int8_t>(key * 7);
        records.push_back({key, code});
        expected.emplace(key, code);
    }
    for (const std::size_t chunk : {1U, 3U, 7U, 4096U, 100000U}) {
        BirthTimeTable table;
        onymix::test::ChunkedReads in(baziBytes(records), chunk);
        table.load(in);
        EXPECT_EQ(baziContents(table), expected) << chunk;
    }
}

TEST(BirthTimeTable, AFailureOfTheStreamPassesOnAndKeepsTheRecordsBeforeIt) {
    std::vector<std::uint8_t> bytes = baziBytes({{12, 'a'}, {13, 'b'}});
    bytes.insert(bytes.end(), {0, 0, 0});
    BirthTimeTable table;
    onymix::test::FailingAtEnd in(bytes);
    EXPECT_THROW(table.load(in), onymix::gui::IOException);
    EXPECT_EQ(baziContents(table), (Contents{{12, 'a'}, {13, 'b'}}));
}
