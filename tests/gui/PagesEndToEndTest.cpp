#include "DialogDriver.h"
#include "PageFixture.h"

#include "gui/DecisionPage.h"
#include "gui/ElidingComboBox.h"
#include "gui/FirstCharPage.h"
#include "gui/LastCharPage.h"
#include "gui/MessageBox.h"
#include "gui/StartPage.h"
#include "gui/WuXingPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace onymix::test;
using namespace onymix::detail;
using namespace Qt::StringLiterals;
using onymix::gui::NameWizard;

namespace {

constexpr int kFireOfFirst = 3;

/// Unticks the first entry shown on the page and applies.
void untickFirstAndApply(QWidget& page) {
    shownButtons(*page.findChild<QWidget*>(u"choices"_s)).front()->setChecked(false);
    page.findChild<QPushButton*>(u"execute"_s)->click();
    settle();
}

void next(onymix::gui::PageBase& page) {
    page.button_Next->click();
    settle();
}

} // namespace

TEST(PagesEndToEnd, NarrowingOnEveryPageEndsInASavedVersionThatLoadsAfterARestart) {
    CandidateSet set;
    NameGroup fire = namesStartingWith(u'丙', 5);
    fire.wuxing1 = kFireOfFirst;
    set.groups = {namesStartingWith(u'甲', 30), namesStartingWith(u'乙', 30), fire};
    writeInstallation(set, {{u"甲", u"", 900}, {u"乙", u"", 800}, {u"丙", u"", 700}});

    auto wizard = openWizard();
    const auto& model = *wizard->model;
    EXPECT_EQ(model.candidats, 60);
    next(*wizard->startPage);
    ASSERT_EQ(wizard->tabFolder->currentIndex(), 1);

    wizard->wuXingPage->wuxing[kFireOfFirst]->click();
    EXPECT_EQ(model.candidats, 65);
    next(*wizard->wuXingPage);
    ASSERT_EQ(wizard->tabFolder->currentIndex(), 2);
    EXPECT_EQ(textsOf(shownButtons(*wizard->firstCharPage->choices)),
              (std::vector<QString>{u"甲(30)"_s, u"乙(30)"_s, u"丙(5)"_s}));

    untickFirstAndApply(*wizard->firstCharPage);
    EXPECT_EQ(model.candidats, 35);
    next(*wizard->firstCharPage);
    ASSERT_EQ(wizard->tabFolder->currentIndex(), 3);

    // The first second character is held by one name of 乙 and one of 丙.
    untickFirstAndApply(*wizard->lastCharPage);
    EXPECT_EQ(model.candidats, 33);
    next(*wizard->lastCharPage);
    ASSERT_EQ(wizard->tabFolder->currentIndex(), 4);

    EXPECT_EQ(shownButtons(*wizard->decisionPage->choices).size(), 33U);
    untickFirstAndApply(*wizard->decisionPage);
    EXPECT_EQ(model.candidats, 32);
    EXPECT_EQ(model.selectionHistory.size(), 5U);

    onNextDialog([](QDialog& dialog) {
        auto& label = child<QComboBox>(dialog, u"label"_s);
        label.setEditText(u"爸爸"_s);
        end(dialog, Ending::Ok, *label.lineEdit());
    });
    MessageBox::setNextAnswer(QMessageBox::Ok);
    wizard->shell->findChild<QPushButton*>(u"save"_s)->click();
    const std::vector<MessageBox::Question> told = MessageBox::takeAnswered();
    ASSERT_EQ(told.size(), 1U);
    EXPECT_TRUE(told[0].text.startsWith(u"爸爸"_s) && told[0].text.endsWith(u"存盘成功！"_s))
        << told[0].text.toStdString();
    // The message reads label and time stamp; the version list shows the time stamp first.
    const QString stamp = told[0].text.chopped(u"存盘成功！"_s.size()).sliced(u"爸爸"_s.size());
    const onymix::detail::BitSet narrowed = model.selection;

    wizard.reset();
    wizard = openWizard();
    EXPECT_EQ(wizard->model->selection, narrowed);
    EXPECT_EQ(wizard->model->candidats, 32);
    EXPECT_EQ(wizard->comboResults->currentText(), stamp + u" 爸爸"_s);
    showPage(*wizard, 4);
    const std::vector<QCheckBox*> names = shownButtons(*wizard->decisionPage->choices);
    EXPECT_EQ(names.size(), 32U);
    EXPECT_TRUE(std::ranges::all_of(names, &QCheckBox::isChecked));
}
