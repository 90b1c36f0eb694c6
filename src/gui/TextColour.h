#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace onymix::detail {

/// Gives the widget's text the colour, touching its palette only when the colour changes, since widgets
/// reused across rebuilds mostly keep theirs.
inline void setTextColour(QWidget& widget, const QColor& colour) {
    if (widget.palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

} // namespace onymix::detail
