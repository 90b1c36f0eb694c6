// The pages that list characters and names must answer a click within a frame (16 ms) and never take
// 100 ms, on lists as large as the installation data give: 1,500 distinct first characters over 60,000
// names, and groups of 500 names sharing their first character. Each rebuild below is timed with the
// layout and painting it causes, offscreen, with the program's own fonts.
#include "PageFixture.h"

#include "gui/Application.h"
#include "gui/DecisionPage.h"
#include "gui/FirstCharPage.h"
#include "gui/WuXingPage.h"

#include <QCheckBox>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace onymix::test;
using onymix::gui::NameWizard;

namespace {

constexpr char16_t kFirstBase = 0x4E00;
constexpr char16_t kSecondBase = 0x6000;
constexpr int kWaterOfFirst = kWater;

std::u16string run(char16_t base, int count) {
    std::u16string characters;
    for (int k = 0; k < count; ++k)
        characters.push_back(static_cast<char16_t>(base + k));
    return characters;
}

/// The full edition on `firsts` first characters, each with `seconds` second characters, opened in a
/// working directory of its own.
std::unique_ptr<NameWizard> openLargeWizard(const char* name, int firsts, int seconds) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    CandidateSet set;
    set.groups = {{.strokes1 = 5,
                   .wuxing1 = kWater,
                   .first = run(kFirstBase, firsts),
                   .strokes2 = 6,
                   .wuxing2 = kWater,
                   .second = run(kSecondBase, seconds)}};
    // Frequency values of every gender class, so that the colours of the third pass are worked out too.
    std::vector<DictionaryRecord> dictionary;
    for (int k = 0; k < firsts; ++k)
        dictionary.push_back({run(static_cast<char16_t>(kFirstBase + k), 1), u"", (k % 4) * 100000000 + k});
    writeInstallation(set, dictionary);
    return openWizard();
}

/// Every button gets a new text each time: the quick-check character moves the whole list by one.
void FirstCharPageRebuild(benchmark::State& state) {
    const auto wizard = openLargeWizard("onymix-page-bench-first", 1500, 40);
    showPage(*wizard, 2);
    auto& page = *wizard->firstCharPage;
    const QString last = QChar(kFirstBase + 1499);
    for (auto _ : state) {
        page.quickCheck = page.quickCheck.isEmpty() ? last : QString();
        page.initChoices();
        settle();
    }
    state.counters["buttons"] = static_cast<double>(page.choices->findChildren<QCheckBox*>().size());
}
BENCHMARK(FirstCharPageRebuild)->Unit(benchmark::kMillisecond);

/// The worst case: every button made anew, as after undoing a step that had emptied the list.
void FirstCharPageRefill(benchmark::State& state) {
    const auto wizard = openLargeWizard("onymix-page-bench-refill", 1500, 40);
    showPage(*wizard, 2);
    auto& page = *wizard->firstCharPage;
    auto& water = *wizard->wuXingPage->wuxing[kWaterOfFirst];
    for (auto _ : state) {
        state.PauseTiming();
        water.click();
        page.initChoices();
        settle();
        water.click();
        state.ResumeTiming();
        page.initChoices();
        settle();
    }
}
BENCHMARK(FirstCharPageRefill)->Unit(benchmark::kMillisecond);

/// Applying with every name ticked moves on to the next group of 500 names.
void DecisionPageNextGroup(benchmark::State& state) {
    const auto wizard = openLargeWizard("onymix-page-bench-decision", 120, 500);
    showPage(*wizard, 4);
    auto& page = *wizard->decisionPage;
    for (auto _ : state) {
        page.initChoices(true);
        settle();
    }
    state.counters["names"] = static_cast<double>(page.choices->findChildren<QCheckBox*>().size());
}
BENCHMARK(DecisionPageNextGroup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    onymix::gui::Application application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
