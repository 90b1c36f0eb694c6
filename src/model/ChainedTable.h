#pragma once

#include <concepts>
#include <cstddef>
#include <iterator>
#include <vector>

namespace onymix::detail {

/// A hash map of chained buckets whose iteration order is part of the system's behaviour: the
/// character sets and the surname map of the character database yield their characters in this
/// order, it becomes the order of the generated candidate names, and saved results record names by
/// their position in that list. So the table follows one fixed rule rather than the standard
/// library's:
/// - a new table has 11 buckets and grows when the count of keys exceeds 8;
/// - a key lives in bucket (key modulo the number of buckets);
/// - a new key goes to the front of its bucket's chain, after any growth;
/// - growing takes n buckets to 2n + 1 and the threshold to the whole part of 0.75 times that, and
///   moves the keys, buckets from the last to the first and each chain from front to back, each to
///   the front of its new chain;
/// - iteration visits the buckets from the last to the first, each chain from front to back.
template <std::unsigned_integral K, class V> class ChainedTable {
public:
    struct Entry {
        K key;
        V value;
    };

    /// Walks the entries in the table's order.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        const_iterator() = default;

        reference operator*() const { return chain()[m_remaining - 1]; }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            --m_remaining;
            settle();
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const {
            return m_bucketsLeft == other.m_bucketsLeft && m_remaining == other.m_remaining;
        }

    private:
        friend class ChainedTable;

        // Positions count down: m_bucketsLeft - 1 is the current bucket, m_remaining - 1 the
        // current index in its storage (whose back is the chain's front). Both 0 is the end.
        const_iterator(const ChainedTable& table, std::size_t bucketsLeft)
            : m_table(&table), m_bucketsLeft(bucketsLeft) {
            if (m_bucketsLeft > 0)
                m_remaining = chain().size();
            settle();
        }

        const std::vector<Entry>& chain() const { return m_table->m_buckets[m_bucketsLeft - 1]; }

        void settle() {
            while (m_remaining == 0 && m_bucketsLeft > 0) {
                --m_bucketsLeft;
                if (m_bucketsLeft > 0)
                    m_remaining = chain().size();
            }
        }

        const ChainedTable* m_table = nullptr;
        std::size_t m_bucketsLeft = 0;
        std::size_t m_remaining = 0;
    };

    ChainedTable() : m_buckets(initialBucketCount) {}

    /// Maps key to value. A key already present keeps its place and takes the new value; returns
    /// whether the key was new.
    bool put(K key, V value) {
        if (V* present = find(key)) {
            *present = std::move(value);
            return false;
        }
        if (++m_count > m_threshold)
            grow();
        m_buckets[bucketOf(key)].push_back(Entry{key, std::move(value)});
        return true;
    }

    const V* find(K key) const {
        const auto& chain = m_buckets[bucketOf(key)];
        for (const Entry& entry : chain) {
            if (entry.key == key)
                return &entry.value;
        }
        return nullptr;
    }

    V* find(K key) { return const_cast<V*>(static_cast<const ChainedTable&>(*this).find(key)); }

    bool contains(K key) const { return find(key) != nullptr; }

    /// Removes key, leaving every other key where it was; returns whether it was present.
    bool erase(K key) {
        auto& chain = m_buckets[bucketOf(key)];
        for (auto it = chain.begin(); it != chain.end(); ++it) {
            if (it->key == key) {
                chain.erase(it);
                --m_count;
                return true;
            }
        }
        return false;
    }

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    std::size_t bucketCount() const { return m_buckets.size(); }

    const_iterator begin() const { return const_iterator(*this, m_buckets.size()); }
    const_iterator end() const { return const_iterator(*this, 0); }

private:
    static constexpr std::size_t initialBucketCount = 11;

    std::size_t bucketOf(K key) const { return static_cast<std::size_t>(key) % m_buckets.size(); }

    void grow() {
        std::vector<std::vector<Entry>> old(2 * m_buckets.size() + 1);
        old.swap(m_buckets);
        m_threshold = m_buckets.size() * 3 / 4;
        for (auto bucket = old.rbegin(); bucket != old.rend(); ++bucket) {
            for (auto entry = bucket->rbegin(); entry != bucket->rend(); ++entry)
                m_buckets[bucketOf(entry->key)].push_back(std::move(*entry));
        }
    }

    // Each chain is stored back to front, so that putting a key at the chain's front is a push_back.
    std::vector<std::vector<Entry>> m_buckets;
    std::size_t m_count = 0;
    std::size_t m_threshold = 8;
};

} // namespace onymix::detail
