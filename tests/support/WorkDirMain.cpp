#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

/// Gives each test case a working directory of its own, removed afterwards.
class FreshWorkDir : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        m_home = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "onymix-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_dir = pattern;
        fs::current_path(m_dir);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        fs::current_path(m_home);
        std::error_code ignored;
        fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_dir, ignored);
    }

    fs::path m_home;
    fs::path m_dir;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWorkDir);
    return RUN_ALL_TESTS();
}
