#include "gui/ScaledFont.h"

#include <QApplication>

namespace onymix::detail {

QFont scaledSystemFont(double factor) {
    QFont font = QApplication::font();
    if (font.pointSize() > 0)
        font.setPointSize(static_cast<int>(font.pointSize() * factor));
    else
        font.setPixelSize(static_cast<int>(font.pixelSize() * factor));
    return font;
}

} // namespace onymix::detail
