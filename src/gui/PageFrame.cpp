#include "gui/PageFrame.h"

#include <QGroupBox>

namespace onymix::detail {

PageFrame addPageFrame(QWidget& page, FormLayout& pageForm, const QWidget* previous) {
    auto* group = new QGroupBox(&page);
    pageForm.addWidget(group, {.left = FormAttachment::at(0, 0),
                               .right = FormAttachment::at(100, 0),
                               .top = FormAttachment::at(0, 0),
                               .bottom = FormAttachment::to(previous, -6)});
    return {group, new FormLayout(group)};
}

} // namespace onymix::detail
