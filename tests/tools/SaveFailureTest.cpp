#include "tools/CharacterCuration.h"

#include "CurationFixtures.h"
#include "GzipWriter.h"

#include "io/IOException.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <set>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using onymix::detail::CharacterCuration;
using onymix::test::distinctCharacter;
using onymix::test::distinctRecords;
using onymix::test::readBadFile;
using onymix::test::writeBadFile;
using onymix::test::writeZidian;
using Entry = CharacterCuration::Entry;

/// Where a rewrite fails: before anything is written, or after part of the new contents.
enum class Failure { NewFileCannotBeCreated, WriteStopsPartWay };

/// A file may grow to this many bytes while writes are made to stop part way.
constexpr rlim_t fileSizeLimit = 1024;

/// Makes writing into the working directory fail in the given way while it lives.
class FailingWrites {
public:
    explicit FailingWrites(Failure failure) {
        if (failure == Failure::WriteStopsPartWay)
            limitFileSize();
        else if (::geteuid() != 0)
            lockDirectory();
        else
            makeDirectoryImmutable();
    }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
    ~FailingWrites() {
        if (m_limitedFileSize) {
            ::setrlimit(RLIMIT_FSIZE, &m_previousLimit);
            std::signal(SIGXFSZ, m_previousSignal);
        }
        if (m_lockedDirectory)
            fs::permissions(".", fs::perms::owner_write, fs::perm_options::add);
        if (m_immutableDirectory >= 0) {
            int flags = 0;
            if (::ioctl(m_immutableDirectory, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(m_immutableDirectory, FS_IOC_SETFLAGS, &flags);
            }
            ::close(m_immutableDirectory);
        }
    }

    /// False when this system offers no way to make the writes fail.
    bool active() const { return m_limitedFileSize || m_lockedDirectory || m_immutableDirectory >= 0; }

private:
    void limitFileSize() {
        if (::getrlimit(RLIMIT_FSIZE, &m_previousLimit) != 0)
            return;
        rlimit lowered = m_previousLimit;
        lowered.rlim_cur = fileSizeLimit;
        // A write beyond the limit then fails with EFBIG instead of ending the process.
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        m_limitedFileSize = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
        if (!m_limitedFileSize)
            std::signal(SIGXFSZ, m_previousSignal);
    }

    void lockDirectory() {
        fs::permissions(".", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        m_lockedDirectory = true;
    }

    /// Directory permissions do not stop root, but an immutable directory does; setting the flag needs
    /// a file system that has it and the right to set it.
    void makeDirectoryImmutable() {
        const int directory = ::open(".", O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (directory >= 0 && ::ioctl(directory, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            if (::ioctl(directory, FS_IOC_SETFLAGS, &flags) == 0) {
                m_immutableDirectory = directory;
                return;
            }
        }
        if (directory >= 0)
            ::close(directory);
    }

    bool m_limitedFileSize = false;
    rlimit m_previousLimit{};
    void (*m_previousSignal)(int) = SIG_DFL;
    bool m_lockedDirectory = false;
    int m_immutableDirectory = -1;
};

/// The first `count` characters of distinctRecords.
std::u16string firstCharacters(std::size_t count) {
    std::u16string characters;
    for (std::size_t i = 0; i < count; ++i)
        characters.push_back(distinctCharacter(i));
    return characters;
}

std::set<std::string> directoryEntries() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

class FailedRewrite : public ::testing::TestWithParam<Failure> {};

TEST_P(FailedRewrite, LeavesTheOldFileWholeAndTheNextConfirmedPageWritesTheChanges) {
    // The list is longer than the file size limit, so that its rewrite stops part way.
    const std::u16string eliminated = firstCharacters(400);
    writeZidian(distinctRecords(450));
    writeBadFile(eliminated);
    CharacterCuration curation = onymix::test::loadedCuration();
    const auto before = directoryEntries();
    const std::vector<Entry> verdicts{{distinctCharacter(0), false}, {distinctCharacter(449), true}};

    std::string errors;
    {
        FailingWrites failing(GetParam());
        if (!failing.active())
            GTEST_SKIP() << "running as root without the right to make a directory immutable";
        ::testing::internal::CaptureStderr();
        curation.confirmPage(verdicts);
        errors = ::testing::internal::GetCapturedStderr();
    }
    EXPECT_NE(errors.find("IOException"), std::string::npos) << errors;
    EXPECT_EQ(readBadFile(), eliminated);
    EXPECT_EQ(directoryEntries(), before);
    // The changes stay in memory and the page step goes on.
    EXPECT_EQ(curation.bads(), 400);
    EXPECT_EQ(curation.current(), 200);

    curation.confirmPage({});
    EXPECT_EQ(readBadFile(), eliminated.substr(1) + distinctCharacter(449));
    EXPECT_EQ(directoryEntries(), before);
}

INSTANTIATE_TEST_SUITE_P(Ways, FailedRewrite,
                         ::testing::Values(Failure::NewFileCannotBeCreated, Failure::WriteStopsPartWay),
                         [](const auto& info) {
                             return info.param == Failure::NewFileCannotBeCreated ? "NewFileCannotBeCreated"
                                                                                  : "WriteStopsPartWay";
                         });

} // namespace
