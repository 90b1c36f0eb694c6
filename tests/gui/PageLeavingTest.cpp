#include "PageFixture.h"

#include "gui/MessageBox.h"
#include "gui/PageBase.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace onymix::test;
using namespace Qt::StringLiterals;
using onymix::detail::MessageBox;

TEST(PageLeaving, UnappliedUnticksAskBeforeThePreviousOrNextButtonLeaves) {
    struct Case {
        int page;
        bool next;
        QString warning;
    };
    const QString charPageWarning = u"您刚才的勾选还没有生效，您是要放弃刚才的勾选，立即离开本步骤吗？"_s;
    const Case cases[] = {
        {2, true, charPageWarning},
        {3, true, charPageWarning},
        {4, false, u"您在本页做的勾选还没有生效，确定离开本步骤吗(这会放弃本页的勾选)？"_s},
    };
    CandidateSet set;
    set.groups = {namesStartingWith(u'甲', 3), namesStartingWith(u'乙', 3)};
    writeInstallation(set);
    const auto wizard = openWizard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        showPage(*wizard, c.page);
        onymix::gui::PageBase& page = *wizard->pages[static_cast<std::size_t>(c.page)];
        QPushButton* leave = c.next ? page.button_Next : page.button_Prev;
        const int target = c.page + (c.next ? 1 : -1);
        QCheckBox* unticked = shownButtons(*page.findChild<QWidget*>(u"choices"_s)).front();
        unticked->setChecked(false);
        const std::int32_t candidates = wizard->model->candidats;

        MessageBox::setNextAnswer(QMessageBox::Cancel);
        leave->click();
        std::vector<MessageBox::Question> asked = MessageBox::takeAnswered();
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked[0].icon, QMessageBox::Warning);
        EXPECT_EQ(asked[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(asked[0].text, c.warning);
        EXPECT_EQ(asked[0].title, QString());
        EXPECT_EQ(wizard->tabFolder->currentIndex(), c.page);
        EXPECT_FALSE(unticked->isChecked()) << "Cancel keeps the page and its unticks";

        MessageBox::setNextAnswer(QMessageBox::Ok);
        leave->click();
        EXPECT_EQ(MessageBox::takeAnswered().size(), 1U);
        EXPECT_EQ(wizard->tabFolder->currentIndex(), target);
        EXPECT_EQ(wizard->model->candidats, candidates) << "OK leaves without applying";

        showPage(*wizard, c.page);
        for (const QCheckBox* button : shownButtons(*page.findChild<QWidget*>(u"choices"_s)))
            EXPECT_TRUE(button->isChecked()) << "the page comes back with every entry ticked";
        EXPECT_TRUE(page.isLeaveOk());
        EXPECT_TRUE(MessageBox::takeAnswered().empty());
    }
}

TEST(PageLeaving, ATabPickAsksNothingAndShowsThePageRebuilt) {
    CandidateSet set;
    set.groups = {namesStartingWith(u'甲', 3), namesStartingWith(u'乙', 3)};
    writeInstallation(set);
    const auto wizard = openWizard();
    showPage(*wizard, 2);
    QWidget& choices = *wizard->pages[2]->findChild<QWidget*>(u"choices"_s);
    shownButtons(choices).front()->setChecked(false);

    showPage(*wizard, 4);
    EXPECT_TRUE(MessageBox::takeAnswered().empty());
    EXPECT_EQ(wizard->tabFolder->currentIndex(), 4);
    showPage(*wizard, 2);
    for (const QCheckBox* button : shownButtons(choices))
        EXPECT_TRUE(button->isChecked()) << "the unapplied untick is gone";
    EXPECT_EQ(wizard->model->candidats, 6);
}
