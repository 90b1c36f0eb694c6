#include "tools/CharacterCuration.h"

#include "io/DataInputStream.h"
#include "io/ErrorReport.h"
#include "io/FileInputStream.h"
#include "io/IOException.h"
#include "io/Utf8.h"
#include "model/TextRules.h"
#include "io/FileReplacement.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>

namespace onymix::detail {

namespace {

constexpr std::u16string_view partSeparator = u"其它字义\n";
constexpr char16_t markerOpening = u'（';
constexpr char16_t firstBopomofo = u'\u3105';
constexpr char16_t lastBopomofo = u'\u3129';

/// The position after the first line feed at or after `from`, or 0 when none follows: a part without
/// a line break is shown from its start.
std::size_t afterLineFeed(std::u16string_view part, std::size_t from) {
    const std::size_t lineFeed = part.find(u'\n', from);
    return lineFeed == std::u16string_view::npos ? 0 : lineFeed + 1;
}

/// Half of a character beyond 16 bits.
bool isSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

std::u16string decimal(std::int32_t number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

} // namespace

std::u16string CharacterCuration::formatDesc(std::u16string_view part) {
    // A line feed at index 0 does not end the first line.
    std::size_t p = afterLineFeed(part, 1);
    std::optional<char16_t> marker;
    if (p < part.size() && part[p] == markerOpening) {
        if (p + 1 < part.size())
            marker = part[p + 1];
        p = afterLineFeed(part, p);
    }
    const auto rest = part.substr(p);
    const auto letter =
        std::ranges::find_if(rest, [](char16_t c) { return c >= firstBopomofo && c <= lastBopomofo; });
    std::u16string result(rest.begin(), letter);
    if (letter == rest.end())
        return result;
    if (marker)
        result.append(u"(").append(1, *marker).append(u")");
    const std::size_t lineFeed = part.find(u'\n', p + static_cast<std::size_t>(letter - rest.begin()));
    if (lineFeed != std::u16string_view::npos)
        result.append(part.substr(lineFeed));
    return result;
}

std::u16string CharacterCuration::describe(std::u16string_view character, std::u16string_view description) {
    std::u16string value;
    for (const std::u16string_view part : split(description, partSeparator))
        value.append(character).append(u":").append(formatDesc(part));
    return value;
}

void CharacterCuration::initZidian() {
    m_total = 0;
    try {
        gui::FileInputStream file{std::filesystem::path(ZIDIAN_FILE)};
        gui::DataInputStream in(file);
        for (;;) {
            const std::u16string character = in.readUTF();
            const std::u16string description = in.readUTF();
            // A record without a character has no key: it ends the dictionary like a damaged one.
            if (character.empty())
                break;
            if (isSurrogate(character.front()))
                continue;
            const auto [entry, isNew] =
                m_zidian.insert_or_assign(character.front(), describe(character, description));
            if (isNew)
                m_all.push_back(character.front());
            ++m_total;
        }
    } catch (const gui::IOException&) {
        // A missing file, its end, a record cut short or a malformed string: what was read stays.
    }
}

void CharacterCuration::loadLastResult() {
    m_bads = 0;
    std::string bytes;
    try {
        gui::FileInputStream file{std::filesystem::path(BAD_FILE)};
        std::array<std::uint8_t, 4096> block{};
        for (std::ptrdiff_t n = file.read(block); n >= 0; n = file.read(block))
            bytes.append(block.begin(), block.begin() + n);
    } catch (const gui::IOException&) {
        // A missing file reads as empty; a read failure keeps the bytes read before it.
    }
    const std::u16string characters = fromUtf8(bytes);
    // Decoding gives surrogates only as whole pairs.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        ++m_bads;
        if (isSurrogate(characters[i])) {
            const std::u16string_view pair(characters.data() + i++, 2);
            if (m_beyond.find(pair) == std::u16string::npos)
                m_beyond.append(pair);
        } else if (!isEliminated(characters[i])) {
            eliminate(characters[i]);
        }
    }
    m_current = 0;
}

void CharacterCuration::saveResult() const {
    replaceFile(BAD_FILE, toUtf8(std::u16string(m_bad.begin(), m_bad.end()) + m_beyond));
}

std::vector<CharacterCuration::Entry> CharacterCuration::page(bool showKept, bool showEliminated) const {
    std::vector<Entry> entries;
    const std::size_t end = std::min(m_all.size(), static_cast<std::size_t>(m_current + ZI_ONE_PAGE));
    for (std::size_t q = static_cast<std::size_t>(m_current); q < end; ++q) {
        const bool eliminated = isEliminated(m_all[q]);
        if (eliminated ? showEliminated : showKept)
            entries.push_back({m_all[q], eliminated});
    }
    return entries;
}

void CharacterCuration::confirmPage(std::span<const Entry> verdicts) {
    for (const Entry& verdict : verdicts) {
        if (verdict.eliminated && !isEliminated(verdict.character)) {
            eliminate(verdict.character);
            ++m_bads;
        } else if (!verdict.eliminated && isEliminated(verdict.character)) {
            keep(verdict.character);
            --m_bads;
        }
    }
    try {
        saveResult();
    } catch (const gui::IOException& error) {
        printError(std::cerr, error);
    }
    m_current += ZI_ONE_PAGE;
    if (static_cast<std::size_t>(m_current) >= m_all.size())
        m_current = 0;
}

bool CharacterCuration::previousPage() {
    if (m_current < ZI_ONE_PAGE)
        return false;
    m_current -= ZI_ONE_PAGE;
    return true;
}

const std::u16string& CharacterCuration::description(char16_t character) const {
    return m_zidian.at(character);
}

std::u16string CharacterCuration::statusLine(std::int32_t bads4thispage) const {
    return u"共" + decimal(m_total) + u"字，当前第" + decimal(m_current) + u"字，已排除" + decimal(m_bads) +
           u"字，当前页排除" + decimal(bads4thispage) + u"字";
}

void CharacterCuration::eliminate(char16_t character) {
    m_bad.push_back(character);
    m_badMembers.insert(character);
}

void CharacterCuration::keep(char16_t character) {
    std::erase(m_bad, character);
    m_badMembers.erase(character);
}

} // namespace onymix::detail
