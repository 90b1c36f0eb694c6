// Narrowing the candidate list: the selection, the allowed elements, the per-character counts and
// the undo history of NameWizardModel.
#include "model/NameWizardModel.h"

namespace onymix::gui {

namespace {

constexpr std::size_t historyLimit = 10;
constexpr std::size_t secondPosition = 5;

std::size_t firstBit(utils::WuXing w) {
    return static_cast<std::size_t>(w.ordinal());
}

std::size_t secondBit(utils::WuXing w) {
    return secondPosition + static_cast<std::size_t>(w.ordinal());
}

/// A stored element outside the five is allowed in no position.
bool allows(const detail::BitSet& elements, std::optional<utils::WuXing> w, bool first) {
    return w && elements.get(first ? firstBit(*w) : secondBit(*w));
}

bool contains(const std::u16string& text, char16_t c) {
    return text.find(c) != std::u16string::npos;
}

void appendBounded(std::deque<detail::BitSet>& history, const detail::BitSet& state) {
    history.push_back(state);
    if (history.size() > historyLimit)
        history.pop_front();
}

} // namespace

void NameWizardModel::createFreshSelectionAndWuxing(utils::WuXing w) {
    selection = detail::BitSet(names.size());
    selectionWuxing = detail::BitSet(2 * secondPosition);
    selectionWuxing.set(firstBit(w));
    selectionWuxing.set(secondBit(w));
    createFreshSelection();
}

void NameWizardModel::createFreshSelection() {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ChoiceProperties& p = props[i];
        const std::u16string& name = names[i];
        const bool oneCharacter = p.strokes2 == 0;
        const bool elementsAllowed = allows(selectionWuxing, p.wuxing1, true) &&
                                     (oneCharacter || allows(selectionWuxing, p.wuxing2, false));
        const bool mustInclude = contains(firstIncluded, name[0]) ||
                                 (!oneCharacter && name.size() > 1 && contains(lastIncluded, name[1]));
        if (elementsAllowed || mustInclude)
            selection.set(i);
    }
}

void NameWizardModel::initCharCounts() {
    firstCharCounts.clear();
    lastCharCounts.clear();
    m_firstCountOf.assign(names.size(), firstCharCounts.end());
    m_lastCountOf.assign(names.size(), lastCharCounts.end());
    // Each character enters its map once; every name then points at its entries.
    for (const auto& [c, indices] : m_namesByFirst) {
        const auto entry = firstCharCounts.emplace(c, 0).first;
        for (const std::int32_t i : indices)
            m_firstCountOf[static_cast<std::size_t>(i)] = entry;
    }
    for (const auto& [c, indices] : m_namesByLast) {
        const auto entry = lastCharCounts.emplace(c, 0).first;
        for (const std::int32_t i : indices)
            m_lastCountOf[static_cast<std::size_t>(i)] = entry;
    }
    for (std::size_t i = selection.nextSetBit(0); i != detail::BitSet::npos; i = selection.nextSetBit(i + 1))
        adjustCharCounts(static_cast<std::int32_t>(i), true);
}

void NameWizardModel::select(std::int32_t i) {
    const auto index = static_cast<std::size_t>(i);
    if (selection.get(index))
        return;
    selection.set(index);
    adjustCharCounts(i, true);
}

void NameWizardModel::deselect(std::int32_t i) {
    const auto index = static_cast<std::size_t>(i);
    if (!selection.get(index))
        return;
    selection.clear(index);
    adjustCharCounts(i, false);
}

void NameWizardModel::adjustCharCounts(std::int32_t i, bool add) {
    const auto index = static_cast<std::size_t>(i);
    const std::int32_t step = add ? 1 : -1;
    // Every character of the list has an entry since the last rebuild; entries stay at 0.
    m_firstCountOf[index]->second += step;
    if (names[index].size() == 2)
        m_lastCountOf[index]->second += step;
}

void NameWizardModel::changeWuxingChoices(bool first, utils::WuXing w, bool on) {
    selectionWuxing.set(first ? firstBit(w) : secondBit(w), on);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const ChoiceProperties& p = props[i];
        const std::u16string& name = names[i];
        const auto index = static_cast<std::int32_t>(i);
        if (first) {
            if (p.wuxing1 != w)
                continue;
            if (!on) {
                if (!contains(firstIncluded, name[0]))
                    deselect(index);
            } else if (p.strokes2 == 0 || allows(selectionWuxing, p.wuxing2, false)) {
                select(index);
            }
        } else {
            if (p.strokes2 == 0 || p.wuxing2 != w)
                continue;
            if (!on) {
                if (name.size() < 2 || !contains(lastIncluded, name[1]))
                    deselect(index);
            } else if (allows(selectionWuxing, p.wuxing1, true)) {
                select(index);
            }
        }
    }
    candidats = static_cast<std::int32_t>(selection.cardinality());
    saveChoicesInMemory();
}

void NameWizardModel::removeMatchFirst(char16_t c) {
    removeSelected(m_namesByFirst, c);
}

void NameWizardModel::removeMatchLast(char16_t c) {
    removeSelected(m_namesByLast, c);
}

void NameWizardModel::removeSelected(
    const std::unordered_map<char16_t, std::vector<std::int32_t>>& namesByCharacter, char16_t c) {
    const auto found = namesByCharacter.find(c);
    if (found == namesByCharacter.end())
        return;
    for (const std::int32_t i : found->second) {
        if (selection.get(static_cast<std::size_t>(i))) {
            deselect(i);
            --candidats;
        }
    }
}

void NameWizardModel::saveChoicesInMemory() {
    appendBounded(selectionHistory, selection);
    appendBounded(selectionWuxingHistory, selectionWuxing);
    needSave = true;
}

void NameWizardModel::restoreChoicesFromMemory() {
    if (selectionHistory.size() < 2)
        return;
    selectionHistory.pop_back();
    selection = selectionHistory.back();
    selectionWuxingHistory.pop_back();
    selectionWuxing = selectionWuxingHistory.back();
    initCharCounts();
    candidats = static_cast<std::int32_t>(selection.cardinality());
}

} // namespace onymix::gui
