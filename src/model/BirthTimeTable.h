#pragma once

#include "io/InputStream.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace onymix::detail {

/// The element codes of the birth-time table by birth-time key. The keys are dense (a block of 4608 a
/// year from 1 January 1940 on), so the codes stand in an array indexed by key, each marked present
/// or absent: it answers as a map from key to code would, and fills from the file many times faster.
class BirthTimeTable {
public:
    /// The birth years the partner editions accept. The data builder keeps its own copy
    /// (data/build/lib/bazi.mjs), which its tests compare with these.
    static constexpr int firstYear = 1940;
    static constexpr int lastYear = 2100;
    /// Keys per year: 12 months of 32 days of 12 periods.
    static constexpr std::int32_t keysPerYear = 4608;
    /// Keys are held from 0 to below this limit: every key of a date from 1 January of firstYear to
    /// the end of the year after lastYear, whose first period a birth at 23:00 on 31 December of
    /// lastYear looks up.
    static constexpr std::int32_t keyLimit = keysPerYear * (lastYear - firstYear + 2);

    /// The code stored under key, or none.
    std::optional<std::int8_t> find(std::int32_t key) const;
    /// Stores code under key, replacing an earlier code. A key outside 0 to keyLimit - 1 is dropped:
    /// no accepted birth time looks it up, so to the program it stays absent as it would in a map, and
    /// a damaged file cannot make the table grow without bound.
    void assign(std::int32_t key, std::int8_t code);
    /// The number of keys that hold a code.
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    /// Adds the records of in up to the end of its data, read in blocks: each a 32-bit big-endian key
    /// and an 8-bit code, later records replacing earlier ones. A record cut short by the end of the
    /// data is dropped. An exception of in passes on; the records before it stay.
    void load(gui::InputStream& in);

private:
    /// Empty until the first code is stored, then keyLimit long.
    std::vector<std::optional<std::int8_t>> m_codes;
    std::size_t m_size = 0;
};

} // namespace onymix::detail
