#pragma once

#include "gui/PageBase.h"

namespace onymix::gui {

class LastCharPage : public PageBase {
public:
    LastCharPage(QWidget* parent, NameWizard& wizard, int pageIndex) : PageBase(parent, wizard, pageIndex) {}
    bool isLeaveOk() override { return true; }
    void initChoices() {}
};

} // namespace onymix::gui
