#include "InputSegments.h"

#include "GzipWriter.h"

#include <algorithm>

namespace onymix::fuzz {

std::vector<std::vector<std::uint8_t>> splitSegments(std::span<const std::uint8_t> input, std::size_t count) {
    std::vector<std::vector<std::uint8_t>> segments;
    while (segments.size() + 1 < count) {
        const auto end = std::find(input.begin(), input.end(), segmentSeparator);
        segments.emplace_back(input.begin(), end);
        input = input.subspan(end == input.end() ? input.size()
                                                 : static_cast<std::size_t>(end - input.begin()) + 1);
    }
    segments.emplace_back(input.begin(), input.end());
    return segments;
}

void writeScrambledTables(std::span<const std::uint8_t> input,
                          std::initializer_list<std::string_view> fileNames) {
    const auto segments = splitSegments(input, fileNames.size());
    auto segment = segments.begin();
    for (const std::string_view fileName : fileNames)
        test::writeScrambledTable(fileName, *segment++);
}

std::vector<std::uint8_t> joinSegments(std::initializer_list<std::vector<std::uint8_t>> segments) {
    std::vector<std::uint8_t> input;
    for (const auto& segment : segments) {
        if (&segment != segments.begin())
            input.push_back(segmentSeparator);
        input.insert(input.end(), segment.begin(), segment.end());
    }
    return input;
}

} // namespace onymix::fuzz
