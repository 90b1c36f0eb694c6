#pragma once

#include "model/BirthTimeTable.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

namespace onymix::test {

/// Writes UTF-8 text as a scrambled text table (".db3").
void writeTextTable(const std::filesystem::path& path, std::string_view text);

/// One record of the birth-time table.
struct BaziRecord {
    std::int32_t key = 0;
    std::int8_t code = 0;
};

/// The plain (not yet compressed) bytes of birth-time records.
std::vector<std::uint8_t> baziBytes(const std::vector<BaziRecord>& records);

/// Writes "c.db3" in the working directory from the records.
void writeBaziTable(const std::vector<BaziRecord>& records);

/// Every key of the birth-time table that holds a code, with its code.
std::map<std::int32_t, std::int8_t> baziContents(const detail::BirthTimeTable& table);

} // namespace onymix::test
