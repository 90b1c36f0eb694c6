#include "model/ScrambledTable.h"

#include "model/CryptStream.h"
#include "model/FileInputStream.h"
#include "model/GzipInputStream.h"

namespace onymix::detail {

std::unique_ptr<gui::InputStream> openScrambledTable(const std::filesystem::path& path) {
    return std::make_unique<gui::GzipInputStream>(
        std::make_unique<gui::CryptStream>(std::make_unique<gui::FileInputStream>(path)));
}

} // namespace onymix::detail
