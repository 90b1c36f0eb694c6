#include "gui/ElidingComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace onymix::detail {

QString ElidingComboBox::shownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return elided(option);
}

void ElidingComboBox::paintEvent(QPaintEvent* /*event*/) {
    // As QComboBox paints itself, with the label cut to the field: the style would clip it mid-character.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = elided(option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QString ElidingComboBox::elided(const QStyleOptionComboBox& option) const {
    // The style draws the label one pixel inside either side of the edit field.
    const int width =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width() - 2;
    return fontMetrics().elidedText(option.currentText, Qt::ElideRight, width);
}

} // namespace onymix::detail
