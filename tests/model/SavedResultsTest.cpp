#include "BitSetSupport.h"
#include "GzipWriter.h"
#include "ModelFixtures.h"

#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "io/FileInputStream.h"
#include "io/IOException.h"
#include "io/Utf8.h"
#include "model/NameWizardModelFree.h"
#include "model/SavedResultFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/resource.h>

using namespace onymix::gui;
using onymix::detail::bits;
using onymix::detail::BitSet;
using onymix::detail::SavedResultFile;
using onymix::detail::toUtf8;
using onymix::test::CandidateSet;
using onymix::test::readFile;
using onymix::test::writeDictionary;
using onymix::test::writeFile;

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// Names 明, 华, 明清, 明江, all of the favourable element Water (ordinal 2).
CandidateSet candidates() {
    CandidateSet set;
    set.groups = {
        {.strokes1 = 8, .wuxing1 = 2, .first = u"明华"},
        {.strokes1 = 8, .wuxing1 = 2, .first = u"明", .strokes2 = 11, .wuxing2 = 2, .second = u"清江"},
    };
    return set;
}

const BitSet freshSelection = bits(4, {0, 1, 2, 3});
const BitSet freshElements = bits(10, {2, 7});
const BitSet narrowedSelection = bits(4, {1, 3});
const BitSet narrowedElements = bits(10, {2, 3, 7});

constexpr std::string_view stampA = "20240101_120000";
constexpr std::string_view stampB = "20240102_120000";
constexpr std::string_view stampC = "20240103_120000";

void writeSaved(std::string_view stamp, const BitSet& selection, const BitSet& elements) {
    ByteArrayOutputStream out;
    SavedResultFile(selection, elements).write(out);
    fs::create_directory("saved");
    writeFile(fs::path("saved") / stamp, out.bytes());
}

std::optional<SavedResultFile> readSaved(const fs::path& path) {
    try {
        FileInputStream in(path);
        return SavedResultFile::read(in);
    } catch (const IOException&) {
        return std::nullopt;
    }
}

std::vector<std::uint8_t> indexBytes() {
    return fs::is_regular_file("results") ? readFile("results") : std::vector<std::uint8_t>{};
}

/// Whether the state is loaded whole: the counts rebuilt from it, one undo step, nothing unsaved.
void expectLoaded(const NameWizardModel& model, const BitSet& selection, const BitSet& elements) {
    EXPECT_EQ(model.selection, selection);
    EXPECT_EQ(model.selectionWuxing, elements);
    EXPECT_EQ(model.candidats, static_cast<std::int32_t>(selection.cardinality()));
    std::int32_t firstMing = 0;
    std::int32_t lastJiang = 0;
    for (std::size_t i = 0; i < model.names.size(); ++i) {
        if (selection.get(i)) {
            firstMing += model.names[i][0] == u'明';
            lastJiang += model.names[i] == u"明江";
        }
    }
    EXPECT_EQ(model.firstCharCounts.at(u'明'), firstMing);
    EXPECT_EQ(model.lastCharCounts.at(u'江'), lastJiang);
    EXPECT_EQ(model.selectionHistory.size(), 1U);
    EXPECT_EQ(model.selectionWuxingHistory.size(), 1U);
    EXPECT_FALSE(model.needSave);
}

/// Expects the narrowed version that the fixtures save, or else the fresh selection.
void expectLoadedVersion(const NameWizardModel& model, bool narrowed) {
    if (narrowed)
        expectLoaded(model, narrowedSelection, narrowedElements);
    else
        expectLoaded(model, freshSelection, freshElements);
}

class SavedResults : public ::testing::Test {
protected:
    void SetUp() override { writeDictionary(); }

    static NameWizardModelFree build() {
        ByteArrayInputStream in(candidates().bytes());
        return NameWizardModelFree(&in);
    }

    /// Installs a prompt that records what it offered and answers with answer.
    void answerPrompt(NameWizardModel& model, std::optional<std::u16string> answer) {
        model.setPrefixPrompt([this, answer](const std::optional<std::u16string>& offered) {
            offers.push_back(offered);
            return answer;
        });
    }

    std::vector<std::optional<std::u16string>> offers;
};

} // namespace

TEST_F(SavedResults, IndexIsReadAndItsLastEntryLoaded) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::vector<std::u16string> entries;
        std::optional<std::u16string> prefix;
        bool narrowed;
    };
    const std::u16string a = u"20240101_120000 甲";
    const std::u16string b = u"20240102_120000 乙";
    const std::u16string longLabel(28, u'字');
    const Case cases[] = {
        {"no index", [] {}, {}, u"全家", false},
        {"empty index", [] { writeFile("results", {}); }, {}, u"全家", false},
        {"index that is a directory", [] { fs::create_directory("results"); }, {}, u"全家", false},
        {"lines A, B and an unterminated C",
         [] { writeFile("results", bytes("20240101_120000 甲\n20240102_120000 乙\n20240103_120000 丙")); },
         {a, b},
         u"乙",
         true},
        {"carriage return before the line feed",
         [] { writeFile("results", bytes("20240101_120000 甲\r\n")); },
         {a + u'\r'},
         u"甲\r",
         true},
        {"line cut after 100 bytes",
         [] { writeFile("results", bytes("20240101_120000 " + toUtf8(std::u16string(40, u'字')) + "\n")); },
         {u"20240101_120000 " + longLabel},
         longLabel,
         true},
        {"cut inside a character",
         [] { writeFile("results", bytes("20240101_120000 a" + toUtf8(std::u16string(40, u'字')) + "\n")); },
         {u"20240101_120000 a" + std::u16string(27, u'字') + u'\uFFFD'},
         u"a" + std::u16string(27, u'字') + u'\uFFFD',
         true},
        {"invalid UTF-8",
         [] { writeFile("results", bytes("20240101_120000 \xFF\xFE\n")); },
         {u"20240101_120000 \uFFFD\uFFFD"},
         u"\uFFFD\uFFFD",
         true},
        {"last entry shorter than 16 characters",
         [] { writeFile("results", bytes("20240101_120000 甲\n20240101_120000\n")); },
         {a, u"20240101_120000"},
         std::nullopt,
         false},
        {"last entry without its file",
         [] { writeFile("results", bytes("20240109_120000 甲\n")); },
         {u"20240109_120000 甲"},
         std::nullopt,
         false},
        {"last entry naming a file outside saved/",
         [] {
             fs::create_directories("saved/a");
             writeSaved("a/../../outside", narrowedSelection, narrowedElements);
             writeFile("results", bytes("a/../../outside 甲\n"));
         },
         {u"a/../../outside 甲"},
         std::nullopt,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("results");
        fs::remove_all("saved");
        for (std::string_view stamp : {stampA, stampB, stampC})
            writeSaved(stamp, narrowedSelection, narrowedElements);
        c.prepare();
        const auto model = build();
        std::vector<std::u16string> expected{u"出厂版本"};
        expected.insert(expected.end(), c.entries.begin(), c.entries.end());
        EXPECT_EQ(model.resultHistory, expected);
        EXPECT_EQ(model.prefix, c.prefix);
        expectLoadedVersion(model, c.narrowed);
    }
}

TEST_F(SavedResults, LoadFallsBackToTheFreshSelection) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        std::u16string entry;
        std::u16string prefix;
        bool narrowed;
    };
    const Case cases[] = {
        {"factory entry", [] {}, u"出厂版本", u"全家", false},
        {"saved file missing", [] {}, u"20240109_120000 新", u"旧", false},
        {"entry shorter than 16 characters", [] {}, u"20240101_120000", u"旧", false},
        {"saved file that is a directory", [] { fs::create_directory("saved/20240109_120000"); },
         u"20240109_120000 新", u"旧", false},
        {"empty saved file", [] { writeFile("saved/20240109_120000", {}); }, u"20240109_120000 新", u"新",
         false},
        {"saved file of another format", [] { writeFile("saved/20240109_120000", bytes("not a bit set")); },
         u"20240109_120000 新", u"新", false},
        {"selection bit beyond the candidate list",
         [] {
             writeSaved("20240109_120000", bits(6, {1, 5}), narrowedElements);
         },
         u"20240109_120000 新", u"新", false},
        {"longer list with no bit beyond this one",
         [] {
             writeSaved("20240109_120000", bits(70, {1, 3}), narrowedElements);
         },
         u"20240109_120000 新", u"新", true},
        {"empty label", [] {}, u"20240101_120000 ", u"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("saved");
        writeSaved(stampA, narrowedSelection, narrowedElements);
        auto model = build();
        model.loadResult(u"20240101_120000 旧");
        model.removeMatchFirst(u'华');
        model.saveChoicesInMemory();
        c.prepare();
        model.loadResult(c.entry);
        EXPECT_EQ(model.prefix, c.prefix);
        expectLoadedVersion(model, c.narrowed);
    }
}

TEST_F(SavedResults, SaveWritesTheFileAndTheIndexLine) {
    fs::create_directory("saved");
    auto model = build();
    answerPrompt(model, u"小明");
    model.removeMatchFirst(u'华');
    model.saveChoicesInMemory();

    const auto result = model.saveResult();
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->size(), 2U + 15U);
    EXPECT_EQ(result->substr(0, 2), u"小明");
    const std::u16string stamp = result->substr(2);
    for (std::size_t i = 0; i < stamp.size(); ++i)
        EXPECT_TRUE(i == 8 ? stamp[i] == u'_' : stamp[i] >= u'0' && stamp[i] <= u'9') << toUtf8(stamp);

    EXPECT_EQ(model.resultHistory.back(), stamp + u" 小明");
    EXPECT_FALSE(model.needSave);
    EXPECT_EQ(indexBytes(), bytes(toUtf8(stamp + u" 小明\n")));
    const auto saved = readSaved(fs::path("saved") / toUtf8(stamp));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->selection(), model.selection);
    EXPECT_EQ(saved->selectionWuxing(), model.selectionWuxing);
    EXPECT_EQ(std::distance(fs::directory_iterator("saved"), fs::directory_iterator()), 1);

    // The next save still offers the label of the version loaded last, not of the one saved.
    model.saveResult();
    EXPECT_EQ(offers, (std::vector<std::optional<std::u16string>>{u"全家", u"全家"}));
}

TEST_F(SavedResults, NoLabelSavesNothing) {
    fs::create_directory("saved");
    for (const bool withPrompt : {false, true}) {
        SCOPED_TRACE(withPrompt);
        auto model = build();
        if (withPrompt)
            answerPrompt(model, std::nullopt);
        model.saveChoicesInMemory();
        EXPECT_EQ(model.saveResult(), std::nullopt);
        EXPECT_TRUE(model.needSave);
        EXPECT_EQ(model.resultHistory.size(), 1U);
        EXPECT_FALSE(fs::exists("results"));
        EXPECT_TRUE(fs::is_empty("saved"));
    }
}

TEST_F(SavedResults, ANewModelResumesTheNewestSave) {
    fs::create_directory("saved");
    std::u16string entry;
    BitSet selection;
    BitSet elements;
    {
        auto model = build();
        answerPrompt(model, u"");
        model.changeWuxingChoices(true, onymix::utils::WuXing::Gold, true);
        model.removeMatchLast(u'清');
        model.saveChoicesInMemory();
        ASSERT_TRUE(model.saveResult().has_value());
        entry = model.resultHistory.back();
        selection = model.selection;
        elements = model.selectionWuxing;
    }
    const auto model = build();
    EXPECT_EQ(model.resultHistory, (std::vector<std::u16string>{u"出厂版本", entry}));
    EXPECT_EQ(model.prefix, u"");
    expectLoaded(model, selection, elements);
}

TEST_F(SavedResults, TwoSavesInOneSecondShareTheLaterFile) {
    fs::create_directory("saved");
    auto model = build();
    std::vector<std::u16string> labels{u"甲", u"乙"};
    model.setPrefixPrompt([&labels](const std::optional<std::u16string>&) {
        std::u16string label = labels.front();
        std::rotate(labels.begin(), labels.begin() + 1, labels.end());
        return label;
    });
    // The two saves take far less than a second; one attempt in a great many straddles a second.
    std::optional<std::u16string> first;
    std::optional<std::u16string> second;
    for (int attempt = 0; attempt < 5 && (!first || first->substr(1) != second->substr(1)); ++attempt) {
        model.loadResult(u"出厂版本");
        first = model.saveResult();
        model.removeMatchFirst(u'华');
        second = model.saveResult();
        ASSERT_TRUE(first && second);
    }
    ASSERT_EQ(first->substr(1), second->substr(1));
    const std::u16string stamp = first->substr(1);
    const std::vector<std::u16string> lastTwo(model.resultHistory.end() - 2, model.resultHistory.end());
    EXPECT_EQ(lastTwo, (std::vector<std::u16string>{stamp + u" 甲", stamp + u" 乙"}));
    const BitSet later = model.selection;

    model.loadResult(stamp + u" 甲");
    EXPECT_EQ(model.prefix, u"甲");
    EXPECT_EQ(model.selection, later);
}

namespace {

/// Lets writes reach only the first bytes of any file, as a full disk would; the process ignores
/// the signal so that the write fails instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

TEST_F(SavedResults, FailedSaveChangesNothing) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        /// The file size limit, given the index's length; none for no limit.
        std::function<std::optional<std::uintmax_t>(std::uintmax_t)> limit;
    };
    const auto noLimit = [](std::uintmax_t) { return std::optional<std::uintmax_t>(); };
    // The saved file is shorter than the index, so a limit a few bytes above the index's length
    // stops the index line only.
    const std::string indexLine = "20240101_120000 甲乙丙\n";
    ByteArrayOutputStream savedFile;
    SavedResultFile(freshSelection, freshElements).write(savedFile);
    ASSERT_LT(savedFile.bytes().size(), indexLine.size());
    const Case cases[] = {
        {"no saved directory", [] { fs::remove_all("saved"); }, noLimit},
        {"saved is a file",
         [] {
             fs::remove_all("saved");
             writeFile("saved", {});
         },
         noLimit},
        {"index is a directory",
         [] {
             fs::remove("results");
             fs::create_directory("results");
         },
         noLimit},
        {"saved file cut short", [] {}, [](std::uintmax_t) { return std::optional<std::uintmax_t>(5); }},
        {"index line cut short", [] {},
         [](std::uintmax_t indexLength) { return std::optional<std::uintmax_t>(indexLength + 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("results");
        fs::remove_all("saved");
        fs::create_directory("saved");
        writeSaved(stampA, narrowedSelection, narrowedElements);
        writeFile("results", bytes(indexLine));
        auto model = build();
        answerPrompt(model, u"新的");
        model.removeMatchFirst(u'华');
        model.saveChoicesInMemory();
        c.prepare();
        const auto indexBefore = indexBytes();

        std::optional<FileSizeLimit> full;
        if (const auto limit = c.limit(indexBefore.size()))
            full.emplace(*limit);
        const auto result = model.saveResult();
        full.reset();

        EXPECT_EQ(result, std::nullopt);
        EXPECT_TRUE(model.needSave);
        EXPECT_EQ(model.resultHistory, (std::vector<std::u16string>{u"出厂版本", u"20240101_120000 甲乙丙"}));
        EXPECT_EQ(indexBytes(), indexBefore);
        if (fs::is_directory("saved")) {
            // A complete file may stay behind the failed index line; it belongs to no entry.
            for (const auto& file : fs::directory_iterator("saved")) {
                SCOPED_TRACE(file.path().string());
                EXPECT_EQ(file.path().filename().string().size(), 15U);
                const auto saved = readSaved(file.path());
                ASSERT_TRUE(saved.has_value());
                EXPECT_TRUE(file.path().filename().string() == stampA ||
                            saved->selection() == model.selection);
            }
        }
    }
}
