#include "ModelChecks.h"

#include "model/NameWizardModel.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace onymix::fuzz {

namespace {

using gui::NameWizardModel;

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "model check failed: %s\n", what);
        std::abort();
    }
}

/// The counts one position's map must hold, from the selection alone.
std::map<char16_t, std::int32_t> expectedCounts(const NameWizardModel& model, bool first) {
    std::map<char16_t, std::int32_t> counts;
    for (std::size_t i = 0; i < model.names.size(); ++i) {
        const std::u16string& name = model.names[i];
        if (!first && name.size() != 2)
            continue;
        std::int32_t& count = counts[first ? name.front() : name.back()];
        if (model.selection.get(i))
            ++count;
    }
    return counts;
}

void requireCounts(const NameWizardModel::CharCounts& actual,
                   const std::map<char16_t, std::int32_t>& expected, const char* what) {
    require(actual.size() == expected.size(), what);
    for (const auto& [c, count] : actual) {
        const auto found = expected.find(c);
        require(found != expected.end() && found->second == count, what);
    }
}

enum class Step { RemoveFirst, RemoveLast, DeselectName, ChangeElement, Undo, ReloadLast, Count };

} // namespace

void checkCounts(const NameWizardModel& model) {
    require(model.selection.size() == model.names.size(), "selection size");
    require(model.props.size() == model.names.size(), "properties size");
    require(model.candidats == static_cast<std::int32_t>(model.selection.cardinality()), "candidate count");
    requireCounts(model.firstCharCounts, expectedCounts(model, true), "first-character counts");
    requireCounts(model.lastCharCounts, expectedCounts(model, false), "last-character counts");
    require(!model.selectionHistory.empty() && model.selectionHistory.size() <= 10, "undo history length");
    require(model.selectionHistory.size() == model.selectionWuxingHistory.size(), "undo histories in step");
}

void narrow(NameWizardModel& model, std::span<const std::uint8_t> script) {
    constexpr std::size_t stepLimit = 64;
    for (std::size_t at = 0; at + 1 < script.size() && at < 2 * stepLimit; at += 2) {
        const auto step = static_cast<Step>(script[at] % static_cast<int>(Step::Count));
        const std::uint8_t argument = script[at + 1];
        const std::size_t name = model.names.empty() ? 0 : argument % model.names.size();
        switch (step) {
        case Step::RemoveFirst:
            if (!model.names.empty()) {
                model.removeMatchFirst(model.names[name].front());
                model.saveChoicesInMemory();
            }
            break;
        case Step::RemoveLast:
            if (!model.names.empty()) {
                model.removeMatchLast(model.names[name].back());
                model.saveChoicesInMemory();
            }
            break;
        case Step::DeselectName:
            // The name-by-name page lowers the candidate count itself.
            if (!model.names.empty() && model.selection.get(name)) {
                model.deselect(static_cast<std::int32_t>(name));
                --model.candidats;
                model.saveChoicesInMemory();
            }
            break;
        case Step::ChangeElement:
            model.changeWuxingChoices(argument & 1, utils::WuXing::valueOf(argument / 2 % 5).value(),
                                      argument & 0x80);
            break;
        case Step::Undo: {
            const bool canUndo = model.selectionHistory.size() >= 2;
            const auto before = model.selectionHistory.size();
            model.restoreChoicesFromMemory();
            require(model.selectionHistory.size() == (canUndo ? before - 1 : before), "undo drops one step");
            require(model.selection == model.selectionHistory.back(), "undo restores the recorded selection");
            break;
        }
        case Step::ReloadLast:
            model.loadResult(model.resultHistory.back());
            break;
        case Step::Count:
            break;
        }
        checkCounts(model);
    }
}

} // namespace onymix::fuzz
