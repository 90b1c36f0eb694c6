#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace onymix::detail {

/// The data of the character-base curation tool: the characters of "zidian.db" with their formatted
/// descriptions, the eliminated characters kept in "bad4advanced.db", and the page being curated. It
/// knows nothing of widgets, so every rule of the tool but the drawing can be checked without a window.
class CharacterCuration {
public:
    static constexpr const char* ZIDIAN_FILE = "zidian.db";
    static constexpr const char* BAD_FILE = "bad4advanced.db";
    /// Positions of `all` that one page covers; characters the filters hide still use theirs up.
    static constexpr std::int32_t ZI_ONE_PAGE = 200;

    /// A character on the page and whether it is eliminated: as shown when the page is built, as
    /// ticked off by the user when the page is confirmed.
    struct Entry {
        char16_t character;
        bool eliminated;
        bool operator==(const Entry&) const = default;
    };

    /// The readable form of one part of a dictionary description: the first line dropped, an optional
    /// marker line "（X..." taken out, and the line holding the first Bopomofo letter cut at that letter,
    /// with "(X)" put in its place when there was a marker.
    static std::u16string formatDesc(std::u16string_view part);

    /// What the tool shows for a record: every part of the description (split at "其它字义\n"),
    /// formatted and headed by the record's character string and ":".
    static std::u16string describe(std::u16string_view character, std::u16string_view description);

    /// Reads "zidian.db" of the working directory. A missing file leaves the dictionary empty; the
    /// first record that cannot be read ends it silently, keeping the records before. A record of a
    /// character beyond 16 bits is passed over: the tool pages characters of one 16-bit unit.
    void initZidian();

    /// Reads the eliminated characters from "bad4advanced.db" and goes to the first page. A missing
    /// file leaves the set empty; malformed UTF-8 reads as U+FFFD. Characters beyond 16 bits, which no
    /// page shows, are kept as they are (`beyond`) for every save to write again.
    void loadLastResult();

    /// Replaces "bad4advanced.db" by the eliminated characters. Throws IOException when it cannot; the
    /// file then keeps its previous contents.
    void saveResult() const;

    /// The characters of the current page that the two filters let through, in page order.
    std::vector<Entry> page(bool showKept, bool showEliminated) const;

    /// Takes over the user's verdicts on the shown characters, saves (a failure is printed on the
    /// error stream and the verdicts stay in memory, for the next save to write) and goes to the next
    /// page, from the last page back to the first.
    void confirmPage(std::span<const Entry> verdicts);

    /// Goes back one page; returns false, changing nothing, on the first page.
    bool previousPage();

    /// The description shown for a character of `all`.
    const std::u16string& description(char16_t character) const;

    /// "共…字，当前第…字，已排除…字，当前页排除…字".
    std::u16string statusLine(std::int32_t bads4thispage) const;

    bool isEliminated(char16_t character) const { return m_badMembers.contains(character); }
    /// The eliminated characters of one 16-bit unit, in the order the file holds them.
    const std::vector<char16_t>& bad() const { return m_bad; }
    /// The eliminated characters beyond 16 bits (surrogate pairs), each once, in file order; saves write
    /// them after `bad`.
    const std::u16string& beyond() const { return m_beyond; }
    /// The dictionary's characters in the order of their first record.
    const std::vector<char16_t>& all() const { return m_all; }
    /// Records read from "zidian.db", a character read twice counting twice.
    std::int32_t total() const { return m_total; }
    /// Position in `all` of the current page's first character.
    std::int32_t current() const { return m_current; }
    /// Characters read from "bad4advanced.db" (repeats included), moved by every confirmed change.
    std::int32_t bads() const { return m_bads; }

private:
    void eliminate(char16_t character);
    void keep(char16_t character);

    std::unordered_map<char16_t, std::u16string> m_zidian;
    std::vector<char16_t> m_all;
    std::vector<char16_t> m_bad;
    std::unordered_set<char16_t> m_badMembers;
    std::u16string m_beyond;
    std::int32_t m_total = 0;
    std::int32_t m_current = 0;
    std::int32_t m_bads = 0;
};

} // namespace onymix::detail
