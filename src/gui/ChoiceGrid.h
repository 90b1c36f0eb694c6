#pragma once

#include <QLayout>
#include <QList>

#include <optional>

namespace onymix::detail {

/// Lays its widgets out row by row in a given number of columns of equal width: every column as wide
/// as the widest widget, every row as high as its highest widget, each widget filling its cell. With no
/// columns no widget is placed (each is given an empty rectangle). The layout's minimum size is its preferred
/// size, so that a scroll area around it scrolls rather than squeezes its widgets.
class ChoiceGrid : public QLayout {
public:
    /// Holds the layout back while a rebuild adds, shows and relabels many widgets, and lays out once
    /// at its end: showing a widget otherwise lays its parent out at once, for every widget shown.
    class Rebuild {
    public:
        explicit Rebuild(ChoiceGrid& grid);
        ~Rebuild();
        Rebuild(const Rebuild&) = delete;
        Rebuild& operator=(const Rebuild&) = delete;

    private:
        ChoiceGrid& m_grid;
    };

    explicit ChoiceGrid(QWidget* parent);
    ~ChoiceGrid() override;

    /// Deletes the widgets from place `first` on, the last ones of the grid.
    void deleteWidgetsFrom(int first);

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
