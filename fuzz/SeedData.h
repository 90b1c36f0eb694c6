#pragma once

#include "ModelFixtures.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The small installation that seeds and targets share: what a target keeps fixed while it varies
/// one file, and what the seeds start from.
namespace onymix::fuzz {

std::vector<test::DictionaryRecord> seedDictionary();
std::vector<std::uint8_t> seedDictionaryBytes();

/// A candidate set of one- and two-character names over the dictionary's characters.
test::CandidateSet seedCandidateSet();

/// The child the generation target generates for: a surname of the surname table, born at a time
/// that the seed's birth-time table gives an element.
struct Child {
    char16_t xing;
    int year, month, day, hour, minute;
};
const Child& seedChild();

/// The girls' and the boys' character database, and the surname table.
std::string girlsDatabase();
std::string boysDatabase();
std::string surnameTable();
/// The girls' and the boys' stroke-pair table.
std::string girlsStrokePairs();
std::string boysStrokePairs();
/// The plain bytes of a birth-time table that gives the child an element.
std::vector<std::uint8_t> birthTimeRecords();

constexpr std::u16string_view baziTemplateFile = u"bazieskar.htm";
constexpr std::u16string_view quickTemplateFile = u"quickeskar.htm";
/// Writes what generation and the model read besides the stroke-pair and birth-time tables: the
/// character databases, the surnames, the page templates and the dictionary.
void writeGenerationInstallation();

/// The time stamp of the one saved file, as the index names it.
constexpr std::string_view savedStamp = "20240101_120000";

/// Bytes of text.
std::vector<std::uint8_t> bytesOf(std::string_view text);

} // namespace onymix::fuzz
