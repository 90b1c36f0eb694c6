#pragma once

#include <QString>

#include <vector>

class QCheckBox;
class QWidget;

/// The ticks of a filter page live only in its check buttons until the page applies them.
namespace onymix::detail {

/// Ticks every button, or unticks every one.
void tickAll(const std::vector<QCheckBox*>& buttons, bool ticked);

/// Whether the page may be left: yes when every button is ticked; otherwise the user is warned over the
/// page's window that leaving discards the unticks, and OK leaves.
bool mayLeave(QWidget& page, const std::vector<QCheckBox*>& buttons, const QString& warning);

} // namespace onymix::detail
