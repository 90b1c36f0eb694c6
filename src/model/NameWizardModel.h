#pragma once

#include "io/InputStream.h"
#include "model/BitSet.h"
#include "model/CharFrequencyComparator.h"
#include "model/ChoiceProperties.h"
#include "model/PrefixPrompt.h"
#include "utils/WuXing.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace onymix::gui {

class DataInputStream;

/// The naming model: the child's data, the fixed candidate list, how far the user has narrowed it,
/// the undo history, the saved versions and the character dictionary. Building it either completes or
/// ends the process through the data error; there is never a half-read model.
class NameWizardModel {
public:
    using CharCounts = std::map<char16_t, std::int32_t, CharFrequencyComparator>;
    /// Shown by the user interface before the process ends on a damaged installation.
    using DataErrorHandler = std::function<void(std::u16string_view message)>;

    static constexpr std::u16string_view VERSION = u"3.5";
    static constexpr std::string_view RESULT_FILE_PREFIX = "saved/";
    static constexpr std::string_view BAZI_FILE = "bazi.htm";
    static constexpr std::string_view QUICK_FILE = "quick.htm";
    static constexpr std::u16string_view DATA_ERROR_MESSAGE = u"数据文件损坏，请重新安装。";
    /// The first entry of resultHistory: the state a fresh candidate list starts with; it has no file.
    static constexpr std::u16string_view FACTORY_ENTRY = u"出厂版本";
    /// The label that loading the factory entry offers for the next save.
    static constexpr std::u16string_view FACTORY_PREFIX = u"全家";

    /// Reads the candidate-set stream in, or the file "set.db" when in is null. The stream stays the
    /// caller's: it is neither closed nor read past its last item.
    explicit NameWizardModel(InputStream* in = nullptr);
    NameWizardModel(const NameWizardModel&) = delete;
    NameWizardModel& operator=(const NameWizardModel&) = delete;
    virtual ~NameWizardModel() = default;

    /// Installs what dataError calls before it prints the message and ends the process.
    static void setDataErrorHandler(DataErrorHandler handler);
    /// Installs what saveResult asks for the label; without one nothing is saved.
    void setPrefixPrompt(PrefixPrompt prompt);

    /// Makes the version of a resultHistory entry the current state: its saved file, or the fresh
    /// selection when it has none or the file is damaged. The undo history restarts with it.
    virtual void loadResult(const std::u16string& entry);
    /// Asks for a label and saves the current state under it. Returns the label followed by the time
    /// stamp; none when the user cancels or anything fails, and then nothing has changed.
    virtual std::optional<std::u16string> saveResult();

    /// The dictionary description of c, or none.
    virtual std::optional<std::u16string> getDesc4Char(char16_t c) const;

    /// Deselects name i and lowers its character counts; candidats is the caller's to lower.
    virtual void deselect(std::int32_t i);
    /// Records the current state as the newest undo step (at most 10 kept) and marks it unsaved.
    virtual void saveChoicesInMemory();
    /// Deselects every selected name whose first character is c, lowering candidats per name.
    virtual void removeMatchFirst(char16_t c);
    /// Deselects every selected two-character name whose second character is c.
    virtual void removeMatchLast(char16_t c);
    /// Goes back to the previous recorded state; does nothing with fewer than two recorded.
    virtual void restoreChoicesFromMemory();
    /// Allows (on) or forbids element w for the first (first) or second character, reselects the
    /// names concerned and records the new state.
    virtual void changeWuxingChoices(bool first, utils::WuXing w, bool on);

    /// The gateway address that every web link starts with, without a trailing "/".
    virtual std::u16string baseURL() const;
    /// The address of the vendor's name-test page for one candidate name (without the surname).
    virtual std::u16string computeTestURL(const std::u16string& name) const;

    std::int32_t productType = 0;
    std::u16string serial;
    char16_t xing = 0;
    std::int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;
    std::int32_t yearTST = 0, monthTST = 0, dayTST = 0, hourTST = 0, minuteTST = 0;
    std::u16string address;
    bool male = false;
    std::u16string bazi;
    std::u16string baziDescription;
    std::u16string firstIncluded;
    std::u16string lastIncluded;
    utils::WuXing wx = utils::WuXing::Gold;
    std::vector<std::u16string> names;
    std::vector<ChoiceProperties> props;
    detail::BitSet selection;
    detail::BitSet selectionWuxing;

protected:
    /// The path of the gateway on every gateway host.
    static constexpr std::u16string_view GATEWAY_PATH = u"/gate";

    std::unordered_map<char16_t, std::u16string> zidian;

public:
    std::unordered_map<char16_t, std::int32_t> zipin;
    std::int32_t candidats = 0;
    std::optional<std::u16string> prefix;
    const CharFrequencyComparator comparatorFreq;
    CharCounts firstCharCounts;
    CharCounts lastCharCounts;
    std::deque<detail::BitSet> selectionHistory;
    std::deque<detail::BitSet> selectionWuxingHistory;
    std::vector<std::u16string> resultHistory;
    bool needSave = false;

protected:
    /// Reports a damaged installation and ends the process with status -1.
    [[noreturn]] virtual void dataError();
    virtual void initModel(InputStream* in);
    /// Loads the dictionary "h.db3"; a file that cannot be opened is the data error, any later
    /// failure ends the dictionary with the records read so far.
    virtual void initZidian();

private:
    static constexpr std::string_view RESULTS_FILENAME = "results";
    static constexpr std::u16string_view hexdigits = u"0123456789abcdef";

    static bool isVersionSupported(std::u16string_view version);
    void loadResults();
    bool loadSavedFile(const std::u16string& entry);
    static std::u16string char2hex(char16_t c);

    void createFreshSelectionAndWuxing(utils::WuXing w);
    void createFreshSelection();
    void initCharCounts();
    void select(std::int32_t i);
    void adjustCharCounts(std::int32_t i, bool add);
    void removeSelected(const std::unordered_map<char16_t, std::vector<std::int32_t>>& namesByCharacter,
                        char16_t c);

    void readCandidateSet(InputStream& in);
    void readNameGroup(DataInputStream& in);
    void indexNamesByCharacter();
    static void writePage(std::string_view fileName, std::u16string_view html);

    // Derived from names once they are read, so that narrowing never scans or searches the whole
    // list per character: the names holding each first and each second character, in list order,
    // and per name its entries in the count maps (valid from one count rebuild to the next).
    std::unordered_map<char16_t, std::vector<std::int32_t>> m_namesByFirst;
    std::unordered_map<char16_t, std::vector<std::int32_t>> m_namesByLast;
    std::vector<CharCounts::iterator> m_firstCountOf;
    std::vector<CharCounts::iterator> m_lastCountOf;
    PrefixPrompt m_prefixPrompt;

    friend class NameWizardModelTestAccess;
};

} // namespace onymix::gui
