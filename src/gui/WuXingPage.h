#pragma once

#include "gui/PageBase.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QTextBrowser;
class QTextEdit;

namespace onymix::gui {

/// The element page: a hint, the allowed elements of the first and of the second character, and the
/// birth-chart page "bazi.htm". Every click is applied to the model at once.
class WuXingPage : public PageBase {
public:
    WuXingPage(QWidget* parent, NameWizard& wizard, int pageIndex);

    /// Nothing is pending here: every click is already applied.
    bool isLeaveOk() override { return true; }
    /// Ticks box i exactly when bit i of the model's element bit set is set.
    virtual void initWuxingSelection();

    QTextEdit* styledText;
    QGroupBox* group;
    /// Box i is element ordinal i of the first character for i < 5, element i - 5 of the second.
    std::array<QCheckBox*, 10> wuxing{};
    QTextBrowser* browser;

private:
    void addElementRow(int row, const QString& caption, bool first);
};

} // namespace onymix::gui
