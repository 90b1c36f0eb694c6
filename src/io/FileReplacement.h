#pragma once

#include <filesystem>
#include <string_view>

namespace onymix::detail {

/// Gives the file at `path` the new contents without ever leaving it partly written: the contents go
/// to a new file beside it, reach the disk, and only then take its name. When anything fails, an
/// IOException is thrown, the file keeps its previous contents (or stays absent) and the new file is
/// removed. A replaced file keeps its permissions.
void replaceFile(const std::filesystem::path& path, std::string_view contents);

} // namespace onymix::detail
