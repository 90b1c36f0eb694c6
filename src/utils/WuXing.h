#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace onymix::utils {

/// The five elements. The ordinal is what streams, bit sets and tables store; the Hanzi is what
/// the character database files and the element text store.
class WuXing {
public:
    enum Value : int { Gold, Wood, Water, Fire, Earth };

    constexpr WuXing(Value value) : m_value(value) {}
    constexpr operator Value() const { return m_value; }

    constexpr int ordinal() const { return m_value; }
    std::string_view name() const;

    /// The element whose Hanzi is the whole of text; none for any other text and for none.
    static std::optional<WuXing> fromHanzi(std::optional<std::u16string_view> text);
    /// The one-character Hanzi of the element; "" for none.
    static std::u16string toHanzi(std::optional<WuXing> element);
    /// The element of that ordinal; none outside 0 to 4.
    static std::optional<WuXing> valueOf(int ordinal);
    /// The element of that constant name ("Gold" ...); throws std::invalid_argument otherwise.
    static WuXing valueOf(std::string_view name);
    /// A new array of the five elements in ordinal order.
    static std::vector<WuXing> values();

private:
    Value m_value;
};

} // namespace onymix::utils
