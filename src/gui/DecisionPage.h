#pragma once

#include "gui/PageBase.h"

#include <cstdint>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QTextEdit;

namespace onymix::detail {
class ScrolledChoices;
}

namespace onymix::gui {

/// The last page: the selected names one by one, each a ticked check button reading surname and given
/// name beside a "测一下" link to its test page. Up to 50 names it shows them all; beyond, whole groups
/// of names sharing their first character, in first-character frequency order, until at least 50 are
/// shown, and every application of the ticks moves on to the following groups, round and round.
class DecisionPage : public PageBase {
public:
    /// Builds the page empty: the wizard fills it each time it is shown.
    DecisionPage(QWidget* parent, NameWizard& wizard, int pageIndex);

    /// True unless names are unticked and the user declines to leave them unapplied.
    bool isLeaveOk() override;
    /// Rebuilds the names, every one ticked; `keepGroup` goes on after the groups shown last instead of
    /// starting again with the first group.
    virtual void initChoices(bool keepGroup);

    QGroupBox* group;
    QWidget* choices;
    detail::ScrolledChoices* scrolledChoices;
    QTextEdit* desc1;
    QTextEdit* desc2;
    /// The group order: the first characters in the order of the model's first-character counts.
    std::u16string firstCharArray;
    /// Where in firstCharArray the next group starts.
    std::int32_t firstCharIndex = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The indices of the names to show, in the order shown.
    std::vector<std::int32_t> namesToShow(bool keepGroup);
    /// Whole groups from firstCharIndex on, until at least 50 names are in.
    std::vector<std::int32_t> nextGroups(bool keepGroup);
    /// Shows name i as the next entry of this rebuild.
    void showEntry(std::int32_t i);
    /// Opens the test page of the name of the entry at that place in the grid, in the system browser.
    void openTestPage(std::size_t entry);
    void apply();
    void showDescriptions(const QString& buttonText);

    // The shown entries in grid order, each a button and a link: the buttons and the indices of their
    // names in the model's names. A rebuild relabels the entries and adds or removes only the
    // difference, so that a group of hundreds of names rebuilds within a frame.
    std::vector<QCheckBox*> m_buttons;
    std::vector<std::int32_t> m_indices;
    std::size_t m_shown = 0;
};

} // namespace onymix::gui
