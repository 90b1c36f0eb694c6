// Takes pictures of the delivered edition's windows on the data of the working directory, for the
// README and for looking at the layout: the start-up dialog answered for 王, boy, 2010-03-05 08:07,
// then every page of the wizard. Run by scripts/screenshots.sh.
#include "gui/Application.h"
#include "gui/NameWizardEskar.h"

#include "PageFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <cstdio>

namespace {

using onymix::gui::NameWizardEskar;

void answerUserInfo() {
    onymix::test::repeatWhile([] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return true;
        dialog->findChild<QLineEdit*>(QStringLiteral("surname"))->setText(QStringLiteral("王"));
        dialog->findChild<QDateEdit*>(QStringLiteral("birthDate"))->setDate(QDate(2010, 3, 5));
        dialog->findChild<QTimeEdit*>(QStringLiteral("birthTime"))->setTime(QTime(8, 7));
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        return false;
    });
}

void grabPages(NameWizardEskar& wizard, const QString& directory) {
    onymix::test::whenBuilt(wizard, [&wizard, directory] {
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
