#include "gui/FirstCharPage.h"

#include "gui/NameWizard.h"

namespace onymix::gui {

FirstCharPage::FirstCharPage(QWidget* parent, NameWizard& wizard, int pageIndex)
    : CharPageBase(parent, wizard, pageIndex) {}

const NameWizardModel::CharCounts& FirstCharPage::getCharCounts() const {
    return wizard.model->firstCharCounts;
}

const std::u16string& FirstCharPage::getIncluded() const {
    return wizard.model->firstIncluded;
}

void FirstCharPage::removeMatch(char16_t c) {
    wizard.model->removeMatchFirst(c);
}

} // namespace onymix::gui
