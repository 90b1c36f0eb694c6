#include "io/ScrambledTable.h"

#include "io/CryptStream.h"
#include "io/FileInputStream.h"
#include "io/GzipInputStream.h"

namespace onymix::detail {

std::unique_ptr<gui::InputStream> openScrambledTable(const std::filesystem::path& path) {
    return std::make_unique<gui::GzipInputStream>(
        std::make_unique<gui::CryptStream>(std::make_unique<gui::FileInputStream>(path)));
}

} // namespace onymix::detail
