// Takes pictures of the delivered edition's windows on the data of the working directory, for the
// README and for looking at the layout: the start-up dialog answered for 王, boy, 2010-03-05 08:07,
// then every page of the wizard. Run by scripts/screenshots.sh.
#include "gui/Application.h"
#include "gui/NameWizardEskar.h"

#include "PageFixture.h"

#include <QTabWidget>

#include <cstdio>

namespace {

using onymix::gui::NameWizardEskar;

void grabPages(NameWizardEskar& wizard, const QString& directory) {
    onymix::test::whenBuilt(wizard, [&wizard, directory] {
        for (int page = 0; page < wizard.tabFolder->count(); ++page) {
            onymix::test::showPage(wizard, page);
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
    onymix::test::answerUserInfo({QStringLiteral("王"), true, QDate(2010, 3, 5), QTime(8, 7)});
    grabPages(wizard, directory);
    wizard.open();
    return 0;
}
