#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace onymix::test {

/// Optional fields of a gzip header; each one left empty (or false) is left out.
struct GzipHeader {
    std::vector<std::uint8_t> extra{};
    std::string name{};
    std::string comment{};
    bool headerCrc = false;
};

/// The gzip form of bytes (one member, no time stamp), for building fixtures.
std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& bytes, const GzipHeader& header = {});

/// The bytes scrambled with the project's key, as a ".db3" file holds them.
std::vector<std::uint8_t> scramble(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

/// Writes bytes as a ".db3" table: gzip, then scrambled.
void writeScrambledTable(const std::filesystem::path& path, const std::vector<std::uint8_t>& plain);

} // namespace onymix::test
