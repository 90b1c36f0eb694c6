#include "DataErrorExpectation.h"
#include "GzipWriter.h"
#include "ModelFixtures.h"

#include "io/ByteArrayInputStream.h"
#include "model/NameWizardModelFree.h"

#include <gtest/gtest.h>

using namespace onymix::gui;
using namespace onymix::test;

namespace {

NameWizardModelFree buildModel(bool male = true) {
    CandidateSet set;
    set.male = male;
    ByteArrayInputStream in(set.bytes());
    return NameWizardModelFree(&in);
}

const std::vector<DictionaryRecord> records{
    {u"甲", u"甲：first", 5},
    {u"乙丙", u"乙：stored under its first character", 7},
    {u"甲", u"甲：second wins", 9},
};

} // namespace

TEST(Dictionary, LaterRecordsWinAndOnlyTheFirstCodeUnitCounts) {
    writeDictionary(records);
    const auto model = buildModel();
    EXPECT_EQ(model.getDesc4Char(u'甲'), u"甲：second wins");
    EXPECT_EQ(model.zipin.at(u'甲'), 9);
    EXPECT_EQ(model.getDesc4Char(u'乙'), u"乙：stored under its first character");
    EXPECT_EQ(model.getDesc4Char(u'丙'), std::nullopt);
    EXPECT_EQ(model.zipin.count(u'丙'), 0U);
}

TEST(Dictionary, DamagedFilesKeepTheCompleteRecordsBeforeTheDamage) {
    const auto plain = dictionaryBytes(records);
    const auto firstRecordLength = dictionaryBytes({records[0]}).size();
    const auto compressed = gzip(plain);
    auto badTrailer = compressed;
    badTrailer[badTrailer.size() - 5] ^= 0xFF;
    auto wrongHeaderCrc = gzip(plain, {.headerCrc = true});
    wrongHeaderCrc[10] ^= 0xFF;
    auto emptyCharacter = plain;
    emptyCharacter.insert(emptyCharacter.begin() + static_cast<std::ptrdiff_t>(firstRecordLength), {0, 0});
    auto malformed = plain;
    malformed[firstRecordLength + 2] = 0xFF;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> fileBytes;
        std::size_t expectedEntries;
    };
    const Case cases[] = {
        {"empty file", {}, 0},
        {"not gzip", scramble({'n', 'o', 't', ' ', 'g', 'z', 'i', 'p', '!', '!', '!', '!'}), 0},
        {"another key", compressed, 0},
        {"no records", scramble(gzip({})), 0},
        {"cut inside the second record",
         scramble(gzip({plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(firstRecordLength + 5)})),
         1},
        {"cut compressed data", scramble({compressed.begin(), compressed.end() - 10}), 2},
        {"trailer mismatch", scramble(badTrailer), 2},
        {"wrong header checksum", scramble(wrongHeaderCrc), 0},
        {"empty character text", scramble(gzip(emptyCharacter)), 1},
        {"malformed character text", scramble(gzip(malformed)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("h.db3", c.fileBytes);
        const auto model = buildModel();
        EXPECT_EQ(model.zipin.size(), c.expectedEntries);
        EXPECT_EQ(model.getDesc4Char(u'甲').has_value(), c.expectedEntries > 0);
    }
}

TEST(Dictionary, FailureAfterTheLastRecordKeepsIt) {
    const auto compressed = gzip(dictionaryBytes(records));
    auto badChecksum = compressed;
    badChecksum[badChecksum.size() - 8] ^= 0xFF;
    auto badLength = compressed;
    badLength[badLength.size() - 4] ^= 0xFF;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> gzipBytes;
    };
    const Case cases[] = {
        {"checksum mismatch", badChecksum},
        {"length mismatch", badLength},
        {"no trailer", {compressed.begin(), compressed.end() - 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("h.db3", scramble(c.gzipBytes));
        EXPECT_EQ(buildModel().getDesc4Char(u'甲'), u"甲：second wins");
    }
}

TEST(Dictionary, RecordsContinueAcrossGzipMembers) {
    const auto plain = dictionaryBytes(records);
    // Split inside the first record: a record may straddle two members.
    auto members = gzip({plain.begin(), plain.begin() + 20});
    const auto rest = gzip({plain.begin() + 20, plain.end()});
    members.insert(members.end(), rest.begin(), rest.end());
    writeFile("h.db3", scramble(members));
    const auto model = buildModel();
    EXPECT_EQ(model.getDesc4Char(u'乙'), u"乙：stored under its first character");
    EXPECT_EQ(model.getDesc4Char(u'甲'), u"甲：second wins");
}

TEST(Dictionary, MissingFileEndsInTheDataErrorBeforeTheStreamIsRead) {
    writeFile("bazi.htm", {'o', 'l', 'd'});
    EXPECT_DATA_ERROR(buildModel());
    EXPECT_EQ(readFile("bazi.htm"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}

namespace {

/// Characters named by their frequency value; 'z' and 'y' have none.
struct Ranked {
    char16_t character;
    std::optional<std::int32_t> value;
};

const std::vector<Ranked> population{
    {u'a', 5},         {u'b', 100000000}, {u'c', 150000000},    {u'd', 199999999},
    {u'e', 200000000}, {u'f', 299999999}, {u'g', 300000000},    {u'h', 350000000},
    {u'i', 99999999},  {u'j', 5},         {u'z', std::nullopt}, {u'y', std::nullopt},
};

std::u16string orderFor(bool male) {
    std::vector<DictionaryRecord> dictionary;
    for (const Ranked& r : population) {
        if (r.value)
            dictionary.push_back({std::u16string(1, r.character), u"", *r.value});
    }
    writeDictionary(dictionary);
    const auto model = buildModel(male);
    NameWizardModel::CharCounts counts(model.comparatorFreq);
    for (const Ranked& r : population)
        counts.emplace(r.character, 0);
    std::u16string order;
    for (const auto& entry : counts)
        order.push_back(entry.first);
    for (const Ranked& a : population) {
        EXPECT_EQ(model.comparatorFreq.compare(a.character, a.character), 0);
        for (const Ranked& b : population) {
            if (a.character != b.character) {
                EXPECT_EQ(model.comparatorFreq.compare(a.character, b.character) < 0,
                          model.comparatorFreq.compare(b.character, a.character) > 0);
            }
        }
    }
    return order;
}

} // namespace

TEST(CharFrequencyComparator, GirlsTakeHigherValuesFirst) {
    EXPECT_EQ(orderFor(false), u"hgfedcbiajyz");
}

TEST(CharFrequencyComparator, BoysTakeTheBoysClassFirstThenNeutralThenGirls) {
    // Above 100000000: class 1 (d, c), class 2 (f, e), class 3 (h, g); then 100000000 itself and
    // the plain counts; equal values and characters without a value by code unit.
    EXPECT_EQ(orderFor(true), u"dcfehgbiajyz");
}
