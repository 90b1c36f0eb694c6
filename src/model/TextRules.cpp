#include "model/TextRules.h"

#include "io/Utf8.h"

#include <limits>
#include <stdexcept>

namespace onymix::detail {

std::u16string_view trim(std::u16string_view text) {
    auto isBlank = [](char16_t c) { return c <= u' '; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::u16string_view> split(std::u16string_view text, std::u16string_view separator) {
    if (text.empty() || separator.empty())
        return {text};
    std::vector<std::u16string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::u16string_view::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    while (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

std::u16string replaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to) {
    std::u16string result;
    for (std::size_t start = 0;;) {
        const std::size_t at = from.empty() ? std::u16string_view::npos : text.find(from, start);
        if (at == std::u16string_view::npos) {
            result += text.substr(start);
            return result;
        }
        result += text.substr(start, at - start);
        result += to;
        start = at + from.size();
    }
}

std::int32_t parseDecimalInt(std::u16string_view text) {
    auto fail = [text]() -> std::int32_t {
        throw std::invalid_argument("not a decimal integer: \"" + toUtf8(text) + "\"");
    };
    const bool negative = !text.empty() && text.front() == u'-';
    const std::u16string_view digits = negative ? text.substr(1) : text;
    if (digits.empty())
        return fail();
    // Accumulated on the negative side, which holds the one value more.
    std::int64_t value = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return fail();
        value = value * 10 - (c - u'0');
        if (value < std::numeric_limits<std::int32_t>::min())
            return fail();
    }
    if (!negative && value == std::numeric_limits<std::int32_t>::min())
        return fail();
    return static_cast<std::int32_t>(negative ? value : -value);
}

} // namespace onymix::detail
