#include "gui/MessageBox.h"

#include <QAbstractButton>

#include <deque>
#include <utility>

namespace onymix::detail {

namespace {

struct AnswersInAdvance {
    std::deque<QMessageBox::StandardButton> pending;
    std::vector<MessageBox::Question> answered;
};

/// Qt's translation reads "确定" and "取消" already, but gives Yes and No a shortcut letter ("是(&Y)").
void labelButtonsInChinese(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, QString> labels[] = {
        {QMessageBox::Yes, QStringLiteral("是")},
        {QMessageBox::No, QStringLiteral("否")},
    };
    for (const auto& [button, label] : labels) {
        if (QAbstractButton* shown = box.button(button))
            shown->setText(label);
    }
}

/// The window system shows the executable's file name in the title bar of a window without a title;
/// a blank title shows nothing.
QString shownTitle(const QString& title) {
    return title.isEmpty() ? QStringLiteral(" ") : title;
}

AnswersInAdvance& answersInAdvance() {
    static AnswersInAdvance answers;
    return answers;
}

} // namespace

QMessageBox::StandardButton MessageBox::ask(QWidget* parent, QMessageBox::Icon icon,
                                            QMessageBox::StandardButtons buttons, const QString& text,
                                            const QString& title) {
    AnswersInAdvance& answers = answersInAdvance();
    if (!answers.pending.empty()) {
        const QMessageBox::StandardButton answer = answers.pending.front();
        answers.pending.pop_front();
        answers.answered.push_back({icon, buttons, text, title});
        return answer;
    }
    QMessageBox box(icon, shownTitle(title), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    // An address or a label in a box can be copied from it.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    labelButtonsInChinese(box);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer) {
    answersInAdvance().pending.push_back(answer);
}

std::vector<MessageBox::Question> MessageBox::takeAnswered() {
    return std::exchange(answersInAdvance().answered, {});
}

} // namespace onymix::detail
