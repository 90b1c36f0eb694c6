#include "WizardRun.h"

#include "PageFixture.h"

#include "gui/MessageBox.h"
#include "gui/NameWizard.h"

#include <QApplication>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace onymix::test {

void runWizard(gui::NameWizard& wizard, const std::function<void(gui::NameWizard&)>& act) {
    whenBuilt(wizard, [&wizard, &act] {
        act(wizard);
        if (wizard.shell->isVisible()) {
            if (wizard.model->needSave)
                detail::MessageBox::setNextAnswer(QMessageBox::No);
            wizard.shell->close();
        }
    });
    wizard.open();
    if (!wizard.tabFolder)
        ADD_FAILURE() << "the wizard was not built";
}

void onDialogsAsTheyOpen(std::vector<std::function<void(QDialog&)>> actions) {
    struct Pending {
        std::vector<std::function<void(QDialog&)>> actions;
        std::size_t next = 0;
        QPointer<QDialog> handled;
    };
    repeatWhile([pending = std::make_shared<Pending>(Pending{std::move(actions), 0, nullptr})] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A dialog acted on may stay a moment until its loop ends; the pointer clears once it is gone.
        if (dialog && dialog->isVisible() && dialog != pending->handled) {
            pending->handled = dialog;
            pending->actions[pending->next++](*dialog);
        }
        return pending->next < pending->actions.size();
    });
}

} // namespace onymix::test
