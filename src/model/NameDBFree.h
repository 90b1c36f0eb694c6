#pragma once

#include "model/ChainedSet.h"
#include "model/ChainedTable.h"
#include "utils/WuXing.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace onymix::gui {

/// A character database of one gender: characters by stroke count and element, from which the
/// partner editions build candidate names. The class also holds the surname table. Its tables
/// ("d.db3" for girls, "e.db3" for boys, "f.db3" for the surnames) are loaded once, at the first
/// use of the class, and are read-only afterwards.
class NameDBFree {
public:
    using CharSet = detail::ChainedSet<char16_t>;
    using SurnameStrokes = detail::ChainedTable<char16_t, std::int32_t>;

    /// Where the tool without query arguments dumps the database.
    static constexpr std::string_view DUMP_FILE = "/tmp/allhanzi";

    NameDBFree(const NameDBFree&) = delete;
    NameDBFree& operator=(const NameDBFree&) = delete;

    /// The class initialisation: loads the girls' database "d.db3", the boys' database "e.db3" and
    /// the surname table "f.db3" from the working directory, in this order, replacing what an
    /// earlier call loaded. The first use of the class runs it; a failure while loading a table is
    /// printed on standard error and leaves that table with what was read.
    static void initClass();

    /// Surname character to its stroke count.
    static const SurnameStrokes& strokes4xing();
    /// The girls' database.
    static const NameDBFree& standard0();
    /// The boys' database.
    static const NameDBFree& standard1();
    /// standard0 for 0, standard1 for 1, none for any other gender.
    static const NameDBFree* instance4Product(int gender);

    /// The number of stroke headers of the file; 0 when reading it failed.
    std::int32_t getMaxStroke() const;
    /// A new set of the characters of that stroke count, element by element in ordinal order.
    CharSet getHanziByStroke(std::int32_t strokes) const;
    /// A new set of the characters of that stroke count and element; empty for no element.
    CharSet getHanziByStrokeAndWuxing(std::int32_t strokes, std::optional<utils::WuXing> wuxing) const;
    /// getHanziByStroke reduced to the surname characters of any stroke count.
    CharSet getXingByStroke(std::int32_t strokes) const;
    /// The stroke count of c, 0 when c is not in the database.
    std::int32_t getStroke(char16_t c) const;
    std::optional<utils::WuXing> getWuxing(char16_t c) const;

    /// The character-database tool: with one argument (a stroke count) or two (a stroke count and an
    /// element's Hanzi) prints the girls' characters that match; otherwise dumps the girls' database
    /// and the surnames into DUMP_FILE. Exit status 1 when it stops on an error.
    static int main(int argc, char** argv);
    /// main with its destinations given: answers to queries go to out, the dump into dumpFile.
    static int runTool(const std::vector<std::string>& args, std::ostream& out,
                       const std::filesystem::path& dumpFile);

private:
    /// Loads the database from the scrambled text table fileName.
    explicit NameDBFree(const std::filesystem::path& fileName);

    void initDB(const std::filesystem::path& fileName);
    void recordItems(std::u16string_view line, std::int32_t strokes);
    static void initXing(SurnameStrokes& strokes4xing);

    std::unordered_map<char16_t, std::int32_t> strokesMap;
    std::unordered_map<char16_t, utils::WuXing> wuxingsMap;
    std::int32_t maxStroke = 0;
    /// One set per element, by ordinal; an element without characters has an empty set.
    std::unordered_map<std::int32_t, std::array<CharSet, 5>> stroke2wuxing2hanzi;
};

} // namespace onymix::gui
