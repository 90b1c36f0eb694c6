#include "io/FileOutputStream.h"

#include "io/IOException.h"

#include <cerrno>
#include <cstring>

namespace onymix::gui {

FileOutputStream::FileOutputStream(const std::filesystem::path& path, Mode mode)
    : m_path(path), m_file(std::fopen(path.c_str(), mode == Mode::Append ? "ab" : "wb")) {
    if (!m_file)
        throw FileNotFoundException(path.string() + ": " + std::strerror(errno));
}

FileOutputStream::~FileOutputStream() {
    if (m_file)
        std::fclose(m_file);
}

void FileOutputStream::write(int value) {
    if (!m_file || std::fputc(static_cast<unsigned char>(value), m_file) == EOF)
        throw IOException(m_path.string() + ": write error");
}

void FileOutputStream::write(std::span<const std::uint8_t> bytes) {
    if (!m_file || std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size())
        throw IOException(m_path.string() + ": write error");
}

void FileOutputStream::flush() {
    if (!m_file || std::fflush(m_file) != 0)
        throw IOException(m_path.string() + ": write error");
}

void FileOutputStream::close() {
    if (!m_file)
        return;
    std::FILE* file = m_file;
    m_file = nullptr;
    if (std::fclose(file) != 0)
        throw IOException(m_path.string() + ": write error");
}

} // namespace onymix::gui
