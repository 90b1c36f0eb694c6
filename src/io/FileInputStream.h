#pragma once

#include "io/InputStream.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace onymix::gui {

/// Reads a file through the C library's buffering.
class FileInputStream : public InputStream {
public:
    /// Throws FileNotFoundException when the file cannot be opened for reading.
    explicit FileInputStream(const std::filesystem::path& path);

    int read() override;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override;
    using InputStream::read;
    void close() override;

private:
    void throwIfFailed() const;

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> m_file;
    std::filesystem::path m_path;
};

} // namespace onymix::gui
