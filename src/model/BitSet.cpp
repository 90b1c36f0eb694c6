#include "model/BitSet.h"

#include <bit>
#include <stdexcept>

namespace onymix::detail {

BitSet::BitSet(std::size_t size) : m_words((size + 63) / 64), m_size(size) {}

bool BitSet::get(std::size_t index) const {
    if (index >= m_size)
        throw std::out_of_range("bit index out of range");
    return (m_words[index / 64] >> (index % 64) & 1U) != 0;
}

void BitSet::set(std::size_t index, bool value) {
    if (index >= m_size)
        throw std::out_of_range("bit index out of range");
    const std::uint64_t mask = std::uint64_t{1} << (index % 64);
    if (value)
        m_words[index / 64] |= mask;
    else
        m_words[index / 64] &= ~mask;
}

std::size_t BitSet::cardinality() const {
    std::size_t count = 0;
    for (const std::uint64_t word : m_words)
        count += static_cast<std::size_t>(std::popcount(word));
    return count;
}

std::size_t BitSet::nextSetBit(std::size_t from) const {
    if (from >= m_size)
        return npos;
    std::size_t wordIndex = from / 64;
    std::uint64_t word = m_words[wordIndex] & (~std::uint64_t{0} << (from % 64));
    while (word == 0) {
        if (++wordIndex == m_words.size())
            return npos;
        word = m_words[wordIndex];
    }
    return wordIndex * 64 + static_cast<std::size_t>(std::countr_zero(word));
}

} // namespace onymix::detail
