// One start-up, measured from outside as a whole process: "wizard" starts the full edition in the
// working directory and ends as soon as the wizard has replaced the splash; "empty" starts an empty
// window of the same size and ends as soon as it is shown.
#include "gui/Application.h"
#include "gui/NameWizard.h"

#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

/// The full edition, ending its event loop once the wizard is on screen.
class WizardShownOnce : public onymix::gui::NameWizard {
public:
    void createTrueContents() override {
        NameWizard::createTrueContents();
        QTimer::singleShot(0, QApplication::instance(), &QCoreApplication::quit);
    }
};

} // namespace

int main(int argc, char** argv) {
    onymix::gui::Application application(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "wizard") == 0) {
        WizardShownOnce wizard;
        wizard.open();
        return 0;
    }
    QWidget window;
    window.resize(900, 675);
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return QApplication::exec();
}
