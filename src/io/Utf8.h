#pragma once

#include <string>
#include <string_view>

/// Conversions between the model's 16-bit text and UTF-8 bytes.
namespace onymix::detail {

/// Standard UTF-8; surrogate pairs become one four-byte sequence, a lone surrogate becomes '?'.
std::string toUtf8(std::u16string_view text);

/// Decodes UTF-8; every malformed or truncated sequence becomes U+FFFD and decoding goes on.
std::u16string fromUtf8(std::string_view bytes);

} // namespace onymix::detail
