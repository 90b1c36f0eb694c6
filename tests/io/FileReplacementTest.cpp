#include "io/FileReplacement.h"

#include "GzipWriter.h"

#include "io/IOException.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::set<std::string> directoryEntries() {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(ReplaceFile, KeepsThePermissionsOfTheFileItReplaces) {
    onymix::test::writeFile("list", {'a'});
    fs::permissions("list", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    onymix::detail::replaceFile("list", "bc");
    EXPECT_EQ(onymix::test::readFile("list"), (std::vector<std::uint8_t>{'b', 'c'}));
    EXPECT_EQ(fs::status("list").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReplaceFile, CreatesAMissingFileWithTheUsualPermissions) {
    const mode_t mask = ::umask(022);
    onymix::detail::replaceFile("list", "a");
    ::umask(mask);
    EXPECT_EQ(onymix::test::readFile("list"), (std::vector<std::uint8_t>{'a'}));
    EXPECT_EQ(fs::status("list").permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                    fs::perms::group_read | fs::perms::others_read);
}

TEST(ReplaceFile, FailsWhenTheNameIsADirectoryAndLeavesNoNewFile) {
    fs::create_directory("list");
    EXPECT_THROW(onymix::detail::replaceFile("list", "a"), onymix::gui::IOException);
    EXPECT_EQ(directoryEntries(), std::set<std::string>{"list"});
}

} // namespace
