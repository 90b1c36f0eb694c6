#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

/// Helpers that act on a modal dialog as its user would, from inside the dialog's own event loop.
namespace onymix::detail {

/// Runs `act` on the modal dialog the code under test opens next, as soon as its event loop runs. A
/// dialog that `act` leaves open is a test failure and gets closed, so no test hangs.
void onNextDialog(std::function<void(QDialog&)> act);

/// The dialog's widget of type W with the given object name; a test failure when there is none.
template <typename W> W& child(const QDialog& dialog, const QString& name) {
    W* widget = dialog.findChild<W*>(name);
    if (!widget)
        throw std::runtime_error("no widget " + name.toStdString());
    return *widget;
}

/// How a user leaves a dialog.
enum class Ending { Ok, Cancel, EnterInEditor, CloseBox };

/// Leaves `dialog` in the given way; `editor` is the widget that has the focus for EnterInEditor.
void end(QDialog& dialog, Ending ending, QWidget& editor);

/// Replaces the whole text of a line edit by typing.
void retype(QWidget& lineEdit, const QString& text);

} // namespace onymix::detail

/// Shows texts readably in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
