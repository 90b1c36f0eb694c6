#include "io/FileInputStream.h"

#include "io/IOException.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace onymix::gui {

FileInputStream::FileInputStream(const std::filesystem::path& path)
    : m_file(std::fopen(path.c_str(), "rb")), m_path(path) {
    if (!m_file)
        throw FileNotFoundException(path.string() + ": " + std::strerror(errno));
    // fopen succeeds on a directory; reading it would fail only later.
    struct stat info {};
    if (fstat(fileno(m_file.get()), &info) == 0 && S_ISDIR(info.st_mode)) {
        m_file.reset();
        throw FileNotFoundException(path.string() + ": is a directory");
    }
}

int FileInputStream::read() {
    if (!m_file)
        throw IOException(m_path.string() + ": stream closed");
    const int c = std::fgetc(m_file.get());
    if (c == EOF)
        throwIfFailed();
    return c == EOF ? -1 : c;
}

std::ptrdiff_t FileInputStream::read(std::span<std::uint8_t> buffer) {
    if (!m_file)
        throw IOException(m_path.string() + ": stream closed");
    if (buffer.empty())
        return 0;
    const std::size_t count = std::fread(buffer.data(), 1, buffer.size(), m_file.get());
    if (count == 0) {
        throwIfFailed();
        return -1;
    }
    return static_cast<std::ptrdiff_t>(count);
}

void FileInputStream::close() {
    m_file.reset();
}

void FileInputStream::throwIfFailed() const {
    if (std::ferror(m_file.get()))
        throw IOException(m_path.string() + ": read error");
}

} // namespace onymix::gui
