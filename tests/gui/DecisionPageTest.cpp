#include "PageFixture.h"

#include "gui/ChoiceGrid.h"
#include "gui/DecisionPage.h"
#include "gui/MessageBox.h"
#include "gui/ScrolledChoices.h"
#include "gui/TextConversion.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <utility>

using namespace onymix::test;
using namespace Qt::StringLiterals;
using onymix::detail::MessageBox;
using onymix::gui::DecisionPage;
using onymix::gui::NameWizard;
using onymix::gui::NameWizardModel;

namespace {

/// Group order 甲, 乙, 丙 by frequency, whatever the order of the list.
const std::vector<DictionaryRecord> kGroupOrder = {{u"甲", u"", 900}, {u"乙", u"", 800}, {u"丙", u"", 700}};

/// The names [from, to) of the list, as their buttons read.
using Range = std::pair<int, int>;

std::vector<QString> buttonTexts(const NameWizardModel& model, const std::vector<Range>& ranges) {
    std::vector<QString> texts;
    for (const auto& [from, to] : ranges) {
        for (int i = from; i < to; ++i)
            texts.push_back(QChar(model.xing) +
                            onymix::detail::toQString(model.names[static_cast<std::size_t>(i)]));
    }
    return texts;
}

std::unique_ptr<NameWizard> openOn(const std::vector<NameGroup>& groups,
                                   const std::vector<DictionaryRecord>& dictionary = kGroupOrder) {
    CandidateSet set;
    set.groups = groups;
    writeInstallation(set, dictionary);
    auto wizard = openWizard();
    showPage(*wizard, 4);
    return wizard;
}

void apply(DecisionPage& page) {
    page.findChild<QPushButton*>(u"execute"_s)->click();
    settle();
}

/// Records the addresses the page asks the desktop to open, instead of starting a browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder() { QDesktopServices::setUrlHandler(u"http"_s, this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(u"http"_s); }
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

} // namespace

TEST(DecisionPage, ShowsScreensOfWholeGroupsRoundAndRound) {
    struct Case {
        const char* name;
        std::vector<NameGroup> groups;
        std::optional<char16_t> removedFirst;
        std::vector<std::vector<Range>> screens; // one after the other, nothing unticked
    };
    const Case cases[] = {
        {"50 names: all of them in list order",
         {namesStartingWith(u'乙', 30), namesStartingWith(u'甲', 20)},
         std::nullopt,
         {{{0, 50}}, {{0, 50}}}},
        {"51 names: groups in frequency order",
         {namesStartingWith(u'乙', 30), namesStartingWith(u'甲', 21)},
         std::nullopt,
         {{{30, 51}, {0, 30}}, {{30, 51}, {0, 30}}}},
        {"30 + 22: both groups, again after the wrap",
         {namesStartingWith(u'甲', 30), namesStartingWith(u'乙', 22)},
         std::nullopt,
         {{{0, 52}}, {{0, 52}}}},
        {"a group of 60 fills a screen alone",
         {namesStartingWith(u'甲', 60), namesStartingWith(u'乙', 10)},
         std::nullopt,
         {{{0, 60}}, {{60, 70}, {0, 60}}, {{60, 70}, {0, 60}}}},
        {"a group without selected names is skipped",
         {namesStartingWith(u'甲', 30), namesStartingWith(u'乙', 25), namesStartingWith(u'丙', 30)},
         u'甲',
         {{{30, 85}}, {{30, 85}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wizard = openOn(c.groups);
        NameWizardModel& model = *wizard->model;
        DecisionPage& page = *wizard->decisionPage;
        if (c.removedFirst) {
            model.removeMatchFirst(*c.removedFirst);
            page.initChoices(false);
        }
        const std::size_t steps = model.selectionHistory.size();
        const std::int32_t candidates = model.candidats;
        for (std::size_t screen = 0; screen < c.screens.size(); ++screen) {
            SCOPED_TRACE(screen);
            if (screen > 0)
                apply(page);
            EXPECT_EQ(textsOf(shownButtons(*page.choices)), buttonTexts(model, c.screens[screen]));
        }
        EXPECT_EQ(model.selectionHistory.size(), steps) << "applying with every name ticked records nothing";
        EXPECT_EQ(model.candidats, candidates);
        if (c.removedFirst) {
            EXPECT_EQ(page.firstCharArray, u"甲乙丙") << "the emptied group keeps its place";
        }
    }
}

TEST(DecisionPage, ShowsEachGroupOnceAScreenEvenWhenTheCountsDisagreeWithTheSelection) {
    const auto wizard = openOn({namesStartingWith(u'甲', 3), namesStartingWith(u'乙', 2)});
    DecisionPage& page = *wizard->decisionPage;
    wizard->model->candidats = 60;
    page.initChoices(false);
    EXPECT_EQ(textsOf(shownButtons(*page.choices)), buttonTexts(*wizard->model, {{0, 5}}));
}

TEST(DecisionPage, ApplyingDeselectsTheUntickedNamesAsOneUndoStep) {
    const auto wizard = openOn({namesStartingWith(u'甲', 30), namesStartingWith(u'乙', 22)});
    NameWizardModel& model = *wizard->model;
    DecisionPage& page = *wizard->decisionPage;
    const std::size_t steps = model.selectionHistory.size();
    std::vector<QCheckBox*> buttons = shownButtons(*page.choices);
    for (int k = 0; k < 3; ++k)
        buttons[static_cast<std::size_t>(k)]->setChecked(false);
    apply(page);

    EXPECT_EQ(model.selectionHistory.size(), steps + 1);
    EXPECT_EQ(model.candidats, 49);
    EXPECT_EQ(model.selection.cardinality(), 49U);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(model.selection.get(i));
    EXPECT_EQ(wizard->labelCandidates->text(), u"候选名:49"_s);
    // 49 names are few enough to be shown all at once, in list order.
    EXPECT_EQ(textsOf(shownButtons(*page.choices)), buttonTexts(model, {{3, 52}}));

    page.findChild<QPushButton*>(u"selectNone"_s)->click();
    apply(page);
    EXPECT_EQ(model.candidats, 0);
    EXPECT_EQ(model.selectionHistory.size(), steps + 2);
    EXPECT_TRUE(shownButtons(*page.choices).empty());
}

TEST(DecisionPage, TheLinkOfANameOpensItsTestPage) {
    const auto wizard = openOn({namesStartingWith(u'甲', 2)});
    const NameWizardModel& model = *wizard->model;
    DecisionPage& page = *wizard->decisionPage;
    auto* link = qobject_cast<QLabel*>(page.choices->layout()->itemAt(3)->widget());
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text().contains(u"测一下"_s), true);

    UrlRecorder recorder;
    // The word sits at the left of the link's cell, centred in its height.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->sizeHint().width() / 2, link->height() / 2));
    ASSERT_EQ(recorder.urls.size(), 1U);
    ASSERT_EQ(model.names[1].size(), 2U);
    EXPECT_EQ(recorder.urls[0], QUrl(onymix::detail::toQString(model.computeTestURL(model.names[1]))));
}

TEST(DecisionPage, ALinkThatCannotOpenShowsItsAddress) {
    const auto wizard = openOn({namesStartingWith(u'甲', 2)});
    const NameWizardModel& model = *wizard->model;
    auto* link = qobject_cast<QLabel*>(wizard->decisionPage->choices->layout()->itemAt(1)->widget());
    ASSERT_NE(link, nullptr);

    // The offscreen platform opens no address.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->sizeHint().width() / 2, link->height() / 2));
    const std::vector<MessageBox::Question> asked = MessageBox::takeAnswered();
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_TRUE(asked[0].text.contains(onymix::detail::toQString(model.computeTestURL(model.names[0]))))
        << asked[0].text.toStdString();
}

TEST(DecisionPage, OtherNamesStartAtTheTopWhileTheSameNamesKeepTheirPlace) {
    struct Case {
        const char* name;
        std::vector<NameGroup> groups;
        std::function<void(NameWizard&)> rebuild;
        bool atTop;
    };
    const Case cases[] = {
        {"the next group",
         {namesStartingWith(u'甲', 60), namesStartingWith(u'乙', 60)},
         [](NameWizard& wizard) { apply(*wizard.decisionPage); },
         true},
        {"the whole list once it is short",
         {namesStartingWith(u'甲', 30), namesStartingWith(u'乙', 22)},
         [](NameWizard& wizard) {
             shownButtons(*wizard.decisionPage->choices).front()->setChecked(false);
             shownButtons(*wizard.decisionPage->choices).back()->setChecked(false);
             apply(*wizard.decisionPage);
         },
         true},
        {"the same group again, by the tabs",
         {namesStartingWith(u'甲', 60), namesStartingWith(u'乙', 60)},
         [](NameWizard& wizard) {
             shownButtons(*wizard.decisionPage->choices).front()->setChecked(false);
             showPage(wizard, 3);
             showPage(wizard, 4);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wizard = openOn(c.groups);
        QScrollBar& bar = *wizard->decisionPage->scrolledChoices->verticalScrollBar();
        ASSERT_GT(bar.maximum(), 0) << "the names must not fit the area";
        bar.setValue(bar.maximum());
        const int scrolled = bar.value();
        c.rebuild(*wizard);
        settle();
        EXPECT_EQ(bar.value(), c.atTop ? 0 : scrolled);
        EXPECT_TRUE(shownButtons(*wizard->decisionPage->choices).front()->isChecked());
    }
}

TEST(DecisionPage, ColoursMustIncludeNamesAndDescribesTheCharactersUnderTheMouse) {
    CandidateSet set;
    set.groups = {
        {.strokes1 = 5, .wuxing1 = kWater, .first = u"甲", .strokes2 = 6, .wuxing2 = kWater, .second = u"子"},
        {.strokes1 = 5,
         .wuxing1 = kWater,
         .first = u"乙",
         .strokes2 = 6,
         .wuxing2 = kWater,
         .second = u"丑寅"},
        {.strokes1 = 5, .wuxing1 = kWater, .first = u"丙"}};
    set.firstIncluded = u"甲";
    set.lastIncluded = u"丑";
    writeInstallation(
        set, {{u"甲", u"jiǎ", 900}, {u"乙", u"yǐ", 800}, {u"丙", u"bǐng", 700}, {u"丑", u"chǒu", 1}});
    const auto wizard = openWizard();
    showPage(*wizard, 4);
    DecisionPage& page = *wizard->decisionPage;
    const std::vector<QCheckBox*> buttons = shownButtons(*page.choices);
    ASSERT_EQ(textsOf(buttons), (std::vector<QString>{u"王甲子"_s, u"王乙丑"_s, u"王乙寅"_s, u"王丙"_s}));

    const QColor plain = page.choices->palette().color(QPalette::WindowText);
    const std::vector<QColor> colours = {wizard->importantColor, wizard->importantColor, plain, plain};
    for (std::size_t k = 0; k < buttons.size(); ++k)
        EXPECT_EQ(buttons[k]->palette().color(QPalette::WindowText), colours[k]) << k;

    EXPECT_EQ(page.desc1->toPlainText(), u"移动鼠标至相应的字上看释义"_s);
    const std::map<std::size_t, std::pair<QString, QString>> described = {
        {1, {u"yǐ"_s, u"chǒu"_s}}, {2, {u"yǐ"_s, QString()}}, {3, {u"bǐng"_s, QString()}}};
    for (const std::size_t k : {1, 2, 1, 3}) {
        SCOPED_TRACE(buttons[k]->text().toStdString());
        QTest::mouseMove(buttons[k], buttons[k]->rect().center());
        EXPECT_EQ(page.desc1->toPlainText(), described.at(k).first);
        EXPECT_EQ(page.desc2->toPlainText(), described.at(k).second);
    }
}

TEST(DecisionPage, AnEvenNumberOfColumnsKeepsEveryNameBesideItsLink) {
    const auto wizard = openOn({namesStartingWith(u'甲', 12)});
    DecisionPage& page = *wizard->decisionPage;
    // Below 200 pixels no column would be left: the names then stand one per row.
    for (const auto& [width, columns] :
         std::map<int, int>{{650, 6}, {750, 6}, {800, 8}, {200, 2}, {199, 2}, {120, 2}}) {
        SCOPED_TRACE(width);
        setAreaWidth(*page.scrolledChoices, width);
        ASSERT_EQ(page.scrolledChoices->width(), width);
        EXPECT_EQ(page.scrolledChoices->grid().columns(), columns);
        const QLayout& grid = *page.choices->layout();
        for (int item = 0; item < grid.count(); item += 2) {
            const QRect name = grid.itemAt(item)->widget()->geometry();
            const QRect link = grid.itemAt(item + 1)->widget()->geometry();
            EXPECT_FALSE(name.isEmpty());
            EXPECT_LT(name.right(), link.left());
            EXPECT_NEAR(name.center().y(), link.center().y(), 1);
            EXPECT_EQ(name.left(), grid.itemAt(item % columns)->widget()->x())
                << "a name in column " << item % columns;
        }
    }
}

#include "DecisionPageTest.moc"
