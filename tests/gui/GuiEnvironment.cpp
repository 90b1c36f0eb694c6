#include "gui/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

/// One application object for the whole run, the same kind the program's entry operations create.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override { m_application = std::make_unique<onymix::gui::Application>(m_argc, m_argv); }
    void TearDown() override { m_application.reset(); }

private:
    char m_name[10] = "gui_tests";
    char* m_argv[2] = {m_name, nullptr};
    int m_argc = 1;
    std::unique_ptr<onymix::gui::Application> m_application;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
