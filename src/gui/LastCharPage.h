#pragma once

#include "gui/CharPageBase.h"

namespace onymix::gui {

/// The character page of the last position of the given names.
class LastCharPage : public CharPageBase {
public:
    /// Builds the page and fills it from the model.
    LastCharPage(QWidget* parent, NameWizard& wizard, int pageIndex);

    const NameWizardModel::CharCounts& getCharCounts() const override;
    const std::u16string& getIncluded() const override;
    void removeMatch(char16_t c) override;
};

} // namespace onymix::gui
