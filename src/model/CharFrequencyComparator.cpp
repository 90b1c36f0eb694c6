#include "model/CharFrequencyComparator.h"

#include "model/NameWizardModel.h"

namespace onymix::gui {

namespace {

constexpr std::int32_t classUnit = 100000000;

std::int32_t byCodeUnit(char16_t a, char16_t b) {
    return static_cast<std::int32_t>(a) - static_cast<std::int32_t>(b);
}

std::int32_t higherFirst(std::int32_t fa, std::int32_t fb) {
    return fa > fb ? -1 : 1;
}

/// For a boy the boys' class (1) ranks above the neutral class (2), and that above the girls' (3).
std::int32_t boyKey(std::int32_t value) {
    switch (value / classUnit) {
    case 1:
        return value + 2 * classUnit;
    case 3:
        return value - 2 * classUnit;
    default:
        return value;
    }
}

} // namespace

CharFrequencyComparator::CharFrequencyComparator(const NameWizardModel& model) : m_model(&model) {}

std::int32_t CharFrequencyComparator::compare(char16_t a, char16_t b) const {
    const auto& zipin = m_model->zipin;
    const auto va = zipin.find(a);
    const auto vb = zipin.find(b);
    if (va == zipin.end())
        return vb != zipin.end() ? 1 : byCodeUnit(a, b);
    if (vb == zipin.end())
        return -1;
    const std::int32_t fa = va->second;
    const std::int32_t fb = vb->second;
    if (fa == fb)
        return byCodeUnit(a, b);
    if (!m_model->male || fa <= classUnit || fb <= classUnit)
        return higherFirst(fa, fb);
    return higherFirst(boyKey(fa), boyKey(fb));
}

} // namespace onymix::gui
