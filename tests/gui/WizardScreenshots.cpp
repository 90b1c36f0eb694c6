// Takes pictures of the delivered edition's windows on the data of the working directory, for the
// README and for looking at the layout: the start-up dialog answered for 王, boy, 2010-03-05 08:07,
// then every page of the wizard. Run by scripts/screenshots.sh.
#include "gui/Application.h"
#include "gui/NameWizardEskar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

using onymix::gui::NameWizardEskar;

/// Calls `act` once `ready` holds, looking every 10 ms.
void whenReady(std::function<bool()> ready, std::function<void()> act) {
    QTimer::singleShot(10, [ready = std::move(ready), act = std::move(act)]() mutable {
        if (ready())
            act();
        else
            whenReady(std::move(ready), std::move(act));
    });
}

void answerUserInfo() {
    const auto dialogOpen = [] {
        return qobject_cast<QDialog*>(QApplication::activeModalWidget()) != nullptr;
    };
    whenReady(dialogOpen, [] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        dialog->findChild<QLineEdit*>(QStringLiteral("surname"))->setText(QStringLiteral("王"));
        dialog->findChild<QDateEdit*>(QStringLiteral("birthDate"))->setDate(QDate(2010, 3, 5));
        dialog->findChild<QTimeEdit*>(QStringLiteral("birthTime"))->setTime(QTime(8, 7));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
}

void grabPages(NameWizardEskar& wizard, const QString& directory) {
    whenReady([&wizard] { return wizard.tabFolder != nullptr; },
              [&wizard, directory] {
                  for (int page = 0; page < wizard.tabFolder->count(); ++page) {
                      wizard.tabFolder->setCurrentIndex(page);
                      const QString path = QStringLiteral("%1/page%2.png").arg(directory).arg(page);
                      if (!wizard.shell->grab().save(path))
                          std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                  }
                  wizard.shell->close();
              });
}

} // namespace

int main(int argc, char** argv) {
    onymix::gui::Application application(argc, argv);
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    NameWizardEskar wizard;
    answerUserInfo();
    grabPages(wizard, directory);
    wizard.open();
    return 0;
}
