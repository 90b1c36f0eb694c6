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

/// The bytes of "zidian.db": the records, then `tail` as it stands (a record cut short, for instance).
std::vector<std::uint8_t> zidianBytes(const std::vector<ZidianRecord>& records,
                                      const std::vector<std::uint8_t>& tail = {});

/// Writes "zidian.db" of zidianBytes in the working directory.
void writeZidian(const std::vector<ZidianRecord>& records, const std::vector<std::uint8_t>& tail = {});

/// `count` records of distinct characters from 一 (U+4E00) on, each described by its own text.
std::vector<ZidianRecord> distinctRecords(std::size_t count);

/// The character of record `index` of distinctRecords.
char16_t distinctCharacter(std::size_t index);

/// The bytes of "bad4advanced.db": the characters as UTF-8.
std::vector<std::uint8_t> badFileBytes(std::u16string_view characters);

/// Writes "bad4advanced.db" of badFileBytes in the working directory.
void writeBadFile(const std::u16string& characters);

/// "bad4advanced.db" read back as text.
std::u16string readBadFile();

/// The curation data read from the working directory's files, as the tool reads them at start.
detail::CharacterCuration loadedCuration();

} // namespace onymix::test
