#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace onymix::fuzz {

/// Targets that read several files take them from one input, separated by form feeds (a byte the
/// text tables never need); the last segment runs to the end and may hold any byte.
constexpr std::uint8_t segmentSeparator = '\f';

/// Exactly count segments of the input; missing ones are empty.
std::vector<std::vector<std::uint8_t>> splitSegments(std::span<const std::uint8_t> input, std::size_t count);

/// Writes one segment of the input per file name, in order, as a ".db3" table: compressed and
/// scrambled as the data builder writes it.
void writeScrambledTables(std::span<const std::uint8_t> input,
                          std::initializer_list<std::string_view> fileNames);

/// The input that splitSegments takes apart into these segments: the seeds' form.
std::vector<std::uint8_t> joinSegments(std::initializer_list<std::vector<std::uint8_t>> segments);

} // namespace onymix::fuzz
