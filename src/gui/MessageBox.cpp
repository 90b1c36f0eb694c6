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

/// The program speaks Chinese whatever the system's language, its message boxes' buttons included.
void labelButtonsInChinese(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, QString> labels[] = {
        {QMessageBox::Ok, QStringLiteral("确定")},
        {QMessageBox::Cancel, QStringLiteral("取消")},
        {QMessageBox::Yes, QStringLiteral("是")},
        {QMessageBox::No, QStringLiteral("否")},
    };
    for (const auto& [button, label] : labels) {
        if (QAbstractButton* shown = box.button(button))
            shown->setText(label);
    }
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
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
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
