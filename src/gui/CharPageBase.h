#pragma once

#include "gui/PageBase.h"
#include "model/NameWizardModel.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QSplitter;
class QTextEdit;

namespace onymix::detail {
class ScrolledChoices;
}

namespace onymix::gui {

/// A page that strikes out characters at one position of the candidate names. Every character that
/// selected names hold there is a ticked check button reading the character and the number of those
/// names; applying removes the names whose character is unticked, as one undo step. Quick-check
/// characters lead the list, the must-include characters follow in the emphasis colour, then the rest
/// in frequency order, coloured when they lean to the other gender. The subclasses bind the page to
/// the first or the last position.
class CharPageBase : public PageBase {
public:
    CharPageBase(QWidget* parent, NameWizard& wizard, int pageIndex);

    /// Selected names per character at the page's position, in frequency order.
    virtual const NameWizardModel::CharCounts& getCharCounts() const = 0;
    /// The must-include characters of the page's position.
    virtual const std::u16string& getIncluded() const = 0;
    /// Rebuilds the character buttons from the model, every one ticked.
    virtual void initChoices();
    /// Removes the selected names holding c at the page's position.
    virtual void removeMatch(char16_t c) = 0;

    /// Hands the unticked characters to the model as one undo step, then refreshes and rebuilds.
    void doSelection();
    /// True unless characters are unticked and the user declines to leave them unapplied.
    bool isLeaveOk() override;

    QGroupBox* group;
    QSplitter* sashForm;
    QPushButton* buttonQuickCheck;
    /// The characters the user asked to see first; kept for the whole run.
    QString quickCheck;
    QPushButton* buttonSelectAll;
    QPushButton* buttonSelectNone;
    QPushButton* buttonExecute;
    QWidget* choices;
    detail::ScrolledChoices* scrolledChoices;
    QTextEdit* description;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runQuickCheck();
    /// Shows the next button of this rebuild: c with its count, in the given colour.
    void showButton(char16_t c, std::int32_t count, const QColor& colour);
    /// The colour of a character of the third pass: the other gender's colour when it leans to it.
    QColor frequencyColour(char16_t c, const QColor& plain) const;

    // The buttons in grid order. A rebuild relabels them and adds or removes only the difference, so
    // that a list of a thousand characters rebuilds within a frame.
    std::vector<QCheckBox*> m_buttons;
    std::size_t m_shown = 0;
};

} // namespace onymix::gui
