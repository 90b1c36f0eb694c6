#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

/// Finds where a window stops fitting its widgets as it is made smaller.
namespace onymix::test {

/// What does not fit among the visible widgets of `window` at its present size: two widgets that one
/// layout or splitter places over each other, a widget reaching beyond its parent, or one squeezed
/// below the smallest size Qt gives it. Empty when everything fits.
QStringList misfits(const QWidget& window);

/// Shrinks `window` by `step` pixels at a time, first in width at its present height, then in height
/// at the width found, for as long as `fits` answers true after each resize, and returns the smallest
/// size at which it did. The window's minimum size is lifted meanwhile and given back afterwards.
QSize smallestFittingSize(QWidget& window, int step, const std::function<bool()>& fits);

} // namespace onymix::test
