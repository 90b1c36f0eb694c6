#include "gui/PageBase.h"

#include "gui/FormLayout.h"
#include "gui/NameWizard.h"

#include <QPushButton>

namespace onymix::gui {

using detail::FormAttachment;

PageBase::PageBase(QWidget* parent, NameWizard& wizard, int pageIndex)
    : QWidget(parent), wizard(wizard), m_form(new detail::FormLayout(this, 6, 6)) {
    const int pageCount = static_cast<int>(wizard.pages.size());
    if (pageIndex > 0) {
        button_Prev = new QPushButton(QStringLiteral("上一步"), this);
        button_Prev->setObjectName(QStringLiteral("previous"));
        const int percent = pageIndex < pageCount - 1 ? 33 : 50;
        m_form->addWidget(button_Prev,
                          {.left = FormAttachment::at(percent, -20), .bottom = FormAttachment::at(100, 0)});
        connect(button_Prev, &QPushButton::clicked, this,
                [this, pageIndex] { this->wizard.gotoPage(pageIndex, pageIndex - 1); });
    }
    if (pageIndex < pageCount - 1) {
        const bool first = pageIndex < 1;
        button_Next = new QPushButton(first ? QStringLiteral("开始筛选") : QStringLiteral("下一步"), this);
        button_Next->setObjectName(QStringLiteral("next"));
        m_form->addWidget(button_Next, {.left = FormAttachment::at(first ? 50 : 66, -20),
                                        .bottom = FormAttachment::at(100, 0)});
        connect(button_Next, &QPushButton::clicked, this,
                [this, pageIndex] { this->wizard.gotoPage(pageIndex, pageIndex + 1); });
    }
}

} // namespace onymix::gui
