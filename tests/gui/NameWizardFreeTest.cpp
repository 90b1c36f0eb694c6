#include "DialogDriver.h"
#include "PageFixture.h"
#include "TableFixtures.h"
#include "WizardRun.h"

#include "gui/MessageBox.h"
#include "gui/NameWizardEskar.h"
#include "model/GenerateNameSetFree.h"
#include "model/NameDBFree.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <fstream>

namespace {

using onymix::detail::child;
using onymix::detail::MessageBox;
using onymix::gui::GenerateNameSetFree;
using onymix::gui::NameDBFree;
using onymix::gui::NameWizard;
using onymix::gui::NameWizardEskar;
using onymix::gui::NameWizardFree;
using onymix::test::ChildData;
using onymix::test::onDialogsAsTheyOpen;
using onymix::test::runWizard;
using onymix::utils::WuXing;

/// Fills the user-data dialog with the child's data and confirms it.
std::function<void(QDialog&)> enter(ChildData c) {
    return [c](QDialog& dialog) {
        onymix::test::fillChildData(dialog, c);
        child<QPushButton>(dialog, QStringLiteral("ok")).click();
    };
}

void closeDialog(QDialog& dialog) {
    dialog.close();
}

/// Births in the first and the last accepted year, today, and at 23:30 on the last day of a year,
/// which counts as the first period of the next year.
std::vector<ChildData> acceptedBirths() {
    return {{.birthDate = QDate(1940, 1, 1)},
            {.birthDate = QDate(2012, 6, 1)},
            {.birthDate = QDate::currentDate()},
            {.birthDate = QDate(2100, 7, 1)},
            {.birthDate = QDate(2100, 12, 31), .birthTime = QTime(23, 30)},
            {.birthDate = QDate(2011, 12, 31), .birthTime = QTime(23, 30)}};
}

/// Tables for the surname 王 (4 strokes): a boy gets 丁 (2 strokes) and the names 丁川 and 丁水, a girl
/// 川 alone; the birth chart favours water at 8 o'clock on 5 March 2010 and at the accepted births.
class PartnerEdition : public ::testing::Test {
protected:
    void SetUp() override {
        using onymix::test::writeTextTable;
        onymix::test::writePictures();
        writeTextTable("a.db3", "4_3_0\n");
        writeTextTable("b.db3", "4_2_3\n4_2_4\n");
        writeTextTable("d.db3", "1画：\n2画：\n3画：\n川(水)\n");
        writeTextTable("e.db3", "1画：\n2画：\n丁(水)\n3画：\n川(水)\n4画：\n水(水)\n");
        writeTextTable("f.db3", "1画\n2画\n3画\n4画 王\n");
        std::vector<onymix::test::BaziRecord> records{{GenerateNameSetFree::baziKey(2010, 3, 5, 8), '2'}};
        for (const ChildData& c : acceptedBirths())
            records.push_back(
                {GenerateNameSetFree::baziKey(c.birthDate.year(), c.birthDate.month(), c.birthDate.day(), c.birthTime.hour()),
                 '2'});
        onymix::test::writeBaziTable(records);
        std::ofstream("bazieskar.htm") << "<p>/bazi/</p>";
        std::ofstream("quickeskar.htm") << "<p>quick</p>";
        onymix::test::writeDictionary();
        GenerateNameSetFree::initClass();
        NameDBFree::initClass();
        MessageBox::takeAnswered();
    }
};

TEST_F(PartnerEdition, BuildsTheModelForTheChildEntered) {
    NameWizardEskar wizard;
    bool asked = false;
    onDialogsAsTheyOpen({[&wizard, &asked](QDialog& dialog) {
        asked = true;
        EXPECT_EQ(wizard.shell->windowTitle(), QStringLiteral("Lanvemo"));
        enter({})(dialog);
    }});
    runWizard(wizard, [](NameWizard& w) {
        EXPECT_EQ(w.shell->windowTitle(), QStringLiteral("Lanvemo3.5 Eskar专版"));
        EXPECT_EQ(w.model->serial, u"eskar");
        EXPECT_EQ(w.model->productType, NameWizardFree::PRODUCT_TYPE_ESKAR);
        EXPECT_EQ(w.model->names, (std::vector<std::u16string>{u"丁川", u"丁水"}));
        EXPECT_EQ(w.labelCandidates->text(), QStringLiteral("候选名:2"));
        EXPECT_EQ(w.shell->findChild<QLabel*>(QStringLiteral("infoLine"))->text(),
                  QStringLiteral("王公子( 2010-3-5 8:7 真太阳时:2010-3-5 8:7)"));
    });
    EXPECT_TRUE(asked);
    EXPECT_TRUE(MessageBox::takeAnswered().empty());
}

TEST_F(PartnerEdition, RefusedInputIsAskedAgainUntilItPasses) {
    for (int i = 0; i < 4; ++i)
        MessageBox::setNextAnswer(QMessageBox::Ok);
    NameWizardEskar wizard;
    onDialogsAsTheyOpen({closeDialog, enter({.birthDate = QDate(1939, 12, 31)}),
                         enter({.birthDate = QDate(2101, 1, 1)}), enter({.surname = QStringLiteral("赵")}),
                         enter({.male = false})});
    runWizard(wizard, [](NameWizard& w) {
        // One generation only: the refused surname left nothing in the stream.
        EXPECT_EQ(w.model->names, std::vector<std::u16string>{u"川"});
        EXPECT_FALSE(w.model->male);
    });
    const std::vector<MessageBox::Question> boxes = MessageBox::takeAnswered();
    const std::pair<QString, QString> expected[] = {
        {QStringLiteral("请输入姓"), QStringLiteral("请输入姓")},
        {QStringLiteral("出生年份不支持"), QStringLiteral("出生年份必须在1940到2100之间")},
        {QStringLiteral("出生年份不支持"), QStringLiteral("出生年份必须在1940到2100之间")},
        {QStringLiteral("输入无效"), QStringLiteral("请检查姓是否正确输入")},
    };
    ASSERT_EQ(boxes.size(), std::size(expected));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].title, expected[i].first);
        EXPECT_EQ(boxes[i].text, expected[i].second);
        EXPECT_EQ(boxes[i].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(boxes[i].icon, QMessageBox::NoIcon);
    }
}

TEST_F(PartnerEdition, AcceptedBirthsReachTheWizardWithTheirElement) {
    for (const ChildData& c : acceptedBirths()) {
        const QString birth = c.birthDate.toString(Qt::ISODate) + u' ' + c.birthTime.toString();
        NameWizardEskar wizard;
        onDialogsAsTheyOpen({enter(c)});
        runWizard(wizard, [&](NameWizard& w) {
            EXPECT_EQ(w.model->year, c.birthDate.year()) << birth.toStdString();
            EXPECT_EQ(w.model->wx, WuXing::Water) << birth.toStdString();
            EXPECT_EQ(w.model->names, (std::vector<std::u16string>{u"丁川", u"丁水"})) << birth.toStdString();
        });
        EXPECT_TRUE(MessageBox::takeAnswered().empty()) << birth.toStdString();
    }
}

TEST_F(PartnerEdition, CancelEndsTheProcessWithStatusMinusOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::function<void(QDialog&)> refused[] = {closeDialog, enter({.birthDate = QDate(1939, 1, 1)}),
                                                     enter({.surname = QStringLiteral("赵")})};
    for (const auto& refuse : refused) {
        EXPECT_EXIT(
            {
                MessageBox::setNextAnswer(QMessageBox::Cancel);
                NameWizardEskar wizard;
                onDialogsAsTheyOpen({refuse});
                wizard.open();
            },
            ::testing::ExitedWithCode(255), "");
    }
}

} // namespace
