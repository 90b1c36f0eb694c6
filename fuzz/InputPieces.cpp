#include "InputPieces.h"

#include "GzipWriter.h"

#include <algorithm>

namespace onymix::fuzz {

std::vector<std::vector<std::uint8_t>> splitPieces(std::span<const std::uint8_t> input, std::size_t count) {
    std::vector<std::vector<std::uint8_t>> pieces;
    while (pieces.size() + 1 < count) {
        const auto end = std::find(input.begin(), input.end(), pieceSeparator);
        pieces.emplace_back(input.begin(), end);
        input = input.subspan(end == input.end() ? input.size()
                                                 : static_cast<std::size_t>(end - input.begin()) + 1);
    }
    pieces.emplace_back(input.begin(), input.end());
    return pieces;
}

void writeScrambledTables(std::span<const std::uint8_t> input,
                          std::initializer_list<std::string_view> fileNames) {
    const auto pieces = splitPieces(input, fileNames.size());
    auto piece = pieces.begin();
    for (const std::string_view fileName : fileNames)
        test::writeScrambledTable(fileName, *piece++);
}

std::vector<std::uint8_t> joinPieces(std::initializer_list<std::vector<std::uint8_t>> pieces) {
    std::vector<std::uint8_t> input;
    for (const auto& piece : pieces) {
        if (&piece != pieces.begin())
            input.push_back(pieceSeparator);
        input.insert(input.end(), piece.begin(), piece.end());
    }
    return input;
}

} // namespace onymix::fuzz
