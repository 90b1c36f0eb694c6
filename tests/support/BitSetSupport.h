#pragma once

#include "model/BitSet.h"

#include <initializer_list>
#include <ostream>

namespace onymix::detail {

/// A bit set of that size with exactly the listed bits set.
inline BitSet bits(std::size_t size, std::initializer_list<std::size_t> set) {
    BitSet result(size);
    for (std::size_t i : set)
        result.set(i);
    return result;
}

/// Shows a bit set in test failures as its size and set bits, e.g. "4{1,3}".
inline void PrintTo(const BitSet& bits, std::ostream* out) {
    *out << bits.size() << '{';
    for (std::size_t i = bits.nextSetBit(0); i != BitSet::npos; i = bits.nextSetBit(i + 1))
        *out << (i == bits.nextSetBit(0) ? "" : ",") << i;
    *out << '}';
}

} // namespace onymix::detail
