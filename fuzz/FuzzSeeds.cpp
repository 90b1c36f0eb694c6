// Writes the seed inputs of every fuzz target, one folder per target under the folder given, with
// the project's own writers.
#include "InputSegments.h"
#include "SeedData.h"
#include "TypedValue.h"

#include "CurationFixtures.h"
#include "GzipWriter.h"
#include "io/ByteArrayOutputStream.h"
#include "io/DataOutputStream.h"
#include "model/SavedResultFile.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace onymix;
using fuzz::bytesOf;
using fuzz::joinSegments;

namespace {

namespace fs = std::filesystem;

using Seeds = std::vector<std::vector<std::uint8_t>>;

std::vector<std::uint8_t> concat(std::vector<std::uint8_t> head, const std::vector<std::uint8_t>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

Seeds typedValues() {
    gui::ByteArrayOutputStream buffer;
    gui::DataOutputStream out(buffer);
    auto type = [&out](fuzz::TypedValue value) { out.writeByte(static_cast<int>(value)); };
    // Strings of one-, two- and three-byte characters, the two-byte NUL and a surrogate pair.
    for (const std::u16string& text : {std::u16string(u"abc"), std::u16string(u"王乙"),
                                       std::u16string(u"\u00e9\0x", 3), std::u16string(u"\U00020000")}) {
        type(fuzz::TypedValue::String);
        out.writeUTF(text);
    }
    type(fuzz::TypedValue::Int);
    out.writeInt(-200000000);
    type(fuzz::TypedValue::Char);
    out.writeChar(u'川');
    type(fuzz::TypedValue::Boolean);
    out.writeBoolean(true);
    type(fuzz::TypedValue::Byte);
    out.writeByte(-1);
    return {buffer.takeBytes()};
}

Seeds scrambledGzip() {
    const auto text = bytesOf(fuzz::girlsDatabase());
    return {
        test::scramble(test::gzip(text)),
        test::scramble(test::gzip(fuzz::seedDictionaryBytes())),
        test::scramble(
            concat(test::gzip(text, {.extra = {1, 2, 3}, .name = "d", .comment = "c", .headerCrc = true}),
                   test::gzip(text))),
    };
}

/// Narrowing steps after the stream: pairs of a step and its argument (see ModelChecks).
const std::vector<std::uint8_t> narrowingScript{0, 0, 1, 1, 2, 3, 3, 0x82, 4, 0, 4, 0, 5, 0, 0, 4};

Seeds candidateSets() {
    auto boy = fuzz::seedCandidateSet();
    auto girl = fuzz::seedCandidateSet();
    girl.male = false;
    girl.lastIncluded = u"卜";
    return {concat(boy.bytes(), narrowingScript), concat(girl.bytes(), narrowingScript)};
}

Seeds characterTables() {
    return {joinSegments(
        {bytesOf(fuzz::girlsDatabase()), bytesOf(fuzz::boysDatabase()), bytesOf(fuzz::surnameTable())})};
}

Seeds generationTables() {
    return {joinSegments(
        {bytesOf(fuzz::girlsStrokePairs()), bytesOf(fuzz::boysStrokePairs()), fuzz::birthTimeRecords()})};
}

Seeds savedResults() {
    // The names of the seed candidate set: 乙丁 乙卜 丁 卜 川林 川川.
    detail::BitSet selection(6);
    for (const std::size_t i : {0U, 2U, 5U})
        selection.set(i);
    detail::BitSet elements(10);
    elements.set(4);
    elements.set(9);
    gui::ByteArrayOutputStream saved;
    detail::SavedResultFile(selection, elements).write(saved);
    const std::string stamp(fuzz::savedStamp);
    const std::string index = "20230101_000000 旧\n" + stamp + " 全家\n";
    return {joinSegments({bytesOf(index), saved.takeBytes()})};
}

Seeds curation() {
    // Descriptions with a marker line, a Bopomofo reading and a second meaning; a repeated and a
    // two-character record; a character outside the 16-bit range, in the dictionary and eliminated.
    const std::vector<test::ZidianRecord> records{
        {u"甲", u"甲\n（木）\njiǎ ㄐㄧㄚˇ\n天干第一其它字义\n甲\n铠甲"},
        {u"乙", u"乙\nyǐ ㄧˇ\n天干第二"},
        {u"甲", u"甲\n天干"},
        {u"丙丁", u"丙\nbǐng"},
        {u"\U0002C27C", u"\U0002C27C\nzhuó"},
    };
    // The second seed holds more than a page, so that the target pages forward and back.
    return {
        joinSegments({test::badFileBytes(u"乙龘乙\U0002C27C"), test::zidianBytes(records)}),
        joinSegments(
            {test::badFileBytes(std::u16string{test::distinctCharacter(1), test::distinctCharacter(210)}),
             test::zidianBytes(test::distinctRecords(250))}),
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const std::map<std::string, Seeds> seeds{
        {"fuzz_data_stream", typedValues()},          {"fuzz_scrambled_gzip", scrambledGzip()},
        {"fuzz_candidate_set", candidateSets()},      {"fuzz_dictionary", {fuzz::seedDictionaryBytes()}},
        {"fuzz_character_tables", characterTables()}, {"fuzz_generation", generationTables()},
        {"fuzz_saved_results", savedResults()},       {"fuzz_curation", curation()},
    };
    for (const auto& [target, inputs] : seeds) {
        const fs::path folder = fs::path(argv[1]) / target;
        fs::create_directories(folder);
        for (std::size_t i = 0; i < inputs.size(); ++i)
            test::writeFile(folder / ("seed" + std::to_string(i)), inputs[i]);
    }
    return 0;
}
