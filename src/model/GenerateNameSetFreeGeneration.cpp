// Candidate generation of GenerateNameSetFree: the candidate-set stream of one child.

#include "model/GenerateNameSetFree.h"

#include "io/DataOutputStream.h"
#include "io/ErrorReport.h"
#include "io/FileInputStream.h"
#include "io/IOException.h"
#include "io/Utf8.h"
#include "model/TextRules.h"

#include <iostream>

namespace onymix::gui {

namespace {

using utils::WuXing;

/// A page template counts with its first 10000 code units only.
constexpr std::size_t pageBufferSize = 10000;
/// UTF-8 spends at most four bytes on a code unit, malformed input included, so these bytes hold the
/// first pageBufferSize code units whole.
constexpr std::size_t pageTemplateBytes = 4 * pageBufferSize + 4;

std::u16string readPageTemplate(std::u16string_view fileName) {
    FileInputStream in{std::filesystem::path(detail::toUtf8(fileName))};
    std::vector<std::uint8_t> bytes(pageTemplateBytes);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const std::ptrdiff_t count = in.read(std::span(bytes).subspan(filled));
        if (count < 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    std::u16string text =
        detail::fromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), filled));
    if (text.size() > pageBufferSize)
        text.resize(pageBufferSize);
    return text;
}

void writeCharacters(DataOutputStream& out, const NameDBFree::CharSet& characters) {
    for (const char16_t c : characters)
        out.writeChar(c);
}

std::int32_t sizeOf(const NameDBFree::CharSet& characters) {
    return static_cast<std::int32_t>(characters.size());
}

} // namespace

bool GenerateNameSetFree::generateNameSet(std::u16string_view channel, std::int32_t productType,
                                          std::u16string_view baziTemplate, std::u16string_view quickTemplate,
                                          char16_t xing, int year, int month, int day, int hour, int minute,
                                          std::u16string_view address, double, int gender,
                                          OutputStream& output) {
    const std::int32_t* strokes = NameDBFree::strokes4xing().find(xing);
    if (!strokes)
        return false;

    DataOutputStream out(output);
    try {
        out.writeUTF(VERSION);
        out.writeInt(productType);
        out.writeUTF(channel);
        out.writeChar(xing);
        // The birth time, then the same values again as the true solar time.
        for (int repeat = 0; repeat < 2; ++repeat) {
            for (const int value : {year, month, day, hour, minute})
                out.writeInt(value);
            if (repeat == 0)
                out.writeUTF(address);
        }
        const std::u16string element = baziString(year, month, day, hour, minute);
        out.writeUTF(u"八字喜" + element);
        out.writeBoolean(gender == 1);
        writeGroupsAndPages(out, baziTemplate, quickTemplate, *strokes, WuXing::fromHanzi(element), gender);
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
    }
    try {
        out.close();
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
    }
    return true;
}

void GenerateNameSetFree::writeGroupsAndPages(DataOutputStream& out, std::u16string_view baziTemplate,
                                              std::u16string_view quickTemplate, std::int32_t strokes,
                                              std::optional<WuXing> wuxing, int gender) {
    const StrokePairTable& table = gender != 0 ? c9xname1() : c9xname0();
    if (static_cast<std::size_t>(strokes) >= table.size() || !table[static_cast<std::size_t>(strokes)])
        throw IOException("no stroke pairs for a surname of " + std::to_string(strokes) + " strokes");
    const std::vector<std::int16_t>& row = *table[static_cast<std::size_t>(strokes)];

    // Calls visit(first stroke count, second stroke count, first set, second set) for every pair of
    // the row whose sets are not empty; a one-character pair (second stroke count 0) needs only the
    // first set. Both passes query afresh rather than keep the groups in memory.
    auto forEachGroup = [&](auto visit) {
        for (const std::int16_t pair : row) {
            const std::int32_t strokes1 = pair >> 8;
            const std::int32_t strokes2 = pair & 0xFF;
            const NameDBFree::CharSet first = getHanziByStrokeAndWuxing(strokes1, wuxing, gender);
            if (first.empty())
                continue;
            if (strokes2 == 0) {
                visit(strokes1, strokes2, first, NameDBFree::CharSet());
                continue;
            }
            const NameDBFree::CharSet second = getHanziByStrokeAndWuxing(strokes2, wuxing, gender);
            if (!second.empty())
                visit(strokes1, strokes2, first, second);
        }
    };

    std::int32_t groupCount = 0;
    forEachGroup([&](std::int32_t, std::int32_t, const auto&, const auto&) { ++groupCount; });
    out.writeInt(groupCount);
    // A set is only ever non-empty for an element, so the groups always have one to name.
    forEachGroup([&](std::int32_t strokes1, std::int32_t strokes2, const NameDBFree::CharSet& first,
                     const NameDBFree::CharSet& second) {
        const std::int32_t ordinal = wuxing->ordinal();
        out.writeInt(strokes1);
        out.writeInt(ordinal);
        out.writeInt(sizeOf(first));
        out.writeInt(strokes2);
        out.writeInt(strokes2 == 0 ? 0 : ordinal);
        out.writeInt(sizeOf(second));
        writeCharacters(out, first);
        writeCharacters(out, second);
    });

    out.writeUTF(
        detail::replaceAll(readPageTemplate(baziTemplate), u"/bazi/", u"八字可用" + WuXing::toHanzi(wuxing)));
    out.writeUTF(readPageTemplate(quickTemplate));
    out.writeUTF(u"");
    out.writeUTF(u"");
}

} // namespace onymix::gui
