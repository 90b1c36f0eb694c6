#pragma once

#include "gui/PageBase.h"

namespace onymix::gui {

class DecisionPage : public PageBase {
public:
    DecisionPage(QWidget* parent, NameWizard& wizard, int pageIndex) : PageBase(parent, wizard, pageIndex) {}
    bool isLeaveOk() override { return true; }
    void initChoices(bool) {}
};

} // namespace onymix::gui
