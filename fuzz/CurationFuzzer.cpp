// The curation tool's "bad4advanced.db" and "zidian.db": the input is the eliminated characters' text
// and the dictionary's records, separated by a form feed. After reading, the first page's kept
// characters are eliminated, the tool goes back a page and that page's eliminated characters are
// restored; the data must stay consistent throughout, and every save must read back as the list held.
#include "FuzzProcess.h"
#include "InputSegments.h"

#include "CurationFixtures.h"
#include "GzipWriter.h"
#include "tools/CharacterCuration.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>
#include <vector>

using onymix::detail::CharacterCuration;
using Entry = CharacterCuration::Entry;

namespace {

std::u16string_view text(const std::vector<char16_t>& characters) {
    return {characters.data(), characters.size()};
}

bool distinct(const std::vector<char16_t>& characters) {
    return std::unordered_set<char16_t>(characters.begin(), characters.end()).size() == characters.size();
}

/// The decimal numbers of a text, a minus sign before one included.
std::vector<std::int64_t> numbersIn(std::u16string_view line) {
    std::vector<std::int64_t> numbers;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] < u'0' || line[i] > u'9')
            continue;
        const bool negative = i > 0 && line[i - 1] == u'-';
        std::int64_t value = 0;
        for (; i < line.size() && line[i] >= u'0' && line[i] <= u'9'; ++i)
            value = value * 10 + (line[i] - u'0');
        numbers.push_back(negative ? -value : value);
    }
    return numbers;
}

/// The page in full is the current positions of `all` with their state, and the two filters divide it.
void requirePageConsistent(const CharacterCuration& curation) {
    const auto& all = curation.all();
    const auto first = std::min(all.size(), static_cast<std::size_t>(curation.current()));
    const auto last = std::min(all.size(), first + CharacterCuration::ZI_ONE_PAGE);
    std::vector<Entry> expected;
    for (std::size_t q = first; q < last; ++q)
        expected.push_back({all[q], curation.isEliminated(all[q])});
    const auto page = curation.page(true, true);
    const auto kept = curation.page(true, false);
    const auto eliminated = curation.page(false, true);
    if (page != expected || !curation.page(false, false).empty() ||
        kept.size() + eliminated.size() != page.size() || !std::ranges::none_of(kept, &Entry::eliminated) ||
        !std::ranges::all_of(eliminated, &Entry::eliminated))
        std::abort();
    const auto eliminatedHere = static_cast<std::int64_t>(eliminated.size());
    if (numbersIn(curation.statusLine(static_cast<std::int32_t>(eliminatedHere))) !=
        std::vector<std::int64_t>{curation.total(), curation.current(), curation.bads(), eliminatedHere})
        std::abort();
}

/// The dictionary holds each character once, with its description headed by it; the eliminated list
/// holds each character once and `bads` exceeds its length by the repeats the file held.
void requireConsistent(const CharacterCuration& curation, std::int32_t repeats) {
    const auto& all = curation.all();
    if (!distinct(all) || static_cast<std::int32_t>(all.size()) > curation.total())
        std::abort();
    for (const char16_t c : all) {
        const std::u16string& description = curation.description(c);
        if (!description.empty() && description.front() != c)
            std::abort();
    }
    const auto& bad = curation.bad();
    if (!distinct(bad) || !std::ranges::all_of(bad, [&](char16_t c) { return curation.isEliminated(c); }) ||
        curation.bads() - static_cast<std::int32_t>(bad.size()) != repeats)
        std::abort();
    requirePageConsistent(curation);
}

/// Confirms the shown characters with every verdict turned; they must change, and the file must then
/// read back as the list held.
void confirmTurned(CharacterCuration& curation, const std::vector<Entry>& shown, std::int32_t repeats) {
    std::vector<Entry> verdicts;
    for (const Entry& entry : shown)
        verdicts.push_back({entry.character, !entry.eliminated});
    const std::int32_t current = curation.current();
    curation.confirmPage(verdicts);
    for (const Entry& verdict : verdicts) {
        if (curation.isEliminated(verdict.character) != verdict.eliminated)
            std::abort();
    }
    const std::int32_t next = current + CharacterCuration::ZI_ONE_PAGE;
    if (curation.current() != (static_cast<std::size_t>(next) < curation.all().size() ? next : 0))
        std::abort();
    if (onymix::test::readBadFile() != std::u16string(text(curation.bad())) + curation.beyond())
        std::abort();
    requireConsistent(curation, repeats);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    onymix::fuzz::prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto segments = onymix::fuzz::splitSegments({data, size}, 2);
    onymix::test::writeFile(CharacterCuration::BAD_FILE, segments[0]);
    onymix::test::writeFile(CharacterCuration::ZIDIAN_FILE, segments[1]);

    CharacterCuration curation;
    curation.initZidian();
    curation.loadLastResult();
    const std::int32_t repeats = curation.bads() - static_cast<std::int32_t>(curation.bad().size());
    if (repeats < 0 || curation.current() != 0)
        std::abort();
    requireConsistent(curation, repeats);

    confirmTurned(curation, curation.page(true, false), repeats);
    const std::int32_t current = curation.current();
    if (curation.previousPage() != (current >= CharacterCuration::ZI_ONE_PAGE) ||
        curation.current() != std::max(current - CharacterCuration::ZI_ONE_PAGE, 0))
        std::abort();
    requirePageConsistent(curation);
    confirmTurned(curation, curation.page(false, true), repeats);
    return 0;
}
