#pragma once

#include "tools/CharacterCuration.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace onymix::test {

/// One record of "zidian.db".
struct ZidianRecord {
    std::u16string character;
    std::u16string description;
};

/// Writes "zidian.db" in the working directory: the records, then `tail` as it stands (a record cut
/// short, for instance).
void writeZidian(const std::vector<ZidianRecord>& records, const std::vector<std::uint8_t>& tail = {});

/// `count` records of distinct characters from 一 (U+4E00) on, each described by its own text.
std::vector<ZidianRecord> distinctRecords(std::size_t count);

/// The character of record `index` of distinctRecords.
char16_t distinctCharacter(std::size_t index);

/// Writes "bad4advanced.db" with the characters as UTF-8.
void writeBadFile(const std::u16string& characters);

/// "bad4advanced.db" read back as text.
std::u16string readBadFile();

/// The curation data read from the working directory's files, as the tool reads them at start.
detail::CharacterCuration loadedCuration();

} // namespace onymix::test
