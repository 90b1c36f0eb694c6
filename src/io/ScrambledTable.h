#pragma once

#include "io/InputStream.h"

#include <filesystem>
#include <memory>

namespace onymix::detail {

/// Opens a ".db3" table: the file, descrambled, then decompressed. Only opening the file can fail
/// here (FileNotFoundException); the gzip header is checked at the first read.
std::unique_ptr<gui::InputStream> openScrambledTable(const std::filesystem::path& path);

} // namespace onymix::detail
