#include "gui/MessageBox.h"

#include "DialogDriver.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

using onymix::detail::MessageBox;
using onymix::detail::onNextDialog;

TEST(MessageBox, ShowsTheQuestionWithABlankTitleAndReturnsTheButtonPressed) {
    onNextDialog([](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        // An empty title would let the window system show the executable's name instead.
        EXPECT_FALSE(box->windowTitle().isEmpty());
        EXPECT_TRUE(box->windowTitle().trimmed().isEmpty());
        EXPECT_EQ(box->text(), QStringLiteral("您的筛选结果没有存盘，需要存盘吗？"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_TRUE(box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse)) << "it can be copied";
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("是"));
        EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("否"));
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
    });
    EXPECT_EQ(MessageBox::ask(nullptr, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
                              QStringLiteral("您的筛选结果没有存盘，需要存盘吗？")),
              QMessageBox::No);
}

TEST(MessageBox, OkAndCancelReadInChinese) {
    onNextDialog([](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    EXPECT_EQ(MessageBox::ask(nullptr, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
                              QStringLiteral("确定要装载版本\"出厂版本\"覆盖当前结果？")),
              QMessageBox::Ok);
}

TEST(MessageBox, AnswersGivenInAdvanceAreUsedInOrderWithoutShowingAnything) {
    MessageBox::setNextAnswer(QMessageBox::Yes);
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    EXPECT_EQ(MessageBox::ask(nullptr, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
                              QStringLiteral("first")),
              QMessageBox::Yes);
    EXPECT_EQ(MessageBox::ask(nullptr, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
                              QStringLiteral("second")),
              QMessageBox::Cancel);

    const std::vector<MessageBox::Question> answered = MessageBox::takeAnswered();
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(answered[0].icon, QMessageBox::Warning);
    EXPECT_EQ(answered[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(answered[0].text, QStringLiteral("first"));
    EXPECT_EQ(answered[1].text, QStringLiteral("second"));
    EXPECT_TRUE(MessageBox::takeAnswered().empty());
}
