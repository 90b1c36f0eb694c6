#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace onymix::detail {

/// A fixed-size set of bits, numbered from 0. Copies are independent.
class BitSet {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    BitSet() = default;
    explicit BitSet(std::size_t size);

    std::size_t size() const { return m_size; }
    bool get(std::size_t index) const;
    void set(std::size_t index, bool value = true);
    void clear(std::size_t index) { set(index, false); }
    /// Number of set bits.
    std::size_t cardinality() const;
    /// The first set bit at or after from, or npos.
    std::size_t nextSetBit(std::size_t from) const;

    bool operator==(const BitSet&) const = default;

private:
    std::vector<std::uint64_t> m_words;
    std::size_t m_size = 0;
};

} // namespace onymix::detail
