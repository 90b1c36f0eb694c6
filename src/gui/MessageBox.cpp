#include "gui/MessageBox.h"

#include <deque>
#include <utility>

namespace onymix::detail {

namespace {

struct AnswersInAdvance {
    std::deque<QMessageBox::StandardButton> pending;
    std::vector<MessageBox::Question> answered;
};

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
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void MessageBox::setNextAnswer(QMessageBox::StandardButton answer) {
    answersInAdvance().pending.push_back(answer);
}

std::vector<MessageBox::Question> MessageBox::takeAnswered() {
    return std::exchange(answersInAdvance().answered, {});
}

} // namespace onymix::detail
