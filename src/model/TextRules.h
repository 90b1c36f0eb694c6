#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The system's rules for trimming, splitting and replacing text and for reading numbers, shared by
/// the table loaders, the generator, the tools and the checks of typed-in text.
namespace onymix::detail {

/// Removes every leading and trailing code unit at or below U+0020 (blanks and control characters),
/// and nothing else: an ideographic space (U+3000) stays.
std::u16string_view trim(std::u16string_view text);

/// The pieces between the occurrences of separator, in order, empty pieces at the start and in the
/// middle included and empty pieces at the end dropped. A text made only of separators gives no
/// piece; a text without the separator, the empty text included, gives itself as the one piece.
std::vector<std::u16string_view> split(std::u16string_view text, std::u16string_view separator);

/// text with every occurrence of from, found from left to right without overlaps, replaced by to.
std::u16string replaceAll(std::u16string_view text, std::u16string_view from, std::u16string_view to);

/// An optional minus sign followed by ASCII decimal digits, nothing around them, within the 32-bit
/// range; throws std::invalid_argument for any other text.
std::int32_t parseDecimalInt(std::u16string_view text);

} // namespace onymix::detail
