#include "gui/Application.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct LabelMissing : std::logic_error {
    using std::logic_error::logic_error;
};

} // namespace

TEST(Application, AnExceptionEscapingAHandlerIsReportedAndEndsTheEventLoop) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        std::string report;
    };
    const Case cases[] = {
        {"standard", [] { throw std::runtime_error("disk gone"); }, "std::runtime_error: disk gone\n"},
        {"own type", [] { throw LabelMissing("no label"); },
         "(anonymous namespace)::LabelMissing: no label\n"},
        {"no exception class", [] { throw 42; }, "int\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.show();
        QTimer::singleShot(0, c.raise);
        ::testing::internal::CaptureStderr();
        const int status = QApplication::exec();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.report);
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(window.isVisible()) << "the loop ends without closing the windows";
    }
}

TEST(Application, AnExceptionInsideAModalDialogEndsTheOuterLoopToo) {
    bool dialogReturned = false;
    QTimer::singleShot(0, [&dialogReturned] {
        QDialog dialog;
        QTimer::singleShot(0, [] { throw std::runtime_error("inside"); });
        dialog.exec();
        dialogReturned = true;
    });
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "std::runtime_error: inside\n");
    EXPECT_TRUE(dialogReturned);
}

TEST(Application, QtsOwnTextsReadInChinese) {
    QLineEdit field;
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    int entries = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        // A translated entry keeps only its shortcut letter in Latin script, as in "撤销(&U)".
        QString text = action->text();
        text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|\\t.*$")));
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << text.toStdString();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\p{Han}")))) << text.toStdString();
    }
    EXPECT_GE(entries, 7) << "undo, redo, cut, copy, paste, delete, select all";
}
