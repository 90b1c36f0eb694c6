#pragma once

#include <QWidget>

class QPushButton;

namespace onymix::detail {
class FormLayout;
}

namespace onymix::gui {

class NameWizard;

/// A page of the wizard: the previous and next buttons along its bottom edge, which leave the page
/// only when it agrees (isLeaveOk). The pages reach the model, fonts and colours through `wizard`.
class PageBase : public QWidget {
public:
    /// `pageIndex` is the page's place among the main window's pages, whose number decides which
    /// buttons it has.
    PageBase(QWidget* parent, NameWizard& wizard, int pageIndex);

    /// Whether the page may be left now; asked before the previous and next buttons leave it.
    virtual bool isLeaveOk() = 0;

    NameWizard& wizard;
    /// "上一步"; none on the first page.
    QPushButton* button_Prev = nullptr;
    /// "开始筛选" or "下一步"; none on the last page.
    QPushButton* button_Next = nullptr;

protected:
    /// The page's layout, margins 6, to which the pages attach their widgets.
    detail::FormLayout& form() const { return *m_form; }

private:
    detail::FormLayout* m_form;
};

} // namespace onymix::gui
