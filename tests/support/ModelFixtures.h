#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace onymix::test {

/// One name group of a candidate-set stream. The counts default to the list lengths; set them to
/// write a damaged group.
struct NameGroup {
    std::int32_t strokes1 = 0;
    std::int32_t wuxing1 = 0;
    std::u16string first{};
    std::int32_t strokes2 = 0;
    std::int32_t wuxing2 = 0;
    std::u16string second{};
    std::optional<std::int32_t> firstCount{};
    std::optional<std::int32_t> secondCount{};
};

/// The items of a candidate-set stream, written with the project's own typed writer.
struct CandidateSet {
    std::u16string version = u"3.3";
    std::int32_t productType = 5;
    std::u16string serial = u"eskar";
    char16_t xing = u'王';
    std::int32_t year = 2010, month = 3, day = 5, hour = 8, minute = 7;
    std::u16string address{};
    std::u16string bazi = u"八字喜水";
    bool male = true;
    std::vector<NameGroup> groups{};
    std::optional<std::int32_t> groupCount{};
    std::u16string baziPage = u"<p>八字可用水</p>";
    std::u16string quickPage = u"<p>快速入门</p>";
    std::u16string firstIncluded{};
    std::u16string lastIncluded{};

    std::vector<std::uint8_t> bytes() const;
};

struct DictionaryRecord {
    std::u16string character{};
    std::u16string description{};
    std::int32_t frequency = 0;
};

/// The plain (not yet compressed) bytes of dictionary records.
std::vector<std::uint8_t> dictionaryBytes(const std::vector<DictionaryRecord>& records);

/// Writes "h.db3" in the working directory from the records.
void writeDictionary(const std::vector<DictionaryRecord>& records = {});

} // namespace onymix::test
