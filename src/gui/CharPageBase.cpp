#include "gui/CharPageBase.h"

#include "gui/ChoiceGrid.h"
#include "gui/FormLayout.h"
#include "gui/MessageBox.h"
#include "gui/NameWizard.h"
#include "gui/PageFrame.h"
#include "gui/PromptDialog.h"
#include "gui/ScrolledChoices.h"
#include "gui/TextColour.h"
#include "gui/TextConversion.h"
#include "gui/UnappliedTicks.h"
#include "model/TextRules.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>

namespace onymix::gui {

namespace {

using detail::FormAttachment;
using Edge = FormAttachment::Edge;

// Frequency values carry a gender class in their hundred-millions digit: 1 leans to boys, 3 to girls.
constexpr std::int32_t kClassUnit = 100000000;
constexpr std::int32_t kBoysClass = 1;
constexpr std::int32_t kGirlsClassValue = 3 * kClassUnit;

bool contains(std::u16string_view text, char16_t c) {
    return text.find(c) != std::u16string_view::npos;
}

/// One column per full 100 pixels of the area's width; none below 100 pixels.
int characterColumns(int width) {
    return width / 100;
}

} // namespace

CharPageBase::CharPageBase(QWidget* parent, NameWizard& wizard, int pageIndex)
    : PageBase(parent, wizard, pageIndex) {
    const detail::PageFrame frame = detail::addPageFrame(*this, form(), button_Prev);
    group = frame.group;
    detail::FormLayout* layout = frame.layout;

    buttonQuickCheck = new QPushButton(QStringLiteral("速查..."), group);
    buttonQuickCheck->setObjectName(QStringLiteral("quickCheck"));
    layout->addWidget(buttonQuickCheck,
                      {.left = FormAttachment::at(0, 10), .bottom = FormAttachment::at(100, -10)});
    buttonSelectAll = new QPushButton(QStringLiteral("全选"), group);
    buttonSelectAll->setObjectName(QStringLiteral("selectAll"));
    layout->addWidget(buttonSelectAll, {.left = FormAttachment::to(buttonQuickCheck, 30),
                                        .bottom = FormAttachment::to(buttonQuickCheck, 0, Edge::Centre)});
    buttonSelectNone = new QPushButton(QStringLiteral("全不选"), group);
    buttonSelectNone->setObjectName(QStringLiteral("selectNone"));
    layout->addWidget(buttonSelectNone, {.left = FormAttachment::to(buttonSelectAll, 10),
                                         .bottom = FormAttachment::to(buttonSelectAll, 0, Edge::Trailing)});
    buttonExecute = new QPushButton(QStringLiteral("勾选生效"), group);
    buttonExecute->setObjectName(QStringLiteral("execute"));
    buttonExecute->setFont(wizard.mediumFont);
    layout->addWidget(buttonExecute, {.left = FormAttachment::at(50, -40),
                                      .bottom = FormAttachment::to(buttonSelectAll, 0, Edge::Centre)});

    auto* help = new QLabel(QStringLiteral("操作说明：“全不选”按钮可清空所有勾选，“全选”按钮可勾选全部字，"
                                           "点“勾选生效”按钮筛选才真正生效。"),
                            group);
    layout->addWidget(help,
                      {.left = FormAttachment::at(0, 0), .bottom = FormAttachment::to(buttonExecute, -6)});
    auto* intro =
        new QLabel(QStringLiteral("下面是您的全部候选名中的候选字，蓝色字是您定制软件时输入的必选字，"
                                  "括号里的数字是包含该字的候选名总数。\n"
                                  "鼠标移到字上可以看到字音字意，您只需筛选保留喜欢的候选字，"
                                  "软件会据此筛选候选名。"),
                   group);
    layout->addWidget(intro, {.left = FormAttachment::at(0, 0), .top = FormAttachment::at(0, 3)});

    sashForm = new QSplitter(Qt::Horizontal, group);
    sashForm->setObjectName(QStringLiteral("sashForm"));
    sashForm->setChildrenCollapsible(false);
    layout->addWidget(sashForm, {.left = FormAttachment::at(0, 0),
                                 .right = FormAttachment::at(100, 0),
                                 .top = FormAttachment::to(intro, 3),
                                 .bottom = FormAttachment::to(help, -6)});
    scrolledChoices = new detail::ScrolledChoices(sashForm, characterColumns);
    scrolledChoices->setObjectName(QStringLiteral("scrolledChoices"));
    choices = scrolledChoices->choices();
    choices->setFont(wizard.largeFont);
    description = new QTextEdit(sashForm);
    description->setObjectName(QStringLiteral("description"));
    description->setReadOnly(true);
    description->setFont(wizard.largeFont);
    // Both panes start equally wide.
    sashForm->setSizes({1, 1});

    connect(buttonQuickCheck, &QPushButton::clicked, this, &CharPageBase::runQuickCheck);
    connect(buttonSelectAll, &QPushButton::clicked, this, [this] { detail::tickAll(m_buttons, true); });
    connect(buttonSelectNone, &QPushButton::clicked, this, [this] { detail::tickAll(m_buttons, false); });
    connect(buttonExecute, &QPushButton::clicked, this, &CharPageBase::doSelection);
}

void CharPageBase::initChoices() {
    description->setPlainText(QStringLiteral("移动鼠标至相应的字上看释义"));
    const std::u16string typed = detail::toU16String(quickCheck);
    const std::u16string_view qc = detail::trim(typed);
    const NameWizardModel::CharCounts& counts = getCharCounts();
    const std::u16string& inc = getIncluded();
    const QColor plain = choices->palette().color(QPalette::WindowText);
    const detail::ChoiceGrid::Rebuild rebuild(scrolledChoices->grid());
    m_shown = 0;

    for (const char16_t c : qc) {
        const auto entry = counts.find(c);
        if (entry != counts.end() && entry->second != 0 && !contains(inc, c))
            showButton(c, entry->second, plain);
    }
    for (const char16_t c : inc) {
        const auto entry = counts.find(c);
        if (entry != counts.end() && entry->second != 0)
            showButton(c, entry->second, wizard.importantColor);
    }
    for (const auto& [c, count] : counts) {
        if (count != 0 && !contains(inc, c) && !contains(qc, c))
            showButton(c, count, frequencyColour(c, plain));
    }

    scrolledChoices->grid().deleteWidgetsFrom(static_cast<int>(m_shown));
    m_buttons.resize(m_shown);
}

void CharPageBase::showButton(char16_t c, std::int32_t count, const QColor& colour) {
    if (m_shown == m_buttons.size()) {
        auto* button = new QCheckBox(choices);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        scrolledChoices->grid().addWidget(button);
        button->show();
        m_buttons.push_back(button);
    }
    QCheckBox* button = m_buttons[m_shown++];
    button->setText(QChar(c) + u'(' + QString::number(count) + u')');
    button->setChecked(true);
    detail::setTextColour(*button, colour);
}

QColor CharPageBase::frequencyColour(char16_t c, const QColor& plain) const {
    const NameWizardModel& model = *wizard.model;
    const auto value = model.zipin.find(c);
    if (value == model.zipin.end())
        return plain;
    if (model.male && value->second >= kGirlsClassValue)
        return wizard.femaleColor;
    if (!model.male && value->second / kClassUnit == kBoysClass)
        return wizard.maleColor;
    return plain;
}

void CharPageBase::doSelection() {
    bool removed = false;
    for (const QCheckBox* button : m_buttons) {
        if (!button->isChecked()) {
            removeMatch(button->text().front().unicode());
            removed = true;
        }
    }
    if (removed)
        wizard.model->saveChoicesInMemory();
    wizard.refreshUI();
    initChoices();
}

bool CharPageBase::isLeaveOk() {
    return detail::mayLeave(
        *this, m_buttons, QStringLiteral("您刚才的勾选还没有生效，您是要放弃刚才的勾选，立即离开本步骤吗？"));
}

void CharPageBase::runQuickCheck() {
    const std::optional<QString> typed = PromptDialog::promptQuickCheck(window(), quickCheck);
    if (!typed)
        return;
    const NameWizardModel::CharCounts& counts = getCharCounts();
    QString found;
    QString missing;
    for (const QChar c : *typed) {
        const auto entry = counts.find(c.unicode());
        (entry != counts.end() && entry->second != 0 ? found : missing).append(c);
    }
    const std::u16string missingText = detail::toU16String(missing);
    const std::u16string_view reported = detail::trim(missingText);
    if (!reported.empty()) {
        detail::MessageBox::ask(
            window(), QMessageBox::Information, QMessageBox::Ok,
            QStringLiteral("当前候选名中没有包含以下速查字:\n\"") + detail::toQString(reported) +
                QStringLiteral("\"\n您可以尝试恢复出厂版本，增加可用五行，在五行高分的名字中查找；"
                               "或者定制时在必选字中增加这些字。"));
    }
    if (found != quickCheck) {
        quickCheck = found;
        initChoices();
    }
}

bool CharPageBase::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (const auto* button = qobject_cast<QCheckBox*>(watched)) {
            const char16_t c = button->text().front().unicode();
            description->setPlainText(detail::toQString(wizard.model->getDesc4Char(c).value_or(u"")));
        }
    }
    return PageBase::eventFilter(watched, event);
}

} // namespace onymix::gui
