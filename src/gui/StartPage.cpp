#include "gui/StartPage.h"

#include "gui/FormLayout.h"
#include "gui/LocalPage.h"
#include "model/NameWizardModel.h"

#include <QPushButton>
#include <QTextBrowser>

namespace onymix::gui {

using detail::FormAttachment;

StartPage::StartPage(QWidget* parent, NameWizard& wizard)
    : PageBase(parent, wizard, 0), browser(new QTextBrowser(this)) {
    form().addWidget(browser, {.left = FormAttachment::at(0, 0),
                               .right = FormAttachment::at(100, 0),
                               .top = FormAttachment::at(0, 0),
                               .bottom = FormAttachment::to(button_Next, -6)});
    detail::showLocalPage(*browser, NameWizardModel::QUICK_FILE);
}

} // namespace onymix::gui
