#include "SeedData.h"

#include "GzipWriter.h"
#include "TableFixtures.h"
#include "io/Utf8.h"
#include "model/GenerateNameSetFree.h"
#include "utils/WuXing.h"

namespace onymix::fuzz {

namespace {

constexpr int water = utils::WuXing::Water;
constexpr int wood = utils::WuXing::Wood;

} // namespace

std::vector<test::DictionaryRecord> seedDictionary() {
    return {
        {u"乙", u"乙：天干第二位", 150000000}, {u"丁", u"丁：成年男子", 250000000},
        {u"卜", u"卜：占卜", 350000000},       {u"川", u"川：河流", 120000},
        {u"林", u"林：树林", 200000000},
    };
}

std::vector<std::uint8_t> seedDictionaryBytes() {
    return test::dictionaryBytes(seedDictionary());
}

test::CandidateSet seedCandidateSet() {
    test::CandidateSet set;
    set.bazi = u"八字喜水";
    set.groups = {
        {1, water, u"乙", 2, water, u"丁卜"},
        {2, water, u"丁卜"},
        {3, water, u"川", 8, wood, u"林川"},
    };
    set.firstIncluded = u"川";
    return set;
}

const Child& seedChild() {
    static const Child child{u'王', 2010, 3, 5, 8, 7};
    return child;
}

std::string girlsDatabase() {
    return "1画：\n乙(水)一(土)\n2画：\n卜(水)丁(水)二(木)\n3画：\n川(水)"
           "\n4画：\n5画：\n6画：\n7画：\n8画：\n林(木)\n";
}

std::string boysDatabase() {
    return "1画：\n2画：\n人(水)\n3画：\n川(水)\n";
}

std::string surnameTable() {
    std::string text;
    for (int strokes = 1; strokes <= 6; ++strokes)
        text += std::to_string(strokes) + (strokes == 4 ? "画 王、毛\n" : strokes == 5 ? "画 石\n" : "画\n");
    return text;
}

std::string girlsStrokePairs() {
    return "4_1_2\n4_2_0\n4_3_3\n4_3_8\n5_1_2\n";
}

std::string boysStrokePairs() {
    return "4_2_0\n4_2_3\n";
}

std::vector<std::uint8_t> birthTimeRecords() {
    const Child& child = seedChild();
    return test::baziBytes(
        {{gui::GenerateNameSetFree::baziKey(child.year, child.month, child.day, child.hour), '2'},
         {gui::GenerateNameSetFree::baziKey(child.year, child.month, child.day, 12), 'b'}});
}

void writeGenerationInstallation() {
    test::writeTextTable("d.db3", girlsDatabase());
    test::writeTextTable("e.db3", boysDatabase());
    test::writeTextTable("f.db3", surnameTable());
    test::writeFile(detail::toUtf8(baziTemplateFile), bytesOf("<p>/bazi/</p>"));
    test::writeFile(detail::toUtf8(quickTemplateFile), bytesOf("<p>快速/bazi/</p>"));
    test::writeScrambledTable("h.db3", seedDictionaryBytes());
}

std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

} // namespace onymix::fuzz
