#include "io/FileReplacement.h"

#include "io/IOException.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace onymix::detail {

namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& path, const char* step, int error) {
    throw gui::IOException(path.string() + ": " + step + ": " + std::strerror(error));
}

/// The permissions of the file being replaced, or those a newly created file would get.
mode_t permissionsFor(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

/// An open file created under a fresh name; removed again unless `keep` is called.
class TemporaryFile {
public:
    explicit TemporaryFile(const fs::path& beside) {
        m_name = (beside.parent_path() / ("." + beside.filename().string() + ".XXXXXX")).string();
        m_fd = ::mkstemp(m_name.data());
        if (m_fd < 0)
            fail(beside, "cannot create a temporary file", errno);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_kept)
            ::unlink(m_name.c_str());
    }

    int fd() const { return m_fd; }
    const std::string& name() const { return m_name; }

    /// Closes the file; false when the data did not reach it.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }
    void keep() { m_kept = true; }

private:
    std::string m_name;
    int m_fd = -1;
    bool m_kept = false;
};

} // namespace

void replaceFile(const fs::path& path, std::string_view contents) {
    TemporaryFile temporary(path);
    if (::fchmod(temporary.fd(), permissionsFor(path)) != 0)
        fail(path, "cannot set permissions", errno);
    while (!contents.empty()) {
        const ssize_t written = ::write(temporary.fd(), contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            fail(path, "cannot write", errno);
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(temporary.fd()) != 0)
        fail(path, "cannot write", errno);
    if (!temporary.close())
        fail(path, "cannot write", errno);
    if (::rename(temporary.name().c_str(), path.c_str()) != 0)
        fail(path, "cannot be replaced", errno);
    temporary.keep();
}

} // namespace onymix::detail
