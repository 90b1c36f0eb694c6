#pragma once

#include <QScrollArea>

#include <functional>

namespace onymix::detail {

class ChoiceGrid;

/// The scrolled area in which the filter pages show their check buttons: a framed area with both
/// scroll bars around the widget `choices`, whose widgets a ChoiceGrid lays out. On every resize the
/// page's column rule turns the area's full width, frame and scroll bar included, into the number of
/// columns; the scroll range follows the preferred size of `choices`.
class ScrolledChoices : public QScrollArea {
public:
    /// The number of columns for a full width in pixels.
    using ColumnRule = std::function<int(int width)>;

    ScrolledChoices(QWidget* parent, ColumnRule columnRule);

    QWidget* choices() const { return widget(); }
    ChoiceGrid& grid() const { return *m_grid; }
    /// Scrolls to the top left corner.
    void scrollToStart();

protected:
    /// Watches the area's own resizes: resizeEvent() would report the viewport's.
    bool event(QEvent* event) override;

private:
    ColumnRule m_columnRule;
    ChoiceGrid* m_grid;
};

} // namespace onymix::detail
