#include "utils/WuXing.h"

#include <array>
#include <stdexcept>

namespace onymix::utils {

namespace {

constexpr std::array<std::u16string_view, 5> hanzi{u"金", u"木", u"水", u"火", u"土"};
constexpr std::array<std::string_view, 5> names{"Gold", "Wood", "Water", "Fire", "Earth"};

} // namespace

std::string_view WuXing::name() const {
    return names[static_cast<std::size_t>(m_value)];
}

std::optional<WuXing> WuXing::fromHanzi(std::optional<std::u16string_view> text) {
    if (!text)
        return std::nullopt;
    for (const WuXing element : values()) {
        if (hanzi[static_cast<std::size_t>(element.ordinal())] == *text)
            return element;
    }
    return std::nullopt;
}

std::u16string WuXing::toHanzi(std::optional<WuXing> element) {
    return element ? std::u16string(hanzi[static_cast<std::size_t>(element->ordinal())]) : std::u16string();
}

std::optional<WuXing> WuXing::valueOf(int ordinal) {
    for (const WuXing element : values()) {
        if (element.ordinal() == ordinal)
            return element;
    }
    return std::nullopt;
}

WuXing WuXing::valueOf(std::string_view name) {
    for (const WuXing element : values()) {
        if (element.name() == name)
            return element;
    }
    throw std::invalid_argument("No element named " + std::string(name));
}

std::vector<WuXing> WuXing::values() {
    return {Gold, Wood, Water, Fire, Earth};
}

} // namespace onymix::utils
