#pragma once

#include "ModelFixtures.h"

#include "gui/NameWizard.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QWidget;

namespace onymix::detail {
class ScrolledChoices;
}

/// The full edition on a small candidate set, for tests and benchmarks of the wizard's pages.
namespace onymix::test {

/// Element ordinal of water, the favourable element of the fixtures' birth chart "八字喜水".
constexpr std::int32_t kWater = 2;

/// Writes the window's pictures "images/logo_s.gif" and "images/splash.jpg" and the directory "saved/".
void writePictures();

/// Writes what the full edition reads in the working directory: "set.db", "h.db3", the two pictures,
/// and the directory "saved/".
void writeInstallation(const CandidateSet& set, const std::vector<DictionaryRecord>& dictionary = {});

/// Calls `step` on the event loop every few milliseconds until it answers false; the next call waits
/// until the step has returned.
void repeatWhile(std::function<bool()> step);

/// Runs `act` on the event loop of the wizard's open() once the wizard has replaced the splash. A
/// wizard not built within 20 seconds ends that loop with status 1 instead, without `act`.
void whenBuilt(gui::NameWizard& wizard, std::function<void()> act);

/// What a parent enters in the child's data dialog of the partner editions.
struct ChildData {
    QString surname = QStringLiteral("王");
    bool male = true;
    QDate birthDate{2010, 3, 5};
    QTime birthTime{8, 7};
};

/// Fills the child's data dialog with `child`, without confirming it.
void fillChildData(QDialog& dialog, const ChildData& child);

/// Answers the child's data dialog once it opens: fills it in, calls `beforeOk` and presses 确定.
void answerUserInfo(const ChildData& child, std::function<void()> beforeOk = {});

/// Opens the full edition on the working directory and returns once its wizard stands: the window is
/// shown and the event loop has stopped, so that the caller acts on the widgets directly.
std::unique_ptr<gui::NameWizard> openWizard();

/// Shows page `index` the way a click on its tab does.
void showPage(gui::NameWizard& wizard, int index);

/// Lets the pending layout and paint work run, as the event loop does before the next frame.
void settle();

/// A group of two-character names: `first` followed by each of `count` distinct second characters,
/// every character of the favourable element.
NameGroup namesStartingWith(char16_t first, int count);

/// The check buttons of a page's name or character area, in the order shown.
std::vector<QCheckBox*> shownButtons(const QWidget& choices);

/// The texts of the buttons.
std::vector<QString> textsOf(const std::vector<QCheckBox*>& buttons);

/// Makes the scrolled area `width` pixels wide by moving the sash beside it, as a user would.
void setAreaWidth(detail::ScrolledChoices& area, int width);

} // namespace onymix::test
