#include "gui/WindowCentring.h"

#include <QScreen>
#include <QWidget>

namespace onymix::detail {

QPoint centredPosition(const QSize& area, const QSize& window) {
    return {(area.width() - window.width()) / 2, (area.height() - window.height()) / 2};
}

void centreOnItsScreen(QWidget& window) {
    window.move(centredPosition(window.screen()->availableGeometry().size(), window.frameGeometry().size()));
}

} // namespace onymix::detail
