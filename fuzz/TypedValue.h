#pragma once

namespace onymix::fuzz {

/// The type byte before each value of a typed-reader input.
enum class TypedValue { String, Int, Char, Boolean, Byte };
constexpr int typedValueCount = 5;

} // namespace onymix::fuzz
