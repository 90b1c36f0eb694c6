#include "ModelFixtures.h"

#include "io/ByteArrayInputStream.h"
#include "model/NameWizardModelFree.h"

#include <gtest/gtest.h>

#include <memory>

using namespace onymix::gui;
using namespace onymix::test;
using onymix::utils::WuXing;

namespace {

constexpr int gold = 0, water = 2, fire = 3;

/// Names by element (first/second): AX AY BX BY water/water; A X water one-character;
/// DX fire/water; EZ water/fire; F fire one-character; GX gold/water.
CandidateSet mixedElements() {
    CandidateSet set;
    set.bazi = u"八字喜水";
    set.groups = {
        {.strokes1 = 5, .wuxing1 = water, .first = u"AB", .strokes2 = 7, .wuxing2 = water, .second = u"XY"},
        {.strokes1 = 4, .wuxing1 = water, .first = u"AX"},
        {.strokes1 = 6, .wuxing1 = fire, .first = u"D", .strokes2 = 7, .wuxing2 = water, .second = u"X"},
        {.strokes1 = 5, .wuxing1 = water, .first = u"E", .strokes2 = 3, .wuxing2 = fire, .second = u"Z"},
        {.strokes1 = 2, .wuxing1 = fire, .first = u"F"},
        {.strokes1 = 8, .wuxing1 = gold, .first = u"G", .strokes2 = 7, .wuxing2 = water, .second = u"X"},
    };
    return set;
}

class Selection : public ::testing::Test {
protected:
    void SetUp() override { writeDictionary(); }

    NameWizardModel& load(const CandidateSet& set) {
        ByteArrayInputStream in(set.bytes());
        // Without a "results" file the model starts on the fresh selection of its element.
        m_model = std::make_unique<NameWizardModelFree>(&in);
        return *m_model;
    }

    std::u16string selected() const {
        std::u16string out;
        for (std::size_t i = 0; i < m_model->names.size(); ++i) {
            if (m_model->selection.get(i))
                out += (out.empty() ? u"" : u" ") + m_model->names[i];
        }
        return out;
    }

    /// Every count equals the number of selected names with that character there, and every character
    /// of the list keeps an entry.
    void expectCountsMatchSelection() const {
        std::map<char16_t, int> first, last;
        for (std::size_t i = 0; i < m_model->names.size(); ++i) {
            const auto& name = m_model->names[i];
            first[name[0]] += m_model->selection.get(i) ? 1 : 0;
            if (name.size() == 2)
                last[name[1]] += m_model->selection.get(i) ? 1 : 0;
        }
        EXPECT_EQ((std::map<char16_t, int>(m_model->firstCharCounts.begin(), m_model->firstCharCounts.end())),
                  first);
        EXPECT_EQ((std::map<char16_t, int>(m_model->lastCharCounts.begin(), m_model->lastCharCounts.end())),
                  last);
        EXPECT_EQ(static_cast<std::size_t>(m_model->candidats), m_model->selection.cardinality());
    }

    std::unique_ptr<NameWizardModel> m_model;
};

} // namespace

TEST_F(Selection, FreshSelectionOfAGeneratedListHoldsEveryName) {
    CandidateSet set;
    set.groups = {
        {.strokes1 = 5, .wuxing1 = water, .first = u"AB", .strokes2 = 7, .wuxing2 = water, .second = u"XA"},
        {.strokes1 = 4, .wuxing1 = water, .first = u"C"},
    };
    auto& model = load(set);
    EXPECT_EQ(selected(), u"AX AA BX BA C");
    EXPECT_EQ(model.candidats, 5);
    EXPECT_EQ(model.firstCharCounts.at(u'A'), 2);
    EXPECT_EQ(model.lastCharCounts.at(u'A'), 2);
    EXPECT_EQ(model.lastCharCounts.count(u'C'), 0U);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(model.selectionWuxing.get(static_cast<std::size_t>(k)), k == water || k == 5 + water);
    expectCountsMatchSelection();
}

TEST_F(Selection, FreshSelectionKeepsMustIncludeCharacters) {
    auto set = mixedElements();
    load(set);
    EXPECT_EQ(selected(), u"AX AY BX BY A X");
    set.firstIncluded = u"D";
    set.lastIncluded = u"ZF";
    load(set);
    // F is a one-character name: the last-position rule never reaches it.
    EXPECT_EQ(selected(), u"AX AY BX BY A X DX EZ");
    expectCountsMatchSelection();
}

TEST_F(Selection, ElementChangesFollowTheirFourRules) {
    struct Step {
        bool first;
        WuXing element;
        bool on;
        std::u16string expected;
    };
    struct Case {
        const char* what;
        std::u16string firstIncluded, lastIncluded;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"forbidding the first element keeps only must-include first characters; EZ is kept by its last "
         "character alone and still goes",
         u"A",
         u"Z",
         {{true, WuXing::Water, false, u"AX AY A"}}},
        {"allowing a first element takes one-character names and names whose second element is allowed",
         u"",
         u"",
         {{true, WuXing::Fire, true, u"AX AY BX BY A X DX F"}}},
        {"forbidding the second element never touches one-character names",
         u"",
         u"Y",
         {{false, WuXing::Water, false, u"AY BY A X"}}},
        {"allowing a second element needs the first element allowed",
         u"",
         u"",
         {{false, WuXing::Fire, true, u"AX AY BX BY A X EZ"},
          {true, WuXing::Gold, true, u"AX AY BX BY A X EZ GX"}}},
        {"re-allowing after forbidding restores exactly the element's names",
         u"",
         u"",
         {{true, WuXing::Water, false, u""}, {true, WuXing::Water, true, u"AX AY BX BY A X"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto set = mixedElements();
        set.firstIncluded = c.firstIncluded;
        set.lastIncluded = c.lastIncluded;
        auto& model = load(set);
        for (const Step& step : c.steps) {
            model.changeWuxingChoices(step.first, step.element, step.on);
            EXPECT_EQ(selected(), step.expected);
            expectCountsMatchSelection();
        }
        EXPECT_EQ(model.selectionHistory.size(), c.steps.size() + 1);
        EXPECT_TRUE(model.needSave);
    }
}

TEST_F(Selection, AllowingAnElementBringsBackNamesRemovedByCharacter) {
    auto& model = load(mixedElements());
    model.removeMatchFirst(u'A');
    model.deselect(5);
    --model.candidats;
    EXPECT_EQ(selected(), u"BX BY");
    model.changeWuxingChoices(true, WuXing::Water, true);
    EXPECT_EQ(selected(), u"AX AY BX BY A X");
    expectCountsMatchSelection();
}

TEST_F(Selection, ElementChangeRecordsAStepEvenWhenNoNameChanges) {
    auto& model = load(mixedElements());
    const auto before = model.selection;
    model.changeWuxingChoices(false, WuXing::Earth, true);
    EXPECT_EQ(model.selection, before);
    EXPECT_EQ(model.selectionHistory.size(), 2U);
    EXPECT_EQ(model.selectionWuxingHistory.size(), 2U);
    EXPECT_TRUE(model.needSave);
}

TEST_F(Selection, RemovalByLastCharacterSkipsOneCharacterNames) {
    auto& model = load(mixedElements());
    model.removeMatchLast(u'X');
    EXPECT_EQ(selected(), u"AY BY A X");
    EXPECT_EQ(model.candidats, 4);
    EXPECT_EQ(model.lastCharCounts.at(u'X'), 0);
    EXPECT_EQ(model.firstCharCounts.at(u'X'), 1);
    expectCountsMatchSelection();
    // Removals are recorded by their caller, not by themselves.
    EXPECT_EQ(model.selectionHistory.size(), 1U);
    EXPECT_FALSE(model.needSave);
}

TEST_F(Selection, RemovingEveryFirstCharacterLeavesZeroCountsInPlace) {
    auto& model = load(mixedElements());
    for (const auto& [c, count] : NameWizardModel::CharCounts(model.firstCharCounts))
        model.removeMatchFirst(c);
    EXPECT_EQ(model.candidats, 0);
    EXPECT_EQ(model.firstCharCounts.size(), 7U);
    EXPECT_EQ(model.lastCharCounts.size(), 3U);
    for (const auto& [c, count] : model.firstCharCounts)
        EXPECT_EQ(count, 0);
    for (const auto& [c, count] : model.lastCharCounts)
        EXPECT_EQ(count, 0);
    model.removeMatchFirst(u'A');
    model.removeMatchLast(u'X');
    EXPECT_EQ(model.candidats, 0);
}

TEST_F(Selection, SelectAndDeselectChangeOnlyTheNameAndItsCounts) {
    auto& model = load(mixedElements());
    model.deselect(0);
    model.deselect(0);
    EXPECT_EQ(model.firstCharCounts.at(u'A'), 2);
    EXPECT_EQ(model.candidats, 6);
    EXPECT_FALSE(model.needSave);
    EXPECT_EQ(model.selectionHistory.size(), 1U);
}

TEST_F(Selection, HistoryKeepsTenIndependentStates) {
    auto& model = load(mixedElements());
    std::vector<onymix::detail::BitSet> states{model.selection};
    for (int step = 0; step < 12; ++step) {
        model.deselect(step % 6);
        model.selection.set(static_cast<std::size_t>((step + 3) % 6));
        model.saveChoicesInMemory();
        states.push_back(model.selection);
    }
    EXPECT_EQ(model.selectionHistory.size(), 10U);
    EXPECT_EQ(model.selectionWuxingHistory.size(), 10U);
    // Changing the current state never changes a recorded one.
    model.selection.set(8);
    EXPECT_EQ(model.selectionHistory.back(), states.back());

    for (int undo = 1; undo <= 9; ++undo) {
        model.restoreChoicesFromMemory();
        EXPECT_EQ(model.selection, states[states.size() - 1 - static_cast<std::size_t>(undo)]);
        expectCountsMatchSelection();
    }
    const auto oldest = model.selection;
    model.restoreChoicesFromMemory();
    EXPECT_EQ(model.selection, oldest);
    EXPECT_EQ(model.selectionHistory.size(), 1U);
    // Undo works on copies: the remaining entry is untouched by later changes.
    model.deselect(3);
    EXPECT_EQ(model.selectionHistory.front(), oldest);
}

TEST_F(Selection, UndoRightAfterALoadDoesNothing) {
    auto& model = load(mixedElements());
    const auto before = model.selection;
    model.restoreChoicesFromMemory();
    EXPECT_EQ(model.selection, before);
    EXPECT_EQ(model.selectionHistory.size(), 1U);
    EXPECT_FALSE(model.needSave);
}

TEST_F(Selection, UndoRestoresElementsAndCountsButKeepsTheUnsavedFlag) {
    auto& model = load(mixedElements());
    const auto loadedElements = model.selectionWuxing;
    model.changeWuxingChoices(true, WuXing::Fire, true);
    EXPECT_NE(model.selectionWuxing, loadedElements);
    model.restoreChoicesFromMemory();
    EXPECT_EQ(model.selectionWuxing, loadedElements);
    EXPECT_EQ(selected(), u"AX AY BX BY A X");
    expectCountsMatchSelection();
    EXPECT_TRUE(model.needSave);
}
