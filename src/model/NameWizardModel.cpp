#include "model/NameWizardModel.h"

#include "io/DataInputStream.h"
#include "io/FileInputStream.h"
#include "io/FileOutputStream.h"
#include "io/IOException.h"
#include "io/Utf8.h"

#include <cstdlib>
#include <iostream>
#include <memory>

namespace onymix::gui {

namespace {

NameWizardModel::DataErrorHandler& dataErrorHandler() {
    static NameWizardModel::DataErrorHandler handler;
    return handler;
}

} // namespace

NameWizardModel::NameWizardModel(InputStream* in)
    : comparatorFreq(*this), firstCharCounts(comparatorFreq), lastCharCounts(comparatorFreq) {
    // The dictionary comes first: the count maps are ordered by its frequency values. The saved
    // results come last: their bits apply to the candidate list.
    initZidian();
    initModel(in);
    loadResults();
    candidats = static_cast<std::int32_t>(selection.cardinality());
}

void NameWizardModel::setDataErrorHandler(DataErrorHandler handler) {
    dataErrorHandler() = std::move(handler);
}

void NameWizardModel::dataError() {
    if (dataErrorHandler())
        dataErrorHandler()(DATA_ERROR_MESSAGE);
    std::cout << detail::toUtf8(DATA_ERROR_MESSAGE) << std::endl;
    std::exit(-1);
}

bool NameWizardModel::isVersionSupported(std::u16string_view version) {
    const std::size_t point = version.find(u'.');
    return point != std::u16string_view::npos && VERSION.starts_with(version.substr(0, point + 1));
}

void NameWizardModel::initModel(InputStream* in) {
    try {
        if (in) {
            readCandidateSet(*in);
        } else {
            FileInputStream file("set.db");
            readCandidateSet(file);
        }
    } catch (const IOException&) {
        dataError();
    }
}

void NameWizardModel::readCandidateSet(InputStream& source) {
    DataInputStream in(source);
    if (!isVersionSupported(in.readUTF()))
        dataError();
    productType = in.readInt();
    serial = in.readUTF();
    xing = in.readChar();
    year = in.readInt();
    month = in.readInt();
    day = in.readInt();
    hour = in.readInt();
    minute = in.readInt();
    address = in.readUTF();
    yearTST = in.readInt();
    monthTST = in.readInt();
    dayTST = in.readInt();
    hourTST = in.readInt();
    minuteTST = in.readInt();
    bazi = in.readUTF();
    // Only the last character names the element: "八字喜" + its Hanzi.
    const auto element = bazi.empty()
                             ? std::nullopt
                             : utils::WuXing::fromHanzi(std::u16string_view(bazi).substr(bazi.size() - 1));
    if (!element)
        dataError();
    wx = *element;
    male = in.readBoolean();

    const std::int32_t groupCount = in.readInt();
    for (std::int32_t group = 0; group < groupCount; ++group)
        readNameGroup(in);

    baziDescription = in.readUTF();
    writePage(BAZI_FILE, baziDescription);
    writePage(QUICK_FILE, in.readUTF());
    firstIncluded = in.readUTF();
    lastIncluded = in.readUTF();
    indexNamesByCharacter();
}

void NameWizardModel::indexNamesByCharacter() {
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        m_namesByFirst[names[i][0]].push_back(index);
        if (names[i].size() == 2)
            m_namesByLast[names[i][1]].push_back(index);
    }
}

void NameWizardModel::readNameGroup(DataInputStream& in) {
    const std::int32_t strokes1 = in.readInt();
    const std::int32_t wuxing1 = in.readInt();
    const std::int32_t firstCount = in.readInt();
    const std::int32_t strokes2 = in.readInt();
    const std::int32_t wuxing2 = in.readInt();
    const std::int32_t secondCount = in.readInt();
    if (firstCount < 0)
        dataError();

    // Lists grow as their characters arrive: a count is never trusted for storage in advance.
    auto readList = [&in](std::int32_t count) {
        std::u16string list;
        for (std::int32_t i = 0; i < count; ++i)
            list.push_back(in.readChar());
        return list;
    };
    const std::u16string firstList = readList(firstCount);
    const ChoiceProperties properties(strokes1, wuxing1, strokes2, wuxing2);
    if (secondCount > 0) {
        const std::u16string secondList = readList(secondCount);
        for (const char16_t first : firstList) {
            for (const char16_t second : secondList) {
                names.push_back({first, second});
                props.push_back(properties);
            }
        }
    } else {
        for (const char16_t first : firstList) {
            names.emplace_back(1, first);
            props.push_back(properties);
        }
    }
}

void NameWizardModel::writePage(std::string_view fileName, std::u16string_view html) {
    const std::string bytes = detail::toUtf8(html);
    FileOutputStream out{std::filesystem::path(fileName)};
    out.write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    out.close();
}

} // namespace onymix::gui
