#include "gui/LastCharPage.h"

#include "gui/NameWizard.h"

namespace onymix::gui {

LastCharPage::LastCharPage(QWidget* parent, NameWizard& wizard, int pageIndex)
    : CharPageBase(parent, wizard, pageIndex) {}

const NameWizardModel::CharCounts& LastCharPage::getCharCounts() const {
    return wizard.model->lastCharCounts;
}

const std::u16string& LastCharPage::getIncluded() const {
    return wizard.model->lastIncluded;
}

void LastCharPage::removeMatch(char16_t c) {
    wizard.model->removeMatchLast(c);
}

} // namespace onymix::gui
