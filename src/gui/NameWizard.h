#pragma once

#include "model/NameWizardModel.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;

namespace onymix::detail {
class ElidingComboBox;
}

namespace onymix::gui {

class PageBase;
class StartPage;
class WuXingPage;
class FirstCharPage;
class LastCharPage;
class DecisionPage;

/// The main window and the full edition. One window shows first the splash while the model is built,
/// then the wizard: a bar with the child's data, the candidate count, the saved versions, save and
/// undo, above the five pages. The pages read the model and the fonts and colours here, and navigate
/// and refresh through this class.
class NameWizard : public QObject {
public:
    NameWizard();
    ~NameWizard() override;

    /// The full edition's entry operation: builds the window on "set.db" and runs it. An exception that
    /// leaves the start-up or a handler is printed on standard error; the result is always 0.
    static int main(int argc, char** argv);

    /// Makes the fonts and colours, shows the splash, builds the model 100 ms later and runs the event
    /// loop until the window closes.
    virtual void open();
    /// Builds `model` and sets the window title.
    virtual void constructModel();
    /// The splash.
    virtual void createContents();
    /// Replaces the splash by the wizard.
    virtual void createTrueContents();
    /// Leaves page `from` for page `to` when that page agrees.
    virtual void gotoPage(int from, int to);
    /// Rebuilds the shown page from the model when it is a character page or the name-by-name page.
    virtual void refreshPage();
    /// Shows the model's state in the top bar and on the element page.
    virtual void refreshUI();

    /// The window; the splash first, then the wizard.
    std::unique_ptr<QWidget> shell;
    QLabel* labelCandidates = nullptr;
    std::unique_ptr<NameWizardModel> model;
    QTabWidget* tabFolder = nullptr;
    std::array<PageBase*, 5> pages{};
    StartPage* startPage = nullptr;
    WuXingPage* wuXingPage = nullptr;
    FirstCharPage* firstCharPage = nullptr;
    LastCharPage* lastCharPage = nullptr;
    DecisionPage* decisionPage = nullptr;
    QPushButton* undoButton = nullptr;
    detail::ElidingComboBox* comboResults = nullptr;
    QString comboResultsLast;
    QFont largeFont;
    QFont mediumFont;
    QColor importantColor;
    QColor bgColor;
    QColor femaleColor;
    QColor maleColor;
    QProgressBar* bar = nullptr;

protected:
    /// Runs the entry operation of an edition: `Edition` is created and opened inside a guard that
    /// prints what escapes.
    template <typename Edition> static int runEdition(int argc, char** argv);
    static int runEdition(int argc, char** argv, const std::function<std::unique_ptr<NameWizard>()>& create);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The start-up task of the timer.
    void startUp();
    /// The text of s trimmed, cut to n characters with "..." when longer; "" for none.
    static QString compactString(const std::optional<std::u16string>& s, int n);
    QString infoLine() const;
    /// Rebuilds `page` from the model when it is one that lists the candidates.
    void rebuild(QWidget* page);

    void undo();
    void save();
    void loadPickedVersion();
    void askToSaveBeforeClosing();
};

template <typename Edition> int NameWizard::runEdition(int argc, char** argv) {
    return runEdition(argc, argv, [] { return std::make_unique<Edition>(); });
}

} // namespace onymix::gui
