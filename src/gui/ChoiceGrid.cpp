#include "gui/ChoiceGrid.h"

#include <QWidget>

#include <algorithm>
#include <memory>

namespace onymix::detail {

namespace {

// A grid's own spacing and margins, in pixels, as a default grid of the pages has them.
constexpr int kSpacing = 5;
constexpr int kMargin = 5;

} // namespace

ChoiceGrid::Rebuild::Rebuild(ChoiceGrid& grid) : m_grid(grid) {
    m_grid.setEnabled(false);
}

ChoiceGrid::Rebuild::~Rebuild() {
    m_grid.setEnabled(true);
    m_grid.invalidate();
}

ChoiceGrid::ChoiceGrid(QWidget* parent) : QLayout(parent) {
    setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    setSpacing(kSpacing);
}

ChoiceGrid::~ChoiceGrid() {
    qDeleteAll(m_items);
}

void ChoiceGrid::deleteWidgetsFrom(int first) {
    // Taken out first: a layout held back by a rebuild does not notice its widgets going.
    while (m_items.size() > first) {
        const std::unique_ptr<QLayoutItem> item(m_items.takeLast());
        delete item->widget();
    }
    invalidate();
}

void ChoiceGrid::setColumns(int columns) {
    if (columns == m_columns)
        return;
    m_columns = columns;
    invalidate();
}

void ChoiceGrid::addItem(QLayoutItem* item) {
    m_items.append(item);
    invalidate();
}

int ChoiceGrid::count() const {
    return static_cast<int>(m_items.size());
}

QLayoutItem* ChoiceGrid::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* ChoiceGrid::takeAt(int index) {
    if (index < 0 || index >= m_items.size())
        return nullptr;
    invalidate();
    return m_items.takeAt(index);
}

void ChoiceGrid::invalidate() {
    m_metrics.reset();
    QLayout::invalidate();
}

const ChoiceGrid::Metrics& ChoiceGrid::metrics() const {
    if (m_metrics)
        return *m_metrics;
    Metrics m;
    int placed = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty() || m_columns <= 0)
            continue;
        const QSize hint = item->sizeHint();
        m.cellWidth = std::max(m.cellWidth, hint.width());
        if (placed % m_columns == 0)
            m.rowHeights.append(0);
        m.rowHeights.last() = std::max(m.rowHeights.last(), hint.height());
        ++placed;
    }
    const QMargins margins = contentsMargins();
    int width = margins.left() + margins.right();
    int height = margins.top() + margins.bottom();
    if (!m.rowHeights.isEmpty()) {
        width += m_columns * m.cellWidth + (m_columns - 1) * spacing();
        for (const int rowHeight : m.rowHeights)
            height += rowHeight;
        height += static_cast<int>(m.rowHeights.size() - 1) * spacing();
    }
    m.size = QSize(width, height);
    return m_metrics.emplace(std::move(m));
}

QSize ChoiceGrid::sizeHint() const {
    return metrics().size;
}

QSize ChoiceGrid::minimumSize() const {
    return metrics().size;
}

void ChoiceGrid::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const Metrics& m = metrics();
    const QRect area = rect.marginsRemoved(contentsMargins());
    int placed = 0;
    int rowTop = area.top();
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        if (m_columns <= 0) {
            // An empty rectangle rather than hiding: a hidden widget would leave the layout.
            item->widget()->setGeometry(QRect());
            continue;
        }
        const int row = placed / m_columns;
        const int column = placed % m_columns;
        if (column == 0 && row > 0)
            rowTop += m.rowHeights[row - 1] + spacing();
        // A widget fills its whole cell, so that relabelling leaves its geometry alone as long as the
        // widest label keeps its width; the buttons and labels here draw at their left, centred in
        // their height, exactly where they would sit at their preferred size.
        item->setGeometry(
            QRect(area.left() + column * (m.cellWidth + spacing()), rowTop, m.cellWidth, m.rowHeights[row]));
        ++placed;
    }
}

} // namespace onymix::detail
