#pragma once

#include <QDialog>

#include <functional>
#include <vector>

namespace onymix::gui {
class NameWizard;
}

/// Running a wizard window in a test as its user would: the dialogs it opens during the start-up, and the
/// event loop of its open().
namespace onymix::test {

/// Runs `wizard.open()`. Once the wizard is built, `act` runs inside its event loop; then the window is
/// closed unless `act` closed it (unsaved changes are then not saved). A wizard that is not built within
/// 20 seconds is a test failure and the loop ends.
void runWizard(gui::NameWizard& wizard, const std::function<void(gui::NameWizard&)>& act);

/// Acts on the modal dialogs that open from now on, one after the other, as soon as each opens; the
/// first action takes the first dialog.
void onDialogsAsTheyOpen(std::vector<std::function<void(QDialog&)>> actions);

} // namespace onymix::test
