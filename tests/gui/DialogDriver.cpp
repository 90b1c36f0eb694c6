#include "DialogDriver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace onymix::detail {

void onNextDialog(std::function<void(QDialog&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog is open";
            return;
        }
        try {
            act(*dialog);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog is still open";
            dialog->reject();
        }
    });
}

void end(QDialog& dialog, Ending ending, QWidget& editor) {
    switch (ending) {
    case Ending::Ok:
        QTest::mouseClick(&child<QPushButton>(dialog, QStringLiteral("ok")), Qt::LeftButton);
        break;
    case Ending::Cancel:
        QTest::mouseClick(&child<QPushButton>(dialog, QStringLiteral("cancel")), Qt::LeftButton);
        break;
    case Ending::EnterInEditor:
        QTest::keyClick(&editor, Qt::Key_Return);
        break;
    case Ending::CloseBox:
        dialog.close();
        break;
    }
}

void retype(QWidget& lineEdit, const QString& text) {
    // Keys go where a user's would: to the focused field of the active window, where completion pop-ups
    // and the like can take them.
    lineEdit.activateWindow();
    if (!QTest::qWaitForWindowActive(lineEdit.window()))
        throw std::runtime_error("the dialog did not become active");
    lineEdit.setFocus();
    QTest::keyClick(&lineEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&lineEdit, Qt::Key_Delete);
    // QTest::keyClicks() knows only Latin-1 keys; a key that carries the character types any text.
    for (QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &lineEdit, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

} // namespace onymix::detail
