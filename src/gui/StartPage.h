#pragma once

#include "gui/PageBase.h"

class QTextBrowser;

namespace onymix::gui {

/// The first page: the quick-start page "quick.htm" that the model wrote for this child.
class StartPage : public PageBase {
public:
    StartPage(QWidget* parent, NameWizard& wizard);

    /// Nothing is pending here.
    bool isLeaveOk() override { return true; }

    QTextBrowser* browser;
};

} // namespace onymix::gui
