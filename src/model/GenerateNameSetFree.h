#pragma once

#include "model/BirthTimeTable.h"
#include "model/NameDBFree.h"
#include "utils/WuXing.h"

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace onymix::gui {

class DataOutputStream;
class OutputStream;

/// Builds the candidate set of one child in the partner editions, from the stroke-pair tables
/// ("a.db3" for girls, "b.db3" for boys), the birth-time table ("c.db3") and the character
/// databases of NameDBFree. All of it is static; the stroke-pair tables are loaded at the first use
/// of the class, the birth-time table by initBazi.
class GenerateNameSetFree {
public:
    /// Sorted stroke pairs (first character's strokes << 8 | second character's), or none.
    using StrokePairRow = std::optional<std::vector<std::int16_t>>;
    /// Rows indexed by the surname's stroke count 0 to 30; row 0 is always none.
    using StrokePairTable = std::array<StrokePairRow, 31>;
    /// Birth-time key to element code.
    using BaziTable = detail::BirthTimeTable;

    GenerateNameSetFree() = delete;

    /// The class initialisation: empty tables, then the girls' and the boys' stroke-pair tables from
    /// the working directory, replacing what an earlier call loaded. The first use of the class runs
    /// it.
    static void initClass();

    static const StrokePairTable& c9xname0();
    static const StrokePairTable& c9xname1();
    static const BaziTable& bazi();

    /// Loads the stroke-pair table of that gender: "a.db3" into c9xname0 for 0, "b.db3" into
    /// c9xname1 otherwise. A failure is printed on standard error; the rows stored until then stay.
    static void init99(int gender);
    /// Adds the records of "c.db3" to bazi. A record cut short by the end of the data is dropped
    /// silently; any other failure is printed on standard error and keeps the records read.
    static void initBazi();

    /// The birth-time key: two-hour period + 12 x day + 384 x (month - 1) + 4608 x (year - 1940),
    /// hour 23 counting as period 0 of the next day. Month 1 to 12.
    static std::int32_t baziKey(int year, int month, int day, int hour);
    /// The element of an element code: an ASCII digit gives (digit mod 5), any other code
    /// (code - 'a'); none outside the five ordinals.
    static std::optional<utils::WuXing> wuxingOfCode(std::int8_t code);
    /// The Hanzi of the favourable element of a birth time, or "" when bazi names none. The minute
    /// is not used.
    static std::u16string baziString(int year, int month, int day, int hour, int minute);

    /// Writes the candidate-set stream of the child into output and closes it. False, with nothing
    /// written and output left open, when the surname has no stroke count; true otherwise, also when
    /// an error (printed on standard error) cut the stream short. The longitude is not used.
    static bool generateNameSet(std::u16string_view channel, std::int32_t productType,
                                std::u16string_view baziTemplate, std::u16string_view quickTemplate,
                                char16_t xing, int year, int month, int day, int hour, int minute,
                                std::u16string_view address, double longitude, int gender,
                                OutputStream& output);

    /// The calendar test: loads the stroke-pair tables, then prints five dates of calendar arithmetic.
    static int main(int argc, char** argv);
    /// The five lines of the calendar test: zero-based month, day of the month, hour.
    static void printCalendarTest(std::ostream& out);

private:
    /// The candidate-set stream version that generation writes.
    static constexpr std::u16string_view VERSION = u"3.3";

    static NameDBFree::CharSet getHanziByStrokeAndWuxing(std::int32_t strokes,
                                                         std::optional<utils::WuXing> wuxing, int gender);
    /// Items 18 to 23 of the candidate-set stream: the name groups and the pages.
    static void writeGroupsAndPages(DataOutputStream& out, std::u16string_view baziTemplate,
                                    std::u16string_view quickTemplate, std::int32_t strokes,
                                    std::optional<utils::WuXing> wuxing, int gender);
};

} // namespace onymix::gui
