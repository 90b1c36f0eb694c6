#include "gui/DecisionPage.h"

#include "gui/ChoiceGrid.h"
#include "gui/FormLayout.h"
#include "gui/MessageBox.h"
#include "gui/NameWizard.h"
#include "gui/PageFrame.h"
#include "gui/ScrolledChoices.h"
#include "gui/TextColour.h"
#include "gui/TextConversion.h"
#include "gui/UnappliedTicks.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QUrl>

#include <unordered_map>

namespace onymix::gui {

namespace {

using detail::FormAttachment;
using Edge = FormAttachment::Edge;

/// Up to this many selected names the page shows them all; beyond, a screen ends once it holds this
/// many.
constexpr std::int32_t kScreenSize = 50;

/// One column per full 100 pixels of the area's width, made even so that every name stays on the row
/// of its link. Below 200 pixels that leaves no column at all; the names then stand one per row rather
/// than vanish.
int nameColumns(int width) {
    const int columns = width / 100 - width / 100 % 2;
    return columns > 0 ? columns : 2;
}

QLabel* colouredLabel(const QString& text, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    detail::setTextColour(*label, colour);
    return label;
}

bool contains(std::u16string_view text, char16_t c) {
    return text.find(c) != std::u16string_view::npos;
}

} // namespace

DecisionPage::DecisionPage(QWidget* parent, NameWizard& wizard, int pageIndex)
    : PageBase(parent, wizard, pageIndex) {
    const detail::PageFrame frame = detail::addPageFrame(*this, form(), button_Prev);
    group = frame.group;
    detail::FormLayout* layout = frame.layout;

    auto* selectAll = new QPushButton(QStringLiteral("全选"), group);
    selectAll->setObjectName(QStringLiteral("selectAll"));
    layout->addWidget(selectAll,
                      {.left = FormAttachment::at(25, -32), .bottom = FormAttachment::at(100, -6)});
    auto* selectNone = new QPushButton(QStringLiteral("全不选"), group);
    selectNone->setObjectName(QStringLiteral("selectNone"));
    layout->addWidget(selectNone, {.left = FormAttachment::to(selectAll, 10),
                                   .top = FormAttachment::to(selectAll, 0, Edge::Leading)});
    auto* execute = new QPushButton(QStringLiteral("勾选生效(进入下一组)"), group);
    execute->setObjectName(QStringLiteral("execute"));
    execute->setFont(wizard.mediumFont);
    layout->addWidget(execute, {.left = FormAttachment::at(50, -60), .bottom = FormAttachment::at(100, -6)});

    auto* explanation = colouredLabel(QStringLiteral("说明：勾选满意的名字后点“勾选生效(进入下一组)”按钮"
                                                     "使本组选择生效同时进入下一组选择。"),
                                      wizard.importantColor, group);
    layout->addWidget(explanation,
                      {.left = FormAttachment::at(0, 0), .bottom = FormAttachment::to(execute, -6)});
    auto* hint = colouredLabel(QStringLiteral("提示：候选名按首字成组循环出现，供您逐个筛选，"
                                              "当候选总数小于50个后，会全体一起展示。"),
                               wizard.importantColor, group);
    layout->addWidget(hint, {.left = FormAttachment::at(0, 0), .top = FormAttachment::at(0, 6)});

    auto* sashForm = new QSplitter(Qt::Horizontal, group);
    sashForm->setChildrenCollapsible(false);
    layout->addWidget(sashForm, {.left = FormAttachment::at(0, 0),
                                 .right = FormAttachment::at(100, 0),
                                 .top = FormAttachment::to(hint, 6),
                                 .bottom = FormAttachment::to(explanation, -6)});
    scrolledChoices = new detail::ScrolledChoices(sashForm, nameColumns);
    scrolledChoices->setObjectName(QStringLiteral("scrolledChoices"));
    choices = scrolledChoices->choices();
    auto* descriptions = new QSplitter(Qt::Vertical, sashForm);
    descriptions->setChildrenCollapsible(false);
    for (QTextEdit** desc : {&desc1, &desc2}) {
        *desc = new QTextEdit(descriptions);
        (*desc)->setReadOnly(true);
        (*desc)->setFont(wizard.largeFont);
    }
    desc1->setObjectName(QStringLiteral("desc1"));
    desc2->setObjectName(QStringLiteral("desc2"));
    sashForm->setSizes({1, 1});
    descriptions->setSizes({1, 1});

    connect(selectAll, &QPushButton::clicked, this, [this] { detail::tickAll(m_buttons, true); });
    connect(selectNone, &QPushButton::clicked, this, [this] { detail::tickAll(m_buttons, false); });
    connect(execute, &QPushButton::clicked, this, &DecisionPage::apply);
}

void DecisionPage::initChoices(bool keepGroup) {
    desc1->setPlainText(QStringLiteral("移动鼠标至相应的字上看释义"));
    desc2->clear();
    const std::vector<std::int32_t> names = namesToShow(keepGroup);
    // Other names start at the top, lest the first of them be out of sight; the same names only ticked
    // again stay where the user scrolled to.
    if (names != m_indices)
        scrolledChoices->scrollToStart();
    const detail::ChoiceGrid::Rebuild rebuild(scrolledChoices->grid());
    m_shown = 0;
    for (const std::int32_t i : names)
        showEntry(i);
    // Each entry takes two places: the name's button and its link.
    scrolledChoices->grid().deleteWidgetsFrom(2 * static_cast<int>(m_shown));
    m_buttons.resize(m_shown);
    m_indices.resize(m_shown);
}

std::vector<std::int32_t> DecisionPage::namesToShow(bool keepGroup) {
    const NameWizardModel& model = *wizard.model;
    if (model.candidats > kScreenSize)
        return nextGroups(keepGroup);
    std::vector<std::int32_t> all;
    for (std::size_t i = model.selection.nextSetBit(0); i != detail::BitSet::npos;
         i = model.selection.nextSetBit(i + 1))
        all.push_back(static_cast<std::int32_t>(i));
    return all;
}

std::vector<std::int32_t> DecisionPage::nextGroups(bool keepGroup) {
    const NameWizardModel& model = *wizard.model;
    if (!keepGroup || firstCharArray.empty()) {
        firstCharArray.clear();
        for (const auto& [c, count] : model.firstCharCounts)
            firstCharArray.push_back(c);
        firstCharIndex = 0;
    }
    // One pass over the selection gives every group its names in list order.
    std::unordered_map<char16_t, std::vector<std::int32_t>> selectedByFirst;
    for (std::size_t i = model.selection.nextSetBit(0); i != detail::BitSet::npos;
         i = model.selection.nextSetBit(i + 1))
        selectedByFirst[model.names[i][0]].push_back(static_cast<std::int32_t>(i));

    std::vector<std::int32_t> shown;
    // A group is shown whole, and at most once a screen even if the counts ever disagreed with the
    // selection: with them in agreement the screen is full before every group has had its turn.
    for (std::size_t visited = 0; std::ssize(shown) < kScreenSize && visited < firstCharArray.size();
         ++visited) {
        if (firstCharIndex >= std::ssize(firstCharArray))
            firstCharIndex = 0;
        const char16_t first = firstCharArray[static_cast<std::size_t>(firstCharIndex++)];
        const auto count = model.firstCharCounts.find(first);
        if (count == model.firstCharCounts.end() || count->second == 0)
            continue;
        const std::vector<std::int32_t>& names = selectedByFirst[first];
        shown.insert(shown.end(), names.begin(), names.end());
    }
    return shown;
}

void DecisionPage::showEntry(std::int32_t i) {
    if (m_shown == m_buttons.size()) {
        auto* button = new QCheckBox(choices);
        button->setFont(wizard.largeFont);
        button->setMouseTracking(true);
        button->installEventFilter(this);
        // Every link reads the same; the entry's name gives the address when it is clicked. A link
        // that keeps its text is not laid out again, which keeps rebuilding a screen within a frame.
        auto* link = new QLabel(QStringLiteral("<a href=\"test\">测一下</a>"), choices);
        link->setTextFormat(Qt::RichText);
        connect(link, &QLabel::linkActivated, this,
                [this, entry = m_buttons.size()] { openTestPage(entry); });
        for (QWidget* widget : {static_cast<QWidget*>(button), static_cast<QWidget*>(link)}) {
            scrolledChoices->grid().addWidget(widget);
            widget->show();
        }
        m_buttons.push_back(button);
        m_indices.push_back(i);
    }
    const NameWizardModel& model = *wizard.model;
    const std::u16string& name = model.names[static_cast<std::size_t>(i)];
    const bool mustInclude =
        contains(model.firstIncluded, name[0]) || (name.size() == 2 && contains(model.lastIncluded, name[1]));
    QCheckBox* button = m_buttons[m_shown];
    button->setText(QChar(model.xing) + detail::toQString(name));
    button->setChecked(true);
    detail::setTextColour(*button, mustInclude ? wizard.importantColor
                                               : choices->palette().color(QPalette::WindowText));
    m_indices[m_shown] = i;
    ++m_shown;
}

void DecisionPage::openTestPage(std::size_t entry) {
    const NameWizardModel& model = *wizard.model;
    const std::u16string& name = model.names[static_cast<std::size_t>(m_indices[entry])];
    const QString address = detail::toQString(model.computeTestURL(name));
    // Without a web browser the address is shown, so that the parent can open it elsewhere.
    if (!QDesktopServices::openUrl(QUrl(address)))
        detail::MessageBox::ask(window(), QMessageBox::Warning, QMessageBox::Ok,
                                QStringLiteral("无法打开网页浏览器，请在浏览器中打开以下网址：\n") + address);
}

void DecisionPage::apply() {
    NameWizardModel& model = *wizard.model;
    bool removed = false;
    for (std::size_t k = 0; k < m_shown; ++k) {
        if (!m_buttons[k]->isChecked()) {
            model.deselect(m_indices[k]);
            --model.candidats;
            removed = true;
        }
    }
    if (removed)
        model.saveChoicesInMemory();
    wizard.refreshUI();
    initChoices(true);
}

bool DecisionPage::isLeaveOk() {
    return detail::mayLeave(
        *this, m_buttons,
        QStringLiteral("您在本页做的勾选还没有生效，确定离开本步骤吗(这会放弃本页的勾选)？"));
}

bool DecisionPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (const auto* button = qobject_cast<QCheckBox*>(watched))
            showDescriptions(button->text());
    }
    return PageBase::eventFilter(watched, event);
}

void DecisionPage::showDescriptions(const QString& buttonText) {
    const auto describe = [this](QChar c) {
        return detail::toQString(wizard.model->getDesc4Char(c.unicode()).value_or(u""));
    };
    // The text is the surname followed by the given name of one or two characters.
    desc1->setPlainText(describe(buttonText.at(1)));
    if (buttonText.size() == 3)
        desc2->setPlainText(describe(buttonText.at(2)));
    else
        desc2->clear();
}

} // namespace onymix::gui
