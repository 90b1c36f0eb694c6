// Saved results of NameWizardModel: the index "results", one file per save under "saved/", and
// loading a version back.
#include "model/NameWizardModel.h"

#include "io/ByteArrayOutputStream.h"
#include "io/FileInputStream.h"
#include "io/FileOutputStream.h"
#include "io/FileReplacement.h"
#include "io/IOException.h"
#include "io/Utf8.h"
#include "model/SavedResultFile.h"

#include <ctime>
#include <filesystem>

namespace onymix::gui {

namespace {

namespace fs = std::filesystem;

/// An index entry is the time stamp, a space and the label; the time stamp names the saved file.
constexpr std::size_t stampLength = 15;
constexpr std::size_t labelStart = stampLength + 1;
/// Only the first bytes of an index line count, however long the line is.
constexpr std::size_t indexLineLimit = 100;
/// Five elements for each of the two positions.
constexpr std::size_t elementBits = 10;

std::u16string currentTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return {text, text + length};
}

/// The saved file of a time stamp taken from the index. A stamp that would reach outside "saved/"
/// (a separator or a NUL in it) names no file.
std::optional<fs::path> savedFilePath(std::u16string_view stamp) {
    if (stamp.find_first_of(std::u16string_view(u"/\\\0", 3)) != std::u16string_view::npos)
        return std::nullopt;
    return fs::path(NameWizardModel::RESULT_FILE_PREFIX).concat(detail::toUtf8(stamp));
}

/// The bits of bits below size, in a set of that size.
detail::BitSet resized(const detail::BitSet& bits, std::size_t size) {
    detail::BitSet result(size);
    for (std::size_t i = bits.nextSetBit(0); i < size; i = bits.nextSetBit(i + 1))
        result.set(i);
    return result;
}

std::span<const std::uint8_t> asBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Appends one line, handed to the file in one piece. When writing fails part way, the file is cut
/// back to its old length (or removed when this write created it), so it never ends in a partial line.
void appendLine(const fs::path& path, const std::string& line) {
    std::error_code sizeError;
    const std::uintmax_t oldLength = fs::file_size(path, sizeError);
    const bool created = sizeError == std::errc::no_such_file_or_directory;
    if (sizeError && !created)
        throw IOException(path.string() + ": " + sizeError.message());
    FileOutputStream out(path, FileOutputStream::Mode::Append);
    try {
        out.write(asBytes(line));
        out.close();
    } catch (const IOException&) {
        std::error_code ignored;
        if (created)
            fs::remove(path, ignored);
        else
            fs::resize_file(path, oldLength, ignored);
        throw;
    }
}

} // namespace

void NameWizardModel::setPrefixPrompt(PrefixPrompt prompt) {
    m_prefixPrompt = std::move(prompt);
}

void NameWizardModel::loadResults() {
    resultHistory.clear();
    resultHistory.emplace_back(FACTORY_ENTRY);
    try {
        FileInputStream index{fs::path(RESULTS_FILENAME)};
        std::string line;
        for (int c = index.read(); c >= 0; c = index.read()) {
            if (c == '\n') {
                resultHistory.push_back(detail::fromUtf8(line));
                line.clear();
            } else if (line.size() < indexLineLimit) {
                line.push_back(static_cast<char>(c));
            }
        }
        // Bytes after the last line feed are an unfinished line and give no entry.
    } catch (const IOException&) {
        // A missing index, or what was read before a read error, is the list.
    }
    loadResult(resultHistory.back());
}

void NameWizardModel::loadResult(const std::u16string& entry) {
    if (entry == FACTORY_ENTRY)
        prefix = std::u16string(FACTORY_PREFIX);
    if (!loadSavedFile(entry))
        createFreshSelectionAndWuxing(wx);
    initCharCounts();
    selectionHistory.clear();
    selectionWuxingHistory.clear();
    saveChoicesInMemory();
    needSave = false;
    candidats = static_cast<std::int32_t>(selection.cardinality());
}

/// Takes the state of the entry's saved file; false when the entry has no file or the file is
/// damaged. Once the file opens, its label becomes the prefix, damaged or not.
bool NameWizardModel::loadSavedFile(const std::u16string& entry) {
    if (entry.size() < labelStart)
        return false;
    const auto path = savedFilePath(std::u16string_view(entry).substr(0, stampLength));
    if (!path)
        return false;
    std::optional<FileInputStream> file;
    try {
        file.emplace(*path);
    } catch (const FileNotFoundException&) {
        return false;
    }
    prefix = entry.substr(labelStart);
    try {
        const auto saved = detail::SavedResultFile::read(*file);
        // The bits apply by position to the list held now; a bit past its end cannot apply.
        if (saved.selection().nextSetBit(names.size()) != detail::BitSet::npos)
            return false;
        selection = resized(saved.selection(), names.size());
        selectionWuxing = resized(saved.selectionWuxing(), elementBits);
        return true;
    } catch (const IOException&) {
        return false;
    }
}

std::optional<std::u16string> NameWizardModel::saveResult() {
    if (!m_prefixPrompt)
        return std::nullopt;
    const std::optional<std::u16string> label = m_prefixPrompt(prefix);
    if (!label)
        return std::nullopt;
    ByteArrayOutputStream contents;
    detail::SavedResultFile(selection, selectionWuxing).write(contents);
    const std::u16string stamp = currentTimeStamp();
    const std::u16string entry = stamp + u' ' + *label;
    // The model takes the save only once the file and its index line are both complete; until then
    // a failure leaves the state unsaved, so closing the window still asks to save it.
    try {
        const std::vector<std::uint8_t>& bytes = contents.bytes();
        detail::replaceFile(fs::path(RESULT_FILE_PREFIX).concat(detail::toUtf8(stamp)),
                            {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        appendLine(fs::path(RESULTS_FILENAME), detail::toUtf8(entry) + '\n');
    } catch (const IOException&) {
        return std::nullopt;
    }
    resultHistory.push_back(entry);
    needSave = false;
    return *label + stamp;
}

} // namespace onymix::gui
