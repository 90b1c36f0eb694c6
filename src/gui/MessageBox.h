#pragma once

#include <QMessageBox>
#include <QString>

#include <vector>

namespace onymix::detail {

/// Every message box of the program goes through here: the given icon, buttons and title (most boxes
/// have none), and the text shown as plain text (it may carry labels the user typed). Tests answer boxes in
/// advance, so that none of them waits on a real modal box.
class MessageBox {
public:
    struct Question {
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QString text;
        QString title;
    };

    MessageBox() = delete;

    /// Shows the box modally over `parent` (null: no owner window) and returns the button pressed, or
    /// the next answer given in advance without showing anything.
    static QMessageBox::StandardButton ask(QWidget* parent, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons, const QString& text,
                                           const QString& title = {});

    /// Answers the next box with `answer`; answers given in advance are used in order.
    static void setNextAnswer(QMessageBox::StandardButton answer);

    /// The boxes answered in advance since the last call, oldest first.
    static std::vector<Question> takeAnswered();
};

} // namespace onymix::detail
