#pragma once

#include "io/OutputStream.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace onymix::gui {

/// Writes a file through the C library's buffering; every failure throws IOException.
class FileOutputStream : public OutputStream {
public:
    enum class Mode { Truncate, Append };

    /// Creates or truncates the file, or opens it for appending; throws FileNotFoundException when
    /// that fails.
    explicit FileOutputStream(const std::filesystem::path& path, Mode mode = Mode::Truncate);
    /// Closes without reporting errors; call close() to learn whether everything reached the file.
    ~FileOutputStream() override;

    void write(int value) override;
    void write(std::span<const std::uint8_t> bytes) override;
    using OutputStream::write;
    void flush() override;
    void close() override;

private:
    std::filesystem::path m_path;
    std::FILE* m_file;
};

} // namespace onymix::gui
