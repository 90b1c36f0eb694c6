#pragma once

#include <cstdint>

namespace onymix::gui {

class NameWizardModel;

/// Orders characters by their frequency value for the child's gender: characters with a value first,
/// higher values first, for a boy the boys' class before the neutral and the girls' class; ties and
/// characters without a value by ascending code unit. It reads the model's values and gender at every
/// comparison, so it must only be used once the dictionary is loaded and the gender is known.
class CharFrequencyComparator {
public:
    explicit CharFrequencyComparator(const NameWizardModel& model);

    /// Negative when a comes first, positive when b does, zero only for the same character.
    std::int32_t compare(char16_t a, char16_t b) const;

    bool operator()(char16_t a, char16_t b) const { return compare(a, b) < 0; }

private:
    const NameWizardModel* m_model;
};

} // namespace onymix::gui
