#include "WizardRun.h"

#include "gui/MessageBox.h"
#include "gui/NameWizard.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace onymix::test {

namespace {

constexpr int kPollMilliseconds = 10;

/// Calls `step` every few milliseconds until it answers false.
void repeatWhile(std::function<bool()> step) {
    auto* timer = new QTimer(QApplication::instance());
    timer->setInterval(kPollMilliseconds);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step = std::move(step)] {
        // Stopped while the step runs, which may open dialogs with loops of their own.
        timer->stop();
        if (step())
            timer->start();
        else
            timer->deleteLater();
    });
    timer->start();
}

} // namespace

void runWizard(gui::NameWizard& wizard, const std::function<void(gui::NameWizard&)>& act) {
    const QDeadlineTimer deadline(20000);
    repeatWhile([&wizard, &act, deadline] {
        if (!wizard.tabFolder) {
            if (!deadline.hasExpired())
                return true;
            ADD_FAILURE() << "the wizard was not built";
            QApplication::exit(1);
            return false;
        }
        act(wizard);
        if (wizard.shell->isVisible()) {
            if (wizard.model->needSave)
                detail::MessageBox::setNextAnswer(QMessageBox::No);
            wizard.shell->close();
        }
        return false;
    });
    wizard.open();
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
