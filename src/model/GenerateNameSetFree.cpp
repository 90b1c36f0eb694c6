#include "model/GenerateNameSetFree.h"

#include "io/ErrorReport.h"
#include "io/IOException.h"
#include "io/ScrambledTable.h"
#include "io/Utf8.h"
#include "io/Utf8LineReader.h"
#include "model/TextRules.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <memory>
#include <stdexcept>

namespace onymix::gui {

namespace {

using namespace std::chrono;

struct ClassTables {
    GenerateNameSetFree::StrokePairTable c9xname0;
    GenerateNameSetFree::StrokePairTable c9xname1;
    GenerateNameSetFree::BaziTable bazi;
};

std::unique_ptr<ClassTables>& classTablesSlot() {
    static std::unique_ptr<ClassTables> tables;
    return tables;
}

ClassTables& classTables() {
    if (!classTablesSlot())
        GenerateNameSetFree::initClass();
    return *classTablesSlot();
}

/// A date of the Gregorian calendar whose month and day may lie outside their ranges and then roll
/// into the neighbouring years and months, as a lenient calendar does.
sys_days lenientDate(int year, int month, int day) {
    const int monthsFromJanuary = month - 1;
    const int yearShift = monthsFromJanuary >= 0 ? monthsFromJanuary / 12 : (monthsFromJanuary - 11) / 12;
    const auto monthOfYear = static_cast<unsigned>(monthsFromJanuary - 12 * yearShift + 1);
    return sys_days{std::chrono::year{year + yearShift} / std::chrono::month{monthOfYear} / 1} +
           days{day - 1};
}

/// The stroke pair of a line's second and third fields, cut to 16 bits.
std::int16_t strokePair(const std::vector<std::u16string_view>& fields, std::u16string_view line) {
    if (fields.size() < 3)
        throw std::out_of_range("stroke-pair line with fewer than three fields: \"" + detail::toUtf8(line) +
                                "\"");
    const auto first = static_cast<std::uint32_t>(detail::parseDecimalInt(fields[1]));
    const auto second = static_cast<std::uint32_t>(detail::parseDecimalInt(fields[2]));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(first << 8 | second));
}

} // namespace

void GenerateNameSetFree::initClass() {
    classTablesSlot() = std::make_unique<ClassTables>();
    init99(0);
    init99(1);
}

const GenerateNameSetFree::StrokePairTable& GenerateNameSetFree::c9xname0() {
    return classTables().c9xname0;
}

const GenerateNameSetFree::StrokePairTable& GenerateNameSetFree::c9xname1() {
    return classTables().c9xname1;
}

const GenerateNameSetFree::BaziTable& GenerateNameSetFree::bazi() {
    return classTables().bazi;
}

void GenerateNameSetFree::init99(int gender) {
    StrokePairTable& table = gender == 0 ? classTables().c9xname0 : classTables().c9xname1;
    // Lines of one surname stroke count K stand together; each run becomes row K when the next run
    // starts or the data end.
    std::int32_t groupStrokes = 0;
    std::vector<std::int16_t> pairs;
    auto storeGroup = [&] {
        if (groupStrokes <= 0)
            return;
        if (static_cast<std::size_t>(groupStrokes) >= table.size())
            throw std::out_of_range("surname stroke count above 30: " + std::to_string(groupStrokes));
        std::sort(pairs.begin(), pairs.end());
        table[static_cast<std::size_t>(groupStrokes)] = pairs;
    };
    try {
        const auto in = detail::openScrambledTable(gender == 0 ? "a.db3" : "b.db3");
        detail::Utf8LineReader lines(*in);
        while (const auto line = lines.readLine()) {
            const auto fields = detail::split(*line, u"_");
            if (fields.empty())
                throw std::invalid_argument("stroke-pair line without fields: \"" + detail::toUtf8(*line) +
                                            "\"");
            const std::int32_t strokes = detail::parseDecimalInt(fields[0]);
            if (strokes != groupStrokes) {
                storeGroup();
                groupStrokes = strokes;
                pairs.clear();
            }
            pairs.push_back(strokePair(fields, *line));
        }
        storeGroup();
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
    }
}

void GenerateNameSetFree::initBazi() {
    BaziTable& table = classTables().bazi;
    try {
        table.load(*detail::openScrambledTable("c.db3"));
    } catch (const EOFException&) {
        // Compressed data that end early end the records as the end of the data does.
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
    }
}

std::int32_t GenerateNameSetFree::baziKey(int year, int month, int day, int hour) {
    // Hour 23 opens the first two-hour period of the next day; otherwise periods run 1-2, 3-4 ...
    int period = hour % 2 == 0 ? hour / 2 : (hour + 1) / 2;
    if (hour == 23) {
        period = 0;
        const year_month_day next{lenientDate(year, month, day) + days{1}};
        year = static_cast<int>(next.year());
        month = static_cast<int>(static_cast<unsigned>(next.month()));
        day = static_cast<int>(static_cast<unsigned>(next.day()));
    }
    return period + 12 * day + 384 * (month - 1) + BaziTable::keysPerYear * (year - BaziTable::firstYear);
}

std::optional<utils::WuXing> GenerateNameSetFree::wuxingOfCode(std::int8_t code) {
    const bool digit = code >= '0' && code <= '9';
    return utils::WuXing::valueOf(digit ? (code - '0') % 5 : code - 'a');
}

std::u16string GenerateNameSetFree::baziString(int year, int month, int day, int hour, int) {
    const std::optional<std::int8_t> code = bazi().find(baziKey(year, month, day, hour));
    return code ? utils::WuXing::toHanzi(wuxingOfCode(*code)) : std::u16string();
}

NameDBFree::CharSet GenerateNameSetFree::getHanziByStrokeAndWuxing(std::int32_t strokes,
                                                                   std::optional<utils::WuXing> wuxing,
                                                                   int gender) {
    const NameDBFree* database = NameDBFree::instance4Product(gender);
    if (!database)
        throw std::invalid_argument("no character database for gender " + std::to_string(gender));
    return database->getHanziByStrokeAndWuxing(strokes, wuxing);
}

int GenerateNameSetFree::main(int, char**) {
    classTables();
    printCalendarTest(std::cout);
    return 0;
}

void GenerateNameSetFree::printCalendarTest(std::ostream& out) {
    auto print = [&out](sys_time<hours> at) {
        const sys_days date = floor<days>(at);
        const year_month_day ymd{date};
        out << static_cast<unsigned>(ymd.month()) - 1 << ' ' << static_cast<unsigned>(ymd.day()) << ' '
            << (at - date).count() << '\n';
    };
    // 13 September 1986, 22:00, then hour by hour across midnight.
    sys_time<hours> first = lenientDate(1986, 9, 13) + hours{22};
    print(first);
    for (int step = 0; step < 3; ++step) {
        first += hours{1};
        print(first);
    }
    // Zero-based month 12 of 1986 rolls into January 1987; one day on from 31 January is 1 February.
    sys_time<hours> second = lenientDate(1986, 13, 31) + hours{22};
    second += days{1};
    print(second);
    out << std::flush;
}

} // namespace onymix::gui
