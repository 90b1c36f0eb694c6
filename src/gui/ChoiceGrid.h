#pragma once

#include <QLayout>
#include <QList>

#include <optional>

namespace onymix::detail {

/// Lays its widgets out row by row in a given number of columns of equal width: every column as wide
/// as the widest widget, every row as high as its highest widget, each widget at its preferred size,
/// at the left of its cell and centred in its row. With no columns no widget is placed (each is given
/// an empty rectangle). The layout's minimum size is its preferred size, so that a scroll area around
/// it scrolls rather than squeezes its widgets.
class ChoiceGrid : public QLayout {
public:
    explicit ChoiceGrid(QWidget* parent);
    ~ChoiceGrid() override;

    int columns() const { return m_columns; }
    void setColumns(int columns);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    struct Metrics {
        int cellWidth = 0;
        QList<int> rowHeights;
        QSize size;
    };
    /// The cell width and row heights for the present widgets, worked out once per change.
    const Metrics& metrics() const;

    QList<QLayoutItem*> m_items;
    int m_columns = 0;
    mutable std::optional<Metrics> m_metrics;
};

} // namespace onymix::detail
