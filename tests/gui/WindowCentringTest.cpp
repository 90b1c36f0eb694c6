#include "gui/WindowCentring.h"
#include "gui/PromptDialog.h"

#include "DialogDriver.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace onymix::detail;

TEST(WindowCentring, HalfTheDifferenceTruncatedTowardZero) {
    struct Case {
        QSize area;
        QSize window;
        QPoint expected;
    };
    const Case cases[] = {
        {{1000, 800}, {200, 100}, {400, 350}},
        {{1001, 801}, {200, 100}, {400, 350}},
        {{1000, 800}, {1000, 800}, {0, 0}},
        {{1000, 800}, {1200, 100}, {-100, 350}}, // wider than the monitor
        {{1000, 800}, {1201, 100}, {-100, 350}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(centredPosition(c.area, c.window), c.expected)
            << c.window.width() << "x" << c.window.height();
}

TEST(WindowCentring, DialogsOpenCentredOnTheUsableArea) {
    onNextDialog([](QDialog& dialog) {
        const QSize area = dialog.screen()->availableGeometry().size();
        EXPECT_EQ(dialog.pos(), centredPosition(area, dialog.size()));
        dialog.close();
    });
    onymix::gui::PromptDialog::promptQuickCheck(nullptr, QString());
}
