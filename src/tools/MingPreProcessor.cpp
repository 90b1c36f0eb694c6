#include "tools/MingPreProcessor.h"

#include "gui/Application.h"
#include "gui/ChoiceGrid.h"
#include "gui/FormLayout.h"
#include "gui/ScaledFont.h"
#include "gui/ScrolledChoices.h"
#include "gui/TextConversion.h"
#include "gui/WindowCentring.h"
#include "io/ErrorReport.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <iostream>

namespace onymix::gui {

namespace {

using detail::FormAttachment;
using detail::FormData;

constexpr QSize windowSize(900, 675);
/// The smallest window in which no two widgets overlap and none reaches beyond its edge.
constexpr QSize kMinimumSize(710, 135);
/// Each column of check buttons gets a strip this wide of the scrolled area.
constexpr int columnWidth = 50;

/// Calls `action` with the watched object for every event of one type that reaches an object it
/// watches; the event goes on as usual.
class EventHook : public QObject {
public:
    EventHook(QEvent::Type type, std::function<void(QObject*)> action, QObject* parent)
        : QObject(parent), m_type(type), m_action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == m_type)
            m_action(watched);
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void(QObject*)> m_action;
};

template <typename Button>
Button* addButton(QWidget& parent, const QString& text, const QString& objectName) {
    auto* button = new Button(text, &parent);
    button->setObjectName(objectName);
    return button;
}

/// Keeps a push button as narrow as its text and margins, like the native buttons the window's
/// attachments were drawn for: with the style's usual minimum width (80 pixels in most styles) the
/// three buttons left of the middle would reach under the confirm button attached there.
void fitToText(QPushButton& button) {
    const QStyle& style = *button.style();
    const int margins = 2 * (style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                             style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button));
    button.setMaximumWidth(button.fontMetrics().horizontalAdvance(button.text()) + margins);
}

/// A one-character button text; "&" would otherwise mark a shortcut and vanish.
QString buttonText(char16_t character) {
    const QString text(QChar{character});
    return character == u'&' ? QStringLiteral("&&") : text;
}

} // namespace

int MingPreProcessor::main(int argc, char** argv) {
    Application application(argc, argv);
    try {
        MingPreProcessor tool;
        tool.open();
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
    }
    return 0;
}

MingPreProcessor::MingPreProcessor()
    : largeFont(detail::scaledSystemFont(1.5)), mediumFont(detail::scaledSystemFont(1.25)) {}

MingPreProcessor::~MingPreProcessor() = default;

void MingPreProcessor::open() {
    createContents();
    shell->show();
    QApplication::exec();
}

void MingPreProcessor::createContents() {
    shell = std::make_unique<QWidget>();
    shell->setWindowTitle(QStringLiteral("字库处理"));
    shell->resize(windowSize);
    shell->setMinimumSize(kMinimumSize);
    shell->move(detail::centredPosition(shell->screen()->geometry().size(), windowSize));
    auto* layout = new detail::FormLayout(shell.get());

    status = new QLabel(shell.get());
    status->setObjectName(QStringLiteral("status"));
    layout->addWidget(
        status,
        {.left = FormAttachment::at(0), .right = FormAttachment::at(100), .top = FormAttachment::at(0)});
    createPageArea(*createButtonRow());

    m_data.initZidian();
    m_data.loadLastResult();
    initChoices();
    refreshUI();
}

QWidget* MingPreProcessor::createButtonRow() {
    auto& layout = static_cast<detail::FormLayout&>(*shell->layout());
    const auto alongBottom = [](const QWidget* leftNeighbour, int offset) {
        return FormData{.left = leftNeighbour ? FormAttachment::to(leftNeighbour, offset)
                                              : FormAttachment::at(0, offset),
                        .bottom = FormAttachment::at(100, -6)};
    };
    button_good = addButton<QCheckBox>(*shell, QStringLiteral("显示保留"), QStringLiteral("button_good"));
    button_good->setChecked(true);
    layout.addWidget(button_good, alongBottom(nullptr, 30));
    button_bad = addButton<QCheckBox>(*shell, QStringLiteral("显示淘汰"), QStringLiteral("button_bad"));
    button_bad->setChecked(true);
    layout.addWidget(button_bad, alongBottom(button_good, 10));
    auto* selectAll = addButton<QPushButton>(*shell, QStringLiteral("全选"), QStringLiteral("selectAll"));
    fitToText(*selectAll);
    layout.addWidget(selectAll, alongBottom(button_bad, 10));
    // The next two line up with the top of 全选 rather than with the window's bottom.
    const auto besideSelectAll = [selectAll](const QWidget* leftNeighbour) {
        return FormData{.left = FormAttachment::to(leftNeighbour, 10),
                        .top = FormAttachment::to(selectAll, 0, FormAttachment::Edge::Leading)};
    };
    auto* selectNone = addButton<QPushButton>(*shell, QStringLiteral("全不选"), QStringLiteral("selectNone"));
    fitToText(*selectNone);
    layout.addWidget(selectNone, besideSelectAll(selectAll));
    auto* previous = addButton<QPushButton>(*shell, QStringLiteral("上一组"), QStringLiteral("previous"));
    fitToText(*previous);
    layout.addWidget(previous, besideSelectAll(selectNone));
    auto* confirm =
        addButton<QPushButton>(*shell, QStringLiteral("选定(进入下一组)"), QStringLiteral("confirm"));
    confirm->setFont(mediumFont);
    layout.addWidget(confirm, {.left = FormAttachment::at(50), .bottom = FormAttachment::at(100, -6)});

    // The filters rebuild the page alone: unconfirmed ticks are dropped and the status line stays.
    QObject::connect(button_good, &QCheckBox::clicked, shell.get(), [this] { initChoices(); });
    QObject::connect(button_bad, &QCheckBox::clicked, shell.get(), [this] { initChoices(); });
    QObject::connect(selectAll, &QPushButton::clicked, shell.get(), [this] { setAllTicks(true); });
    QObject::connect(selectNone, &QPushButton::clicked, shell.get(), [this] { setAllTicks(false); });
    QObject::connect(previous, &QPushButton::clicked, shell.get(), [this] { previousPage(); });
    QObject::connect(confirm, &QPushButton::clicked, shell.get(), [this] { confirmPage(); });
    return selectAll;
}

void MingPreProcessor::createPageArea(const QWidget& buttonRow) {
    auto& layout = static_cast<detail::FormLayout&>(*shell->layout());
    auto* sash = new QSplitter(Qt::Horizontal, shell.get());
    sash->setObjectName(QStringLiteral("sash"));
    sash->setChildrenCollapsible(false);
    layout.addWidget(sash, {.left = FormAttachment::at(0),
                            .right = FormAttachment::at(100),
                            .top = FormAttachment::to(status, 6),
                            .bottom = FormAttachment::to(&buttonRow, -6)});

    // At least one column, also in an area narrower than one strip.
    scrolledChoices =
        new detail::ScrolledChoices(sash, [](int width) { return std::max(1, width / columnWidth); });
    scrolledChoices->setObjectName(QStringLiteral("scrolledChoices"));
    choices = scrolledChoices->choices();
    choices->setFont(largeFont);

    desc = new QTextEdit(sash);
    desc->setObjectName(QStringLiteral("desc"));
    desc->setReadOnly(true);
    desc->setFont(largeFont);
    desc->setLineWrapMode(QTextEdit::WidgetWidth);
    desc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    sash->setStretchFactor(0, 1);
    sash->setStretchFactor(1, 1);
    sash->setSizes({windowSize.width(), windowSize.width()});

    mml = new EventHook(
        QEvent::MouseMove, [this](QObject* button) { showDescription(button); }, shell.get());
}

void MingPreProcessor::initChoices() {
    detail::ChoiceGrid& grid = scrolledChoices->grid();
    const detail::ChoiceGrid::Rebuild rebuild(grid);
    grid.deleteWidgetsFrom(0);
    m_buttons.clear();
    desc->setPlainText(QStringLiteral("移动鼠标至相应的字上看释义"));
    m_page = m_data.page(button_good->isChecked(), button_bad->isChecked());
    bads4thispage = static_cast<std::int32_t>(std::ranges::count_if(
        m_page, [](const detail::CharacterCuration::Entry& entry) { return entry.eliminated; }));
    for (const auto& entry : m_page) {
        auto* button = new QCheckBox(buttonText(entry.character), choices);
        button->setChecked(!entry.eliminated);
        button->setMouseTracking(true);
        button->installEventFilter(mml);
        grid.addWidget(button);
        button->show();
        m_buttons.push_back(button);
    }
}

void MingPreProcessor::refreshUI() {
    status->setText(detail::toQString(m_data.statusLine(bads4thispage)));
}

void MingPreProcessor::setAllTicks(bool ticked) {
    for (QCheckBox* button : m_buttons)
        button->setChecked(ticked);
}

void MingPreProcessor::confirmPage() {
    std::vector<detail::CharacterCuration::Entry> verdicts;
    for (std::size_t i = 0; i < m_page.size(); ++i)
        verdicts.push_back({m_page[i].character, !m_buttons[i]->isChecked()});
    m_data.confirmPage(verdicts);
    initChoices();
    refreshUI();
}

void MingPreProcessor::previousPage() {
    if (!m_data.previousPage())
        return;
    initChoices();
    refreshUI();
}

void MingPreProcessor::showDescription(const QObject* button) {
    const auto at = std::ranges::find(m_buttons, button);
    if (at != m_buttons.end())
        desc->setPlainText(detail::toQString(
            m_data.description(m_page[static_cast<std::size_t>(at - m_buttons.begin())].character)));
}

} // namespace onymix::gui
