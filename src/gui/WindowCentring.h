#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace onymix::detail {

/// The top-left corner that centres a window of size `window` in a usable screen area of size `area`:
/// half the difference, in integer arithmetic (truncated toward zero), so a window larger than the area
/// gets a negative coordinate. The area's own origin is not added: the program has always reckoned the
/// position from the origin of the screen coordinates, also on a monitor that does not start there.
QPoint centredPosition(const QSize& area, const QSize& window);

/// Moves a top-level window, already at its final size, to the centred position on its screen's usable
/// area (the area without task bars).
void centreOnItsScreen(QWidget& window);

} // namespace onymix::detail
