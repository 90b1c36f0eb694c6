#include "gui/UnappliedTicks.h"

#include "gui/MessageBox.h"

#include <QCheckBox>

#include <algorithm>

namespace onymix::detail {

void tickAll(const std::vector<QCheckBox*>& buttons, bool ticked) {
    for (QCheckBox* button : buttons)
        button->setChecked(ticked);
}

bool mayLeave(QWidget& page, const std::vector<QCheckBox*>& buttons, const QString& warning) {
    if (std::ranges::all_of(buttons, &QCheckBox::isChecked))
        return true;
    return MessageBox::ask(page.window(), QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel,
                           warning) == QMessageBox::Ok;
}

} // namespace onymix::detail
