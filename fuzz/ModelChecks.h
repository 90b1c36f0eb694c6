#pragma once

#include <cstdint>
#include <span>

namespace onymix::gui {
class NameWizardModel;
}

namespace onymix::fuzz {

/// Aborts, so that libFuzzer reports the input, when the model's derived state disagrees with its
/// selection: the candidate count, the per-character counts of both positions (every character of
/// the list present, none other), and the undo history's bounds.
void checkCounts(const gui::NameWizardModel& model);

/// Applies the narrowing steps that script encodes, as the pages would (each followed by one
/// recording of the state), with undo and reloads among them, and checks the counts after each.
void narrow(gui::NameWizardModel& model, std::span<const std::uint8_t> script);

} // namespace onymix::fuzz
