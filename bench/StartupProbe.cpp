// One start-up, measured as a whole process from outside or, for the roads compared child by child,
// from inside. Every mode ends once its window has been painted the first time:
//   empty      an empty 900 x 675 window;
//   bound      a 900 x 675 window that shows "quick.htm" in a text browser, as the start page does;
//   wizard     the full edition in the working directory, splash included;
//   partner N  the delivered edition answered for child N: prints the milliseconds from the 确定 of the
//              child's data dialog to the wizard painted;
//   full N     writes the candidate list of child N as "set.db", then starts the full edition on it:
//              prints the milliseconds from the start of the model's construction to the wizard painted.
#include "gui/Application.h"
#include "gui/LocalPage.h"
#include "gui/NameWizardEskar.h"
#include "gui/NameWizardFree.h"
#include "gui/StartPage.h"
#include "io/FileOutputStream.h"
#include "model/GenerateNameSetFree.h"
#include "model/NameWizardModel.h"

#include "PageFixture.h"

#include <QEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;
using onymix::test::ChildData;

constexpr QSize kWindowSize(900, 675);

/// The children of the compared roads: both genders, birth hours early and late.
const std::array<ChildData, 3> kChildren = {{
    {QStringLiteral("王"), true, QDate(2010, 3, 5), QTime(8, 7)},
    {QStringLiteral("李"), false, QDate(1985, 11, 20), QTime(23, 30)},
    {QStringLiteral("张"), true, QDate(1962, 7, 1), QTime(12, 0)},
}};

/// Ends the event loop right after the watched widget's first paint, and notes when.
class FirstPaint : public QObject {
public:
    void watch(QWidget& widget) { widget.installEventFilter(this); }
    std::optional<Clock::time_point> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            // Runs once the paint, and the rest of the frame, is done.
            QTimer::singleShot(0, this, [this] {
                painted = Clock::now();
                QApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_seen = false;
};

/// An edition that ends at the first paint of its start page, and notes when its model's construction
/// began.
template <typename Edition> class PaintedOnce : public Edition {
public:
    void constructModel() override {
        modelStarted = Clock::now();
        Edition::constructModel();
    }
    void createTrueContents() override {
        Edition::createTrueContents();
        firstPaint.watch(*this->startPage->browser->viewport());
    }
    FirstPaint firstPaint;
    Clock::time_point modelStarted;
};

void printMilliseconds(Clock::time_point from, Clock::time_point to) {
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>(to - from).count());
}

int showWindow(bool withQuickPage) {
    QWidget window;
    window.resize(kWindowSize);
    FirstPaint firstPaint;
    if (withQuickPage) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* browser = new QTextBrowser(&window);
        layout->addWidget(browser);
        onymix::detail::showLocalPage(*browser, onymix::gui::NameWizardModel::QUICK_FILE);
        firstPaint.watch(*browser->viewport());
    } else {
        firstPaint.watch(window);
    }
    window.show();
    return QApplication::exec();
}

/// The candidate list the delivered edition generates for the child, as the full edition's "set.db".
void writeCandidateList(const ChildData& child) {
    using onymix::gui::GenerateNameSetFree;
    GenerateNameSetFree::initBazi();
    onymix::gui::FileOutputStream file("set.db");
    const QDate date = child.birthDate;
    const QTime time = child.birthTime;
    GenerateNameSetFree::generateNameSet(u"eskar", onymix::gui::NameWizardFree::PRODUCT_TYPE_ESKAR,
                                         u"bazieskar.htm", u"quickeskar.htm", child.surname.at(0).unicode(),
                                         date.year(), date.month(), date.day(), time.hour(), time.minute(),
                                         u"", 120.0, child.male ? 1 : 0, file);
}

} // namespace

int main(int argc, char** argv) {
    onymix::gui::Application application(argc, argv);
    const std::string_view mode = argc > 1 ? argv[1] : "";
    const auto child = argc > 2 ? kChildren.at(static_cast<std::size_t>(std::atoi(argv[2]))) : kChildren[0];
    if (mode == "empty" || mode == "bound")
        return showWindow(mode == "bound");
    if (mode == "wizard") {
        PaintedOnce<onymix::gui::NameWizard> wizard;
        wizard.open();
        return 0;
    }
    if (mode == "partner") {
        PaintedOnce<onymix::gui::NameWizardEskar> wizard;
        Clock::time_point confirmed;
        onymix::test::answerUserInfo(child, [&confirmed] { confirmed = Clock::now(); });
        wizard.open();
        printMilliseconds(confirmed, wizard.firstPaint.painted.value());
        return 0;
    }
    if (mode == "full") {
        writeCandidateList(child);
        PaintedOnce<onymix::gui::NameWizard> wizard;
        wizard.open();
        printMilliseconds(wizard.modelStarted, wizard.firstPaint.painted.value());
        return 0;
    }
    std::fprintf(stderr, "usage: startup_probe empty|bound|wizard|partner N|full N\n");
    return 2;
}
