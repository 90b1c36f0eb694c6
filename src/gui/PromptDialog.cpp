#include "gui/PromptDialog.h"

#include "gui/TextConversion.h"
#include "gui/WindowCentring.h"
#include "model/TextRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimeEdit>

#include <algorithm>

namespace onymix::gui {

namespace {

/// An application-modal dialog with a title bar and close box; its size follows its contents and the
/// user cannot change it.
QGridLayout& setUpDialog(QDialog& dialog, const QString& title) {
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(title);
    auto* layout = new QGridLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return *layout;
}

QLabel& addLabel(QDialog& dialog, const QString& text, const QString& objectName) {
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(objectName);
    return *label;
}

/// A label that keeps to one line while it fits in two thirds of the width of the monitor of `parent`,
/// and wraps beyond that.
QLabel& addMonitorBoundLabel(QDialog& dialog, const QWidget* parent, const QString& text,
                             const QString& objectName) {
    QLabel& label = addLabel(dialog, text, objectName);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int oneLine = label.sizeHint().width();
    label.setWordWrap(true);
    label.setFixedWidth(std::min(oneLine, 2 * screen->geometry().width() / 3));
    return label;
}

/// Gives a line edit a text area `textWidth` pixels wide, plus the frame its style draws around it.
void setTextAreaWidth(QLineEdit& edit, int textWidth) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QSize content(textWidth, edit.fontMetrics().height());
    edit.setFixedWidth(edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, &edit).width());
}

QPushButton& addButton(QWidget& parent, const QString& text, const QString& objectName) {
    auto* button = new QPushButton(text, &parent);
    button->setObjectName(objectName);
    return *button;
}

/// Makes 确定 the default button (Enter presses it), centres the dialog on its monitor and runs it until
/// a button or the close box closes it.
void runDialog(QDialog& dialog, QPushButton& ok) {
    ok.setDefault(true);
    dialog.adjustSize();
    detail::centreOnItsScreen(dialog);
    dialog.exec();
}

/// The rest of the quick-check and save-label dialogs once their label and editor stand in the first two
/// rows: 确定 and 取消 in two columns of equal width. Returns the editor's text when 确定 was pressed.
std::optional<QString> finishTextDialog(QDialog& dialog, QGridLayout& layout, const QLineEdit& editor) {
    auto* buttons = new QWidget(&dialog);
    auto* buttonGrid = new QGridLayout(buttons);
    buttonGrid->setContentsMargins(0, 0, 0, 0);
    QPushButton& ok = addButton(*buttons, QStringLiteral("确定"), QStringLiteral("ok"));
    QPushButton& cancel = addButton(*buttons, QStringLiteral("取消"), QStringLiteral("cancel"));
    const int columnWidth = std::max(ok.sizeHint().width(), cancel.sizeHint().width());
    for (int column : {0, 1})
        buttonGrid->setColumnMinimumWidth(column, columnWidth);
    buttonGrid->addWidget(&ok, 0, 0, Qt::AlignHCenter);
    buttonGrid->addWidget(&cancel, 0, 1, Qt::AlignHCenter);
    layout.addWidget(buttons, 2, 0, Qt::AlignHCenter);

    std::optional<QString> confirmed;
    QObject::connect(&ok, &QPushButton::clicked, &dialog, [&] {
        confirmed = editor.text();
        dialog.accept();
    });
    QObject::connect(&cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    runDialog(dialog, ok);
    return confirmed;
}

} // namespace

std::optional<UserInfo> PromptDialog::promptUserInfo(QWidget* parent) {
    QDialog dialog(parent);
    QGridLayout& layout = setUpDialog(dialog, QStringLiteral("用户信息"));

    // Nothing limits the width of this dialog's texts, so they keep to one line.
    layout.addWidget(
        &addLabel(dialog, QStringLiteral("请提供用户姓，性别，出生年月日时分："), QStringLiteral("prompt")),
        0, 0, 1, 5, Qt::AlignHCenter);

    layout.addWidget(new QLabel(QStringLiteral("姓："), &dialog), 1, 0);
    auto* surname = new QLineEdit(&dialog);
    surname->setObjectName(QStringLiteral("surname"));
    surname->setMaxLength(1);
    setTextAreaWidth(*surname, 20);
    layout.addWidget(surname, 1, 1);
    auto* gender = new QComboBox(&dialog);
    gender->setObjectName(QStringLiteral("gender"));
    gender->addItems({QStringLiteral("男"), QStringLiteral("女")});
    layout.addWidget(gender, 1, 2);
    // Nothing asks for a particular start, so the pickers open at the present moment.
    const QDateTime now = QDateTime::currentDateTime();
    auto* birthDate = new QDateEdit(now.date(), &dialog);
    birthDate->setObjectName(QStringLiteral("birthDate"));
    birthDate->setCalendarPopup(true);
    // The calendar names its months and week days in Chinese, as the rest of the program speaks.
    birthDate->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    // Four-digit years whatever the locale: birth years reach back to 1940.
    birthDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    layout.addWidget(birthDate, 1, 3);
    auto* birthTime = new QTimeEdit(now.time(), &dialog);
    birthTime->setObjectName(QStringLiteral("birthTime"));
    birthTime->setDisplayFormat(QStringLiteral("HH:mm"));
    layout.addWidget(birthTime, 1, 4);

    layout.addWidget(&addLabel(dialog, QStringLiteral("注意：若当时实行夏令制，请把夏令时转成正常时间。"),
                               QStringLiteral("note")),
                     2, 0, 1, 5, Qt::AlignHCenter);

    QPushButton& ok = addButton(dialog, QStringLiteral("确定"), QStringLiteral("ok"));
    layout.addWidget(&ok, 3, 0, 1, 5, Qt::AlignHCenter);

    std::optional<UserInfo> entered;
    QObject::connect(&ok, &QPushButton::clicked, &dialog, [&] {
        // Trimmed as the data tables are: an ideographic space (U+3000) stays.
        const std::u16string typed = detail::toU16String(surname->text());
        const std::u16string_view xing = detail::trim(typed);
        if (!xing.empty()) {
            const QDate date = birthDate->date();
            const QTime time = birthTime->time();
            entered = UserInfo{xing.front(),
                               date.year(),
                               date.month(),
                               date.day(),
                               time.hour(),
                               time.minute(),
                               gender->currentText() == QStringLiteral("男")};
        }
        dialog.accept();
    });
    runDialog(dialog, ok);
    return entered;
}

std::optional<QString> PromptDialog::promptQuickCheck(QWidget* parent, const QString& initialText) {
    QDialog dialog(parent);
    QGridLayout& layout = setUpDialog(dialog, QStringLiteral("可用字速查"));

    layout.addWidget(
        &addMonitorBoundLabel(
            dialog, parent,
            QStringLiteral("请编辑您需要速查的字（可以是多个），可用的速查字会被排到选字区最前面："),
            QStringLiteral("prompt")),
        0, 0, Qt::AlignHCenter);

    auto* field = new QLineEdit(initialText, &dialog);
    field->setObjectName(QStringLiteral("text"));
    field->setCursorPosition(static_cast<int>(initialText.size()));
    setTextAreaWidth(*field, field->fontMetrics().horizontalAdvance(initialText) + 60);
    layout.addWidget(field, 1, 0, Qt::AlignHCenter);

    return finishTextDialog(dialog, layout, *field);
}

std::optional<QString> PromptDialog::promptResultPrefix(QWidget* parent,
                                                        const std::optional<QString>& initialText) {
    QDialog dialog(parent);
    QGridLayout& layout = setUpDialog(dialog, QStringLiteral("存盘命名"));

    layout.addWidget(
        &addMonitorBoundLabel(
            dialog, parent,
            QStringLiteral("存盘命名可以区分多人的筛选结果，请选择系统预设的命名或者输入自定义的命名"),
            QStringLiteral("prompt")),
        0, 0, Qt::AlignHCenter);

    auto* labels = new QComboBox(&dialog);
    labels->setObjectName(QStringLiteral("label"));
    labels->setEditable(true);
    // The typed text is taken as it stands: no completion from the presets, and Enter confirms the
    // dialog without touching the list.
    labels->setCompleter(nullptr);
    labels->setInsertPolicy(QComboBox::NoInsert);
    labels->addItems({QStringLiteral("全家"), QStringLiteral("爸爸"), QStringLiteral("妈妈"),
                      QStringLiteral("爷爷"), QStringLiteral("奶奶"), QStringLiteral("外公"),
                      QStringLiteral("外婆")});
    labels->setEditText(initialText.value_or(QStringLiteral("全家")));
    layout.addWidget(labels, 1, 0, Qt::AlignHCenter);

    return finishTextDialog(dialog, layout, *labels->lineEdit());
}

} // namespace onymix::gui
