#pragma once

#include "model/ChainedTable.h"

namespace onymix::detail {

/// A set with the bucket layout, growth and iteration order of ChainedTable.
template <std::unsigned_integral K> class ChainedSet {
    struct Nothing {};
    using Table = ChainedTable<K, Nothing>;

public:
    /// Walks the keys in the table's order.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = K;
        using difference_type = std::ptrdiff_t;
        using pointer = const K*;
        using reference = const K&;

        const_iterator() = default;
        explicit const_iterator(typename Table::const_iterator at) : m_at(at) {}

        reference operator*() const { return m_at->key; }
        pointer operator->() const { return &m_at->key; }
        const_iterator& operator++() {
            ++m_at;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        typename Table::const_iterator m_at;
    };

    /// Adds key unless it is present; returns whether it was new.
    bool add(K key) { return m_table.put(key, Nothing{}); }
    bool contains(K key) const { return m_table.contains(key); }
    bool remove(K key) { return m_table.erase(key); }

    std::size_t size() const { return m_table.size(); }
    bool empty() const { return m_table.empty(); }
    std::size_t bucketCount() const { return m_table.bucketCount(); }

    const_iterator begin() const { return const_iterator(m_table.begin()); }
    const_iterator end() const { return const_iterator(m_table.end()); }

private:
    Table m_table;
};

} // namespace onymix::detail
