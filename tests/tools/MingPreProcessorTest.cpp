#include "tools/MingPreProcessor.h"

#include "CurationFixtures.h"
#include "WindowFit.h"

#include "gui/WindowCentring.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

/// Shows texts readably in test failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using onymix::gui::MingPreProcessor;
using onymix::test::distinctCharacter;
using onymix::test::distinctRecords;
using onymix::test::readBadFile;
using onymix::test::writeBadFile;
using onymix::test::writeZidian;

const QString hint = QStringLiteral("移动鼠标至相应的字上看释义");

/// The tool on 450 characters of which the second and the 250th are eliminated, its window shown.
class CurationWindow : public ::testing::Test {
protected:
    void SetUp() override {
        writeZidian(distinctRecords(450));
        writeBadFile({distinctCharacter(1), distinctCharacter(250)});
        tool.createContents();
        window().show();
        QApplication::processEvents();
    }

    QWidget& window() { return tool.window(); }

    template <typename W> W& child(const char* name) {
        W* widget = window().findChild<W*>(QString::fromLatin1(name));
        if (!widget)
            throw std::runtime_error(std::string("no widget ") + name);
        return *widget;
    }

    QList<QCheckBox*> pageButtons() {
        return child<QWidget>("choices").findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly);
    }

    QString statusText() { return child<QLabel>("status").text(); }

    /// The characters shown on the page, each followed by "-" when it is unticked.
    QString page() {
        QString shown;
        for (const QCheckBox* button : pageButtons())
            shown += button->text() + (button->isChecked() ? QString() : QStringLiteral("-"));
        return shown;
    }

    void click(const char* name) { child<QAbstractButton>(name).click(); }

    MingPreProcessor tool;
};

QString characters(std::size_t from, std::size_t to) {
    QString text;
    for (std::size_t i = from; i < to; ++i)
        text += QChar(distinctCharacter(i));
    return text;
}

int scaledHeight(double factor) {
    return static_cast<int>(QApplication::font().pointSize() * factor);
}

TEST_F(CurationWindow, IsTitledSizedAndCentredOnTheWholeMonitor) {
    EXPECT_EQ(window().windowTitle(), QStringLiteral("字库处理"));
    EXPECT_EQ(window().size(), QSize(900, 675));
    const QSize monitor = window().screen()->geometry().size();
    EXPECT_EQ(window().pos(), QPoint((monitor.width() - 900) / 2, (monitor.height() - 675) / 2));
}

// Runs at the normal scale and, as its own CTest entry, at twice the scale.
TEST_F(CurationWindow, MinimumSizeIsTheSmallestAtWhichNoWidgetsOverlap) {
    QStringList faults;
    const auto fits = [this, &faults] {
        QApplication::processEvents();
        faults = onymix::test::misfits(window());
        return faults.isEmpty();
    };
    ASSERT_TRUE(fits()) << faults.join(u'\n').toStdString();
    const QSize smallest = onymix::test::smallestFittingSize(window(), 10, fits);
    EXPECT_EQ(window().minimumSize(), smallest) << "one step smaller: " << faults.join(u'\n').toStdString();
}

TEST_F(CurationWindow, WidgetsFollowTheirAttachments) {
    const QRect status = child<QWidget>("status").geometry();
    const QRect good = child<QWidget>("button_good").geometry();
    const QRect bad = child<QWidget>("button_bad").geometry();
    const QRect selectAll = child<QWidget>("selectAll").geometry();
    const QRect selectNone = child<QWidget>("selectNone").geometry();
    const QRect previous = child<QWidget>("previous").geometry();
    const QRect confirm = child<QWidget>("confirm").geometry();
    const QRect sash = child<QWidget>("sash").geometry();

    EXPECT_EQ(status.topLeft(), QPoint(0, 0));
    EXPECT_EQ(status.width(), 900);
    const int bottom = 675 - 6;
    for (const QRect& alongBottom : {good, bad, selectAll, confirm})
        EXPECT_EQ(alongBottom.y() + alongBottom.height(), bottom);
    EXPECT_EQ(good.x(), 30);
    EXPECT_EQ(bad.x(), good.x() + good.width() + 10);
    EXPECT_EQ(selectAll.x(), bad.x() + bad.width() + 10);
    EXPECT_EQ(selectNone.topLeft(), QPoint(selectAll.x() + selectAll.width() + 10, selectAll.y()));
    EXPECT_EQ(previous.topLeft(), QPoint(selectNone.x() + selectNone.width() + 10, selectAll.y()));
    EXPECT_EQ(confirm.x(), 450);
    EXPECT_LT(previous.x() + previous.width(), confirm.x()) << "the buttons overlap";
    EXPECT_EQ(sash, QRect(0, status.height() + 6, 900, selectAll.y() - 6 - (status.height() + 6)));

    const int left = child<QWidget>("scrolledChoices").width();
    const int right = child<QWidget>("desc").width();
    EXPECT_LE(std::abs(left - right), 1) << "the two sides share the sash equally";
}

TEST_F(CurationWindow, TextsAndFonts) {
    EXPECT_EQ(child<QAbstractButton>("button_good").text(), QStringLiteral("显示保留"));
    EXPECT_EQ(child<QAbstractButton>("button_bad").text(), QStringLiteral("显示淘汰"));
    EXPECT_EQ(child<QAbstractButton>("selectAll").text(), QStringLiteral("全选"));
    EXPECT_EQ(child<QAbstractButton>("selectNone").text(), QStringLiteral("全不选"));
    EXPECT_EQ(child<QAbstractButton>("previous").text(), QStringLiteral("上一组"));
    EXPECT_EQ(child<QAbstractButton>("confirm").text(), QStringLiteral("选定(进入下一组)"));
    EXPECT_EQ(child<QWidget>("confirm").font().pointSize(), scaledHeight(1.25));
    EXPECT_EQ(child<QWidget>("desc").font().pointSize(), scaledHeight(1.5));
    EXPECT_EQ(pageButtons().front()->font().pointSize(), scaledHeight(1.5));
    EXPECT_EQ(child<QTextEdit>("desc").toPlainText(), hint);
    EXPECT_TRUE(child<QTextEdit>("desc").isReadOnly());
}

TEST_F(CurationWindow, FirstPageTicksTheKeptCharactersOfItsTwoHundredPositions) {
    const QString expected = characters(0, 2) + QStringLiteral("-") + characters(2, 200);
    EXPECT_EQ(page(), expected);
    EXPECT_EQ(statusText(), QStringLiteral("共450字，当前第0字，已排除2字，当前页排除1字"));
}

TEST_F(CurationWindow, ConfirmSavesTheTicksAndMovesOnThenPreviousShowsThem) {
    pageButtons()[0]->setChecked(false);
    pageButtons()[1]->setChecked(true);
    click("confirm");
    EXPECT_EQ(readBadFile(), (std::u16string{distinctCharacter(250), distinctCharacter(0)}));
    EXPECT_EQ(statusText(), QStringLiteral("共450字，当前第200字，已排除2字，当前页排除1字"));
    EXPECT_EQ(pageButtons().size(), 200);
    EXPECT_EQ(pageButtons().front()->text(), QString(QChar(distinctCharacter(200))));

    click("previous");
    EXPECT_EQ(page().left(4), QString(QChar(distinctCharacter(0))) + QStringLiteral("-") + characters(1, 3));
    EXPECT_EQ(statusText(), QStringLiteral("共450字，当前第0字，已排除2字，当前页排除1字"));
    click("previous");
    EXPECT_EQ(statusText(), QStringLiteral("共450字，当前第0字，已排除2字，当前页排除1字"));
}

TEST_F(CurationWindow, ConfirmOnTheLastPageWrapsToTheFirst) {
    click("confirm");
    click("confirm");
    EXPECT_EQ(pageButtons().size(), 50);
    click("confirm");
    EXPECT_EQ(statusText(), QStringLiteral("共450字，当前第0字，已排除2字，当前页排除1字"));
}

TEST_F(CurationWindow, FiltersRebuildThePageButLeaveTheStatusLine) {
    pageButtons()[5]->setChecked(false);
    click("button_good");
    EXPECT_EQ(page(), QString(QChar(distinctCharacter(1))) + QStringLiteral("-"));
    click("button_bad");
    EXPECT_EQ(page(), QString());
    click("button_good");
    EXPECT_EQ(page(), characters(0, 1) + characters(2, 200)) << "the unconfirmed untick is dropped";
    EXPECT_EQ(statusText(), QStringLiteral("共450字，当前第0字，已排除2字，当前页排除1字"));

    // With the eliminated characters hidden, the 250th stays eliminated on the next page.
    click("confirm");
    EXPECT_EQ(readBadFile(), (std::u16string{distinctCharacter(1), distinctCharacter(250)}));
    EXPECT_EQ(statusText(), QStringLiteral("共450字，当前第200字，已排除2字，当前页排除0字"));
}

TEST_F(CurationWindow, SelectAllAndNoneChangeOnlyTheTicks) {
    click("selectAll");
    EXPECT_EQ(page(), characters(0, 200));
    click("selectNone");
    EXPECT_TRUE(std::ranges::none_of(pageButtons(), &QCheckBox::isChecked));
    EXPECT_EQ(readBadFile(), (std::u16string{distinctCharacter(1), distinctCharacter(250)}));
    EXPECT_EQ(statusText(), QStringLiteral("共450字，当前第0字，已排除2字，当前页排除1字"));
}

TEST_F(CurationWindow, MovingTheMouseOverACharacterShowsItsDescription) {
    QCheckBox& button = *pageButtons()[3];
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), button.mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &move);
    EXPECT_EQ(child<QTextEdit>("desc").toPlainText(),
              QString(QChar(distinctCharacter(3))) + QStringLiteral(":第3条"));
    click("button_bad");
    EXPECT_EQ(child<QTextEdit>("desc").toPlainText(), hint);
}

TEST_F(CurationWindow, ColumnsAreFiftyPixelStripsOfTheScrolledArea) {
    auto& area = child<QScrollArea>("scrolledChoices");
    // The rule is tried on areas narrower than the window's minimum size allows.
    window().setMinimumSize(0, 0);
    for (const int width : {900, 500, 240, 40}) {
        window().resize(width, 675);
        QApplication::processEvents();
        const auto buttons = pageButtons();
        const int firstRow = buttons.front()->y();
        const auto columns =
            std::ranges::count_if(buttons, [&](const QCheckBox* b) { return b->y() == firstRow; });
        EXPECT_EQ(columns, std::max(1, area.width() / 50)) << "window width " << width;
    }
    EXPECT_LT(area.width(), 50) << "the narrowest case should leave less than one strip";
}

TEST(MingPreProcessorOpen, RunsUntilTheWindowCloses) {
    writeZidian(distinctRecords(3));
    MingPreProcessor tool;
    bool stoppedByGuard = false;
    QTimer::singleShot(0, [&tool] { tool.window().close(); });
    QTimer guard;
    guard.callOnTimeout([&stoppedByGuard] {
        stoppedByGuard = true;
        QApplication::quit();
    });
    guard.start(10000);
    tool.open();
    EXPECT_FALSE(stoppedByGuard);
    EXPECT_EQ(tool.window().findChild<QLabel*>(QStringLiteral("status"))->text(),
              QStringLiteral("共3字，当前第0字，已排除0字，当前页排除0字"));
}

} // namespace
