#include "gui/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// One application object for the whole run, the same kind the program's entry operations create.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_application = std::make_unique<onymix::gui::Application>(m_argc, m_argv); }
    void TearDown() override { m_application.reset(); }
    // A test that ends the process with exit() from inside an event loop skips TearDown; the application
    // object must then not be destroyed under the running loop.
    ~GuiEnvironment() override { static_cast<void>(m_application.release()); }

private:
    char m_name[10] = "gui_tests";
    char* m_argv[2] = {m_name, nullptr};
    int m_argc = 1;
    std::unique_ptr<onymix::gui::Application> m_application;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace

/// Read by LeakSanitizer when the tests run under it: fontconfig keeps its font cache for the life of
/// the process, and a test that ends the process with exit() never frees it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
