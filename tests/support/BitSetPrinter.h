#pragma once

#include "model/BitSet.h"

#include <ostream>

namespace onymix::detail {

/// Shows a bit set in test failures as its size and set bits, e.g. "4{1,3}".
inline void PrintTo(const BitSet& bits, std::ostream* out) {
    *out << bits.size() << '{';
    for (std::size_t i = bits.nextSetBit(0); i != BitSet::npos; i = bits.nextSetBit(i + 1))
        *out << (i == bits.nextSetBit(0) ? "" : ",") << i;
    *out << '}';
}

} // namespace onymix::detail
