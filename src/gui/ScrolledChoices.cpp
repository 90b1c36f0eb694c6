#include "gui/ScrolledChoices.h"

#include "gui/ChoiceGrid.h"

#include <QResizeEvent>
#include <QScrollBar>

namespace onymix::detail {

ScrolledChoices::ScrolledChoices(QWidget* parent, ColumnRule columnRule)
    : QScrollArea(parent), m_columnRule(std::move(columnRule)) {
    setFrameShape(QFrame::StyledPanel);
    auto* choices = new QWidget;
    choices->setObjectName(QStringLiteral("choices"));
    m_grid = new ChoiceGrid(choices);
    // The content fills the area and grows beyond it, with scroll bars, when its widgets need more.
    setWidgetResizable(true);
    setWidget(choices);
}

void ScrolledChoices::scrollToStart() {
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

bool ScrolledChoices::event(QEvent* event) {
    if (event->type() == QEvent::Resize)
        m_grid->setColumns(m_columnRule(static_cast<QResizeEvent*>(event)->size().width()));
    return QScrollArea::event(event);
}

} // namespace onymix::detail
