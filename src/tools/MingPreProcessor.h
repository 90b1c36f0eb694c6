#pragma once

#include "tools/CharacterCuration.h"

#include <QFont>

#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QObject;
class QTextEdit;
class QWidget;

namespace onymix::detail {
class ScrolledChoices;
}

namespace onymix::gui {

/// The character-base curation tool: pages through the characters of "zidian.db" as check buttons,
/// shows the description of the character under the mouse, and records the characters the user
/// unticks and confirms in "bad4advanced.db".
class MingPreProcessor {
public:
    /// The tool's entry operation: runs it in the working directory; arguments are ignored.
    static int main(int argc, char** argv);

    /// Derives the fonts from the application's font; needs the application object.
    MingPreProcessor();
    ~MingPreProcessor();
    MingPreProcessor(const MingPreProcessor&) = delete;
    MingPreProcessor& operator=(const MingPreProcessor&) = delete;

    /// Builds the window and reads the files, shows the window and runs the event loop until it closes.
    void open();

    /// Builds the window and its widgets, reads "zidian.db" and "bad4advanced.db", and builds the first
    /// page and the status line; the window is not shown yet.
    void createContents();

    /// The tool's window, once built.
    QWidget& window() const { return *shell; }

private:
    /// The filters and buttons along the bottom; returns the one the page area ends above.
    QWidget* createButtonRow();
    /// The check buttons and the description side by side, between the status line and `buttonRow`.
    void createPageArea(const QWidget& buttonRow);
    /// Rebuilds the page's check buttons from the current position, the eliminated set and the filters.
    void initChoices();
    void refreshUI();
    /// Places the page's check buttons in a grid of as many columns as 50-pixel strips fit the
    /// scrolled area, at least one.
    void setAllTicks(bool ticked);
    void confirmPage();
    void previousPage();
    void showDescription(const QObject* button);

    std::unique_ptr<QWidget> shell;
    QLabel* status = nullptr;
    QFont largeFont;
    QFont mediumFont;
    QWidget* choices = nullptr;
    detail::ScrolledChoices* scrolledChoices = nullptr;
    QTextEdit* desc = nullptr;
    /// Shows the description of the check button under the mouse; watches every button of the page.
    QObject* mml = nullptr;
    QCheckBox* button_good = nullptr;
    QCheckBox* button_bad = nullptr;
    std::int32_t bads4thispage = 0;

    detail::CharacterCuration m_data;
    /// The characters on the page, and their check buttons in the same order.
    std::vector<detail::CharacterCuration::Entry> m_page;
    std::vector<QCheckBox*> m_buttons;
};

} // namespace onymix::gui
