#include "DialogDriver.h"
#include "PageFixture.h"

#include "gui/ChoiceGrid.h"
#include "gui/FirstCharPage.h"
#include "gui/LastCharPage.h"
#include "gui/MessageBox.h"
#include "gui/ScrolledChoices.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

using namespace onymix::test;
using namespace onymix::detail;
using namespace Qt::StringLiterals;
using onymix::gui::CharPageBase;
using onymix::gui::NameWizard;

namespace {

constexpr std::int32_t kFire = 3;

CharPageBase& charPage(NameWizard& wizard, int index) {
    return index == 2 ? static_cast<CharPageBase&>(*wizard.firstCharPage) : *wizard.lastCharPage;
}

QColor textColour(const QCheckBox& button) {
    return button.palette().color(QPalette::WindowText);
}

/// The first characters of `firsts`, each followed by the second characters 子 and 丑.
NameGroup twoEach(std::u16string firsts, std::int32_t wuxing1 = kWater) {
    return {.strokes1 = 5,
            .wuxing1 = wuxing1,
            .first = firsts,
            .strokes2 = 6,
            .wuxing2 = kWater,
            .second = u"子丑"};
}

} // namespace

TEST(CharPage, ListsQuickCheckThenMustIncludeThenTheRestInFrequencyOrder) {
    CandidateSet set;
    // 辰 is held by no selected name: its element is not allowed.
    set.groups = {twoEach(u"子丑寅卯戊己"),
                  twoEach(u"辰", kFire),
                  {.strokes1 = 5,
                   .wuxing1 = kWater,
                   .first = u"子",
                   .strokes2 = 7,
                   .wuxing2 = kWater,
                   .second = u"寅"}};
    set.firstIncluded = u"戊己";
    writeInstallation(set, {{u"子", u"", 900},
                            {u"丑", u"", 800},
                            {u"寅", u"", 700},
                            {u"卯", u"", 600},
                            {u"戊", u"", 100},
                            {u"己", u"", 50},
                            {u"辰", u"", 999}});
    const auto wizard = openWizard();
    // The page is filled when it is shown, as by a click on its tab.
    showPage(*wizard, 2);
    CharPageBase& page = *wizard->firstCharPage;

    EXPECT_EQ(textsOf(shownButtons(*page.choices)),
              (std::vector<QString>{u"戊(2)"_s, u"己(2)"_s, u"子(3)"_s, u"丑(2)"_s, u"寅(2)"_s, u"卯(2)"_s}))
        << "without quick-check characters the must-include ones lead";

    // Typed twice, 卯 gets two buttons; 戊 stays among the must-include characters; 辰 has no names.
    page.quickCheck = QStringLiteral(" 卯丑辰戊卯 ");
    page.initChoices();
    const std::vector<QCheckBox*> buttons = shownButtons(*page.choices);
    EXPECT_EQ(textsOf(buttons), (std::vector<QString>{u"卯(2)"_s, u"丑(2)"_s, u"卯(2)"_s, u"戊(2)"_s,
                                                      u"己(2)"_s, u"子(3)"_s, u"寅(2)"_s}));
    const QColor plain = page.choices->palette().color(QPalette::WindowText);
    const std::vector<QColor> expected = {plain, plain, plain, wizard->importantColor, wizard->importantColor,
                                          plain, plain};
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        EXPECT_EQ(textColour(*buttons[k]), expected[k]) << buttons[k]->text().toStdString();
        EXPECT_TRUE(buttons[k]->isChecked());
        EXPECT_EQ(buttons[k]->font(), wizard->largeFont);
    }
}

TEST(CharPage, ColoursCharactersThatLeanToTheOtherGender) {
    enum class Colour { Plain, Female, Male, Important };
    struct Case {
        bool male;
        std::vector<DictionaryRecord> dictionary;
        std::map<QString, Colour> expected;
    };
    // 丙 is a quick-check character and 丁 a must-include one: the frequency colours are for the rest.
    const Case cases[] = {
        {true,
         {{u"甲", u"", 300000000}, {u"乙", u"", 299999999}, {u"丙", u"", 300000000}, {u"丁", u"", 300000000}},
         {{u"甲"_s, Colour::Female},
          {u"乙"_s, Colour::Plain},
          {u"丙"_s, Colour::Plain},
          {u"丁"_s, Colour::Important},
          {u"戊"_s, Colour::Plain},
          {u"己"_s, Colour::Plain},
          {u"庚"_s, Colour::Plain}}},
        {false,
         {{u"甲", u"", 100000000},
          {u"乙", u"", 199999999},
          {u"己", u"", 200000000},
          {u"庚", u"", 99999999},
          {u"丙", u"", 100000000},
          {u"丁", u"", 100000000}},
         {{u"甲"_s, Colour::Male},
          {u"乙"_s, Colour::Male},
          {u"己"_s, Colour::Plain},
          {u"庚"_s, Colour::Plain},
          {u"丙"_s, Colour::Plain},
          {u"丁"_s, Colour::Important},
          {u"戊"_s, Colour::Plain}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.male ? "boy" : "girl");
        CandidateSet set;
        set.male = c.male;
        set.groups = {twoEach(u"甲乙丙丁戊己庚")};
        set.firstIncluded = u"丁";
        writeInstallation(set, c.dictionary);
        const auto wizard = openWizard();
        CharPageBase& page = *wizard->firstCharPage;
        page.quickCheck = QStringLiteral("丙");
        page.initChoices();
        const QColor plain = page.choices->palette().color(QPalette::WindowText);
        const std::map<Colour, QColor> colours = {{Colour::Plain, plain},
                                                  {Colour::Female, wizard->femaleColor},
                                                  {Colour::Male, wizard->maleColor},
                                                  {Colour::Important, wizard->importantColor}};
        for (const QCheckBox* button : shownButtons(*page.choices)) {
            const auto expected = c.expected.find(button->text().left(1));
            ASSERT_NE(expected, c.expected.end()) << button->text().toStdString();
            EXPECT_EQ(textColour(*button), colours.at(expected->second)) << button->text().toStdString();
        }
    }
}

TEST(CharPage, QuickCheckReportsTheCharactersNoCandidateHolds) {
    const QString advice = QStringLiteral(
        "\"\n您可以尝试恢复出厂版本，增加可用五行，在五行高分的名字中查找；或者定制时在必选字中增加这些字。");
    struct Case {
        const char* name;
        QString before;
        std::optional<QString> typed; // none: the dialog is cancelled
        std::optional<QString> missing;
        QString after;
    };
    const Case cases[] = {
        {"ASCII space", {}, QStringLiteral("张 李"), QStringLiteral("李"), QStringLiteral("张")},
        {"ideographic space",
         {},
         QStringLiteral("张\u3000李"),
         QStringLiteral("\u3000李"),
         QStringLiteral("张")},
        {"all occur", {}, QStringLiteral("王张"), std::nullopt, QStringLiteral("王张")},
        {"cleared", QStringLiteral("张"), QString(), std::nullopt, QString()},
        {"cancelled", QStringLiteral("张"), std::nullopt, std::nullopt, QStringLiteral("张")},
    };
    CandidateSet set;
    set.groups = {twoEach(u"王张")};
    writeInstallation(set, {{u"王", u"", 900}, {u"张", u"", 800}});
    const auto wizard = openWizard();
    CharPageBase& page = *wizard->firstCharPage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.quickCheck = c.before;
        page.initChoices();
        onNextDialog([&c](QDialog& dialog) {
            auto& field = child<QLineEdit>(dialog, QStringLiteral("text"));
            EXPECT_EQ(field.text(), c.before);
            if (!c.typed)
                return end(dialog, Ending::Cancel, field);
            field.setText(*c.typed);
            end(dialog, Ending::Ok, field);
        });
        if (c.missing)
            MessageBox::setNextAnswer(QMessageBox::Ok);
        page.buttonQuickCheck->click();

        const std::vector<MessageBox::Question> asked = MessageBox::takeAnswered();
        ASSERT_EQ(asked.size(), c.missing ? 1U : 0U);
        if (c.missing) {
            EXPECT_EQ(asked[0].icon, QMessageBox::Information);
            EXPECT_EQ(asked[0].buttons, QMessageBox::Ok);
            EXPECT_EQ(asked[0].text,
                      QStringLiteral("当前候选名中没有包含以下速查字:\n\"") + *c.missing + advice);
        }
        EXPECT_EQ(page.quickCheck, c.after);
        EXPECT_EQ(textsOf(shownButtons(*page.choices)).front(),
                  c.after.isEmpty() ? u"王(2)"_s : c.after.left(1) + u"(2)"_s);
    }
}

TEST(CharPage, ApplyingRemovesTheUntickedCharactersAsOneUndoStep) {
    for (const int index : {2, 3}) {
        SCOPED_TRACE(index);
        CandidateSet set;
        set.groups = {{.strokes1 = 5,
                       .wuxing1 = kWater,
                       .first = u"甲乙丙丁",
                       .strokes2 = 6,
                       .wuxing2 = kWater,
                       .second = u"子丑寅卯"}};
        writeInstallation(set);
        const auto wizard = openWizard();
        showPage(*wizard, index);
        CharPageBase& page = charPage(*wizard, index);
        const auto& model = *wizard->model;
        const std::size_t steps = model.selectionHistory.size();

        // Ticking all again after "全不选" leaves nothing to apply.
        page.buttonSelectNone->click();
        page.buttonSelectAll->click();
        page.buttonExecute->click();
        EXPECT_EQ(model.selectionHistory.size(), steps);
        EXPECT_EQ(model.candidats, 16);
        EXPECT_FALSE(model.needSave);

        std::vector<QCheckBox*> buttons = shownButtons(*page.choices);
        ASSERT_EQ(buttons.size(), 4U);
        const QChar kept = buttons[3]->text().front();
        for (int k = 0; k < 3; ++k)
            buttons[k]->setChecked(false);
        page.buttonExecute->click();

        EXPECT_EQ(model.selectionHistory.size(), steps + 1);
        EXPECT_EQ(model.candidats, 4);
        const std::size_t position = index == 2 ? 0 : 1;
        for (std::size_t i = 0; i < model.names.size(); ++i)
            EXPECT_EQ(model.selection.get(i), model.names[i][position] == kept.unicode());
        EXPECT_EQ(textsOf(shownButtons(*page.choices)), std::vector<QString>{kept + u"(4)"_s});
        EXPECT_TRUE(shownButtons(*page.choices).front()->isChecked());
        EXPECT_EQ(wizard->labelCandidates->text(), QStringLiteral("候选名:4"));
    }
}

TEST(CharPage, WithNoSelectedNamesTheAreaIsEmptyAndApplyingChangesNothing) {
    CandidateSet set;
    set.groups = {twoEach(u"甲乙", kFire)};
    writeInstallation(set);
    const auto wizard = openWizard();
    showPage(*wizard, 2);
    CharPageBase& page = *wizard->firstCharPage;
    EXPECT_TRUE(shownButtons(*page.choices).empty());
    page.buttonExecute->click();
    EXPECT_EQ(wizard->model->selectionHistory.size(), 1U);
    EXPECT_TRUE(page.isLeaveOk());
}

TEST(CharPage, ShowsTheDescriptionOfTheCharacterUnderTheMouse) {
    CandidateSet set;
    set.groups = {twoEach(u"甲乙")};
    writeInstallation(set, {{u"甲", u"jiǎ 天干第一位", 900}});
    const auto wizard = openWizard();
    showPage(*wizard, 2);
    CharPageBase& page = *wizard->firstCharPage;
    EXPECT_EQ(page.description->toPlainText(), QStringLiteral("移动鼠标至相应的字上看释义"));
    const std::vector<QCheckBox*> buttons = shownButtons(*page.choices);
    ASSERT_EQ(textsOf(buttons), (std::vector<QString>{u"甲(2)"_s, u"乙(2)"_s}));

    QTest::mouseMove(buttons[0], buttons[0]->rect().center());
    EXPECT_EQ(page.description->toPlainText(), QStringLiteral("jiǎ 天干第一位"));
    QTest::mouseMove(buttons[1], buttons[1]->rect().center());
    EXPECT_EQ(page.description->toPlainText(), QString()) << "乙 has no entry in the dictionary";
}

TEST(CharPage, OneColumnPerHundredPixelsAndNoButtonPlacedBelowThat) {
    CandidateSet set;
    set.groups = {twoEach(u"甲乙丙丁戊")};
    writeInstallation(set);
    const auto wizard = openWizard();
    showPage(*wizard, 2);
    CharPageBase& page = *wizard->firstCharPage;
    for (const auto& [width, columns] : std::map<int, int>{{250, 2}, {199, 1}, {100, 1}, {99, 0}}) {
        SCOPED_TRACE(width);
        setAreaWidth(*page.scrolledChoices, width);
        ASSERT_EQ(page.scrolledChoices->width(), width);
        EXPECT_EQ(page.scrolledChoices->grid().columns(), columns);
        std::set<int> lefts;
        for (const QCheckBox* button : shownButtons(*page.choices)) {
            EXPECT_EQ(button->geometry().isEmpty(), columns == 0);
            lefts.insert(button->x());
        }
        EXPECT_EQ(lefts.size(), static_cast<std::size_t>(std::max(columns, 1)))
            << "no column places every button at the same empty spot";
    }
}
