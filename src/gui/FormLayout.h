#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

#include <optional>

namespace onymix::detail {

/// Where one side of a widget goes: either a percentage of the layout's area plus an offset, or an
/// edge of a sibling widget plus an offset.
class FormAttachment {
public:
    /// Which edge of the sibling a side attaches to. Near is the edge facing the attached side: a left
    /// side goes to the sibling's right edge, a top side to its bottom edge, a right side to its left
    /// edge, a bottom side to its top edge. Leading and Trailing name the sibling's left/top and
    /// right/bottom edges outright; Centre centres the widget on the sibling.
    enum class Edge { Near, Leading, Trailing, Centre };

    /// percent % of the area plus offset pixels.
    static FormAttachment at(int percent, int offset = 0);
    /// The given edge of sibling plus offset pixels.
    static FormAttachment to(const QWidget* sibling, int offset = 0, Edge edge = Edge::Near);

    int percent() const { return m_percent; }
    int offset() const { return m_offset; }
    const QWidget* sibling() const { return m_sibling; }
    Edge edge() const { return m_edge; }

private:
    FormAttachment(int percent, int offset, const QWidget* sibling, Edge edge);

    int m_percent;
    int m_offset;
    const QWidget* m_sibling;
    Edge m_edge;
};

/// The attachments of one widget. A side without an attachment follows the widget's preferred size;
/// a widget with neither side of a direction attached sits at the area's start in it.
struct FormData {
    std::optional<FormAttachment> left{};
    std::optional<FormAttachment> right{};
    std::optional<FormAttachment> top{};
    std::optional<FormAttachment> bottom{};
};

/// Places its widgets by attachments of their sides to the layout's area and to one another, so that a
/// window is written as a table of attachments. The area is the parent's contents rectangle less the
/// margins; percentages are of its width or height.
class FormLayout : public QLayout {
public:
    explicit FormLayout(QWidget* parent = nullptr, int marginWidth = 0, int marginHeight = 0);
    ~FormLayout() override;

    /// Adds a widget of the layout's parent with its attachments.
    void addWidget(QWidget* widget, const FormData& data);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        FormData data;
    };
    class Solver;

    /// Where each entry goes in an area of the given geometry.
    QList<QRect> solve(const QRect& area) const;

    QList<Entry> m_entries;
};

} // namespace onymix::detail
