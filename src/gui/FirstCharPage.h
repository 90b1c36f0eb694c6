#pragma once

#include "gui/CharPageBase.h"

namespace onymix::gui {

/// The character page of the first position of the given names.
class FirstCharPage : public CharPageBase {
public:
    /// Builds the page empty: the wizard fills it each time it is shown.
    FirstCharPage(QWidget* parent, NameWizard& wizard, int pageIndex);

    const NameWizardModel::CharCounts& getCharCounts() const override;
    const std::u16string& getIncluded() const override;
    void removeMatch(char16_t c) override;
};

} // namespace onymix::gui
