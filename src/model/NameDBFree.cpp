#include "model/NameDBFree.h"

#include "io/ErrorReport.h"
#include "io/IOException.h"
#include "io/ScrambledTable.h"
#include "io/Utf8.h"
#include "io/Utf8LineReader.h"
#include "model/TextRules.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace onymix::gui {

namespace {

using utils::WuXing;

/// A database line that ends with this (the character 画 and a fullwidth colon) heads the next
/// stroke count.
constexpr std::u16string_view strokeHeaderEnd = u"画：";

struct ClassTables {
    NameDBFree::SurnameStrokes strokes4xing;
    std::unique_ptr<NameDBFree> standard0;
    std::unique_ptr<NameDBFree> standard1;
};

std::unique_ptr<ClassTables>& classTablesSlot() {
    static std::unique_ptr<ClassTables> tables;
    return tables;
}

const ClassTables& classTables() {
    if (!classTablesSlot())
        NameDBFree::initClass();
    return *classTablesSlot();
}

void addAll(NameDBFree::CharSet& to, const NameDBFree::CharSet& from) {
    for (const char16_t c : from)
        to.add(c);
}

/// Creates or empties the dump file. It has a fixed name in a shared directory, so a symbolic link
/// planted there must not redirect the write: the link is refused rather than followed.
void writeDumpFile(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        throw FileNotFoundException(path.string() + ": " + std::strerror(errno));
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(fd, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            const int error = errno;
            ::close(fd);
            throw IOException(path.string() + ": " + std::strerror(error));
        }
        written += static_cast<std::size_t>(count);
    }
    if (::close(fd) != 0)
        throw IOException(path.string() + ": " + std::strerror(errno));
}

} // namespace

void NameDBFree::initClass() {
    auto tables = std::make_unique<ClassTables>();
    tables->standard0.reset(new NameDBFree("d.db3"));
    tables->standard1.reset(new NameDBFree("e.db3"));
    initXing(tables->strokes4xing);
    classTablesSlot() = std::move(tables);
}

const NameDBFree::SurnameStrokes& NameDBFree::strokes4xing() {
    return classTables().strokes4xing;
}

const NameDBFree& NameDBFree::standard0() {
    return *classTables().standard0;
}

const NameDBFree& NameDBFree::standard1() {
    return *classTables().standard1;
}

const NameDBFree* NameDBFree::instance4Product(int gender) {
    const ClassTables& tables = classTables();
    switch (gender) {
    case 0:
        return tables.standard0.get();
    case 1:
        return tables.standard1.get();
    default:
        return nullptr;
    }
}

NameDBFree::NameDBFree(const std::filesystem::path& fileName) {
    initDB(fileName);
}

void NameDBFree::initDB(const std::filesystem::path& fileName) {
    // Stroke counts come from the order of the header lines alone; items above the first header
    // get 0.
    std::int32_t strokes = 0;
    try {
        const auto in = detail::openScrambledTable(fileName);
        detail::Utf8LineReader lines(*in);
        while (const auto line = lines.readLine()) {
            const std::u16string_view text = detail::trim(*line);
            if (text.empty())
                continue;
            if (text.ends_with(strokeHeaderEnd))
                ++strokes;
            else
                recordItems(text, strokes);
        }
        maxStroke = strokes;
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
    }
}

void NameDBFree::recordItems(std::u16string_view line, std::int32_t strokes) {
    // An item is "character(element)"; anything but blanks between items ends up in the next item's
    // character part, which then no longer is one character.
    for (const std::u16string_view piece : detail::split(line, u")")) {
        const std::size_t open = piece.find(u'(');
        if (open == std::u16string_view::npos)
            continue;
        const std::u16string_view character = detail::trim(piece.substr(0, open));
        const std::u16string_view element = detail::trim(piece.substr(open + 1));
        if (character.size() != 1 || element.size() != 1)
            continue;
        const std::optional<WuXing> wuxing = WuXing::fromHanzi(element);
        if (!wuxing)
            continue;
        const char16_t c = character.front();
        strokesMap.insert_or_assign(c, strokes);
        wuxingsMap.insert_or_assign(c, *wuxing);
        stroke2wuxing2hanzi[strokes][static_cast<std::size_t>(wuxing->ordinal())].add(c);
    }
}

void NameDBFree::initXing(SurnameStrokes& strokes4xing) {
    // Every line holding 画 lists the surnames of the next stroke count after it, separated by
    // ideographic commas; the number written before 画 is not read.
    std::int32_t strokes = 1;
    try {
        const auto in = detail::openScrambledTable("f.db3");
        detail::Utf8LineReader lines(*in);
        while (const auto line = lines.readLine()) {
            const std::u16string_view text = detail::trim(*line);
            const std::size_t at = text.find(u'画');
            if (at == std::u16string_view::npos)
                continue;
            for (const std::u16string_view piece : detail::split(detail::trim(text.substr(at + 1)), u"、")) {
                if (piece.size() == 1)
                    strokes4xing.put(piece.front(), strokes);
            }
            ++strokes;
        }
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
    }
}

std::int32_t NameDBFree::getMaxStroke() const {
    return maxStroke;
}

NameDBFree::CharSet NameDBFree::getHanziByStroke(std::int32_t strokes) const {
    CharSet result;
    if (const auto found = stroke2wuxing2hanzi.find(strokes); found != stroke2wuxing2hanzi.end()) {
        for (const CharSet& set : found->second)
            addAll(result, set);
    }
    return result;
}

NameDBFree::CharSet NameDBFree::getHanziByStrokeAndWuxing(std::int32_t strokes,
                                                          std::optional<WuXing> wuxing) const {
    CharSet result;
    const auto found = stroke2wuxing2hanzi.find(strokes);
    if (wuxing && found != stroke2wuxing2hanzi.end())
        addAll(result, found->second[static_cast<std::size_t>(wuxing->ordinal())]);
    return result;
}

NameDBFree::CharSet NameDBFree::getXingByStroke(std::int32_t strokes) const {
    CharSet result = getHanziByStroke(strokes);
    std::vector<char16_t> notSurnames;
    for (const char16_t c : result) {
        if (!strokes4xing().contains(c))
            notSurnames.push_back(c);
    }
    for (const char16_t c : notSurnames)
        result.remove(c);
    return result;
}

std::int32_t NameDBFree::getStroke(char16_t c) const {
    const auto found = strokesMap.find(c);
    return found == strokesMap.end() ? 0 : found->second;
}

std::optional<WuXing> NameDBFree::getWuxing(char16_t c) const {
    const auto found = wuxingsMap.find(c);
    return found == wuxingsMap.end() ? std::nullopt : std::optional<WuXing>(found->second);
}

int NameDBFree::main(int argc, char** argv) {
    return runTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, DUMP_FILE);
}

int NameDBFree::runTool(const std::vector<std::string>& args, std::ostream& out,
                        const std::filesystem::path& dumpFile) {
    const NameDBFree& girls = standard0();
    auto character = [](char16_t c) { return detail::toUtf8(std::u16string_view(&c, 1)); };
    try {
        if (args.size() == 1 || args.size() == 2) {
            const std::int32_t strokes = detail::parseDecimalInt(detail::fromUtf8(args[0]));
            const CharSet found =
                args.size() == 1
                    ? girls.getHanziByStroke(strokes)
                    : girls.getHanziByStrokeAndWuxing(strokes, WuXing::fromHanzi(detail::fromUtf8(args[1])));
            for (const char16_t c : found)
                out << character(c) << ' ';
            out << '\n' << std::flush;
        } else {
            // Characters filed above the first stroke header (stroke count 0) are not dumped.
            std::string text;
            for (std::int32_t strokes = 1; strokes <= girls.getMaxStroke(); ++strokes) {
                for (const char16_t c : girls.getHanziByStroke(strokes))
                    text += character(c) + '\n';
            }
            for (const auto& surname : strokes4xing())
                text += character(surname.key) + '\n';
            writeDumpFile(dumpFile, text);
        }
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
        return 1;
    }
    return 0;
}

} // namespace onymix::gui
