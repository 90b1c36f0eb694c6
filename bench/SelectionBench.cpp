// Narrowing must feel instant: each operation below has to stay well under one frame (16 ms) on a
// candidate list of 100,000 two-character names over 300 first and 300 last characters.
#include "ModelFixtures.h"

#include "io/ByteArrayInputStream.h"
#include "model/NameWizardModelFree.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace onymix::gui;
using namespace onymix::test;
using onymix::utils::WuXing;

namespace {

constexpr int water = 2;
constexpr char16_t firstBase = 0x4E00;
constexpr char16_t lastBase = 0x5000;

std::u16string run(char16_t base, int from, int count) {
    std::u16string characters;
    for (int i = 0; i < count; ++i)
        characters.push_back(static_cast<char16_t>(base + from + i));
    return characters;
}

/// The fresh selection of the favourable element, its counts and a new undo history.
void loadFactoryVersion(NameWizardModel& model) {
    model.loadResult(std::u16string(NameWizardModel::FACTORY_ENTRY));
}

/// Ten groups of 30 first characters by all 300 last characters, then 100 by 100: 100,000 names.
std::unique_ptr<NameWizardModel> buildLargeModel() {
    static const std::filesystem::path workDir = [] {
        auto dir = std::filesystem::temp_directory_path() / "onymix-bench";
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
        std::vector<DictionaryRecord> dictionary;
        for (int i = 0; i < 300; ++i) {
            dictionary.push_back({run(firstBase, i, 1), u"", (i % 4) * 100000000 + i * 37});
            dictionary.push_back({run(lastBase, i, 1), u"", (i % 4) * 100000000 + i * 53});
        }
        writeDictionary(dictionary);
        return dir;
    }();
    std::filesystem::current_path(workDir);

    CandidateSet set;
    for (int g = 0; g < 10; ++g) {
        set.groups.push_back({.strokes1 = 5 + g,
                              .wuxing1 = water,
                              .first = run(firstBase, g * 30, 30),
                              .strokes2 = 7,
                              .wuxing2 = (g % 2 == 0 ? water : 3),
                              .second = run(lastBase, 0, 300)});
    }
    set.groups.push_back({.strokes1 = 20,
                          .wuxing1 = water,
                          .first = run(firstBase, 0, 100),
                          .strokes2 = 9,
                          .wuxing2 = water,
                          .second = run(lastBase, 0, 100)});
    ByteArrayInputStream in(set.bytes());
    auto model = std::make_unique<NameWizardModelFree>(&in);
    model->changeWuxingChoices(false, WuXing::Fire, true);
    return model;
}

void LoadFreshSelection(benchmark::State& state) {
    const auto model = buildLargeModel();
    for (auto _ : state)
        loadFactoryVersion(*model);
}
BENCHMARK(LoadFreshSelection)->Unit(benchmark::kMillisecond);

void ChangeElementChoice(benchmark::State& state) {
    const auto model = buildLargeModel();
    bool on = false;
    for (auto _ : state) {
        model->changeWuxingChoices(false, WuXing::Fire, on);
        on = !on;
    }
}
BENCHMARK(ChangeElementChoice)->Unit(benchmark::kMillisecond);

void RemoveOneFirstCharacter(benchmark::State& state) {
    const auto model = buildLargeModel();
    for (auto _ : state) {
        state.PauseTiming();
        loadFactoryVersion(*model);
        state.ResumeTiming();
        model->removeMatchFirst(firstBase + 42);
        model->saveChoicesInMemory();
    }
}
BENCHMARK(RemoveOneFirstCharacter)->Unit(benchmark::kMillisecond);

void RemoveHundredFirstCharacters(benchmark::State& state) {
    const auto model = buildLargeModel();
    for (auto _ : state) {
        state.PauseTiming();
        loadFactoryVersion(*model);
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i)
            model->removeMatchFirst(static_cast<char16_t>(firstBase + i * 3));
        model->saveChoicesInMemory();
    }
}
BENCHMARK(RemoveHundredFirstCharacters)->Unit(benchmark::kMillisecond);

void UndoOneStep(benchmark::State& state) {
    const auto model = buildLargeModel();
    for (auto _ : state) {
        state.PauseTiming();
        model->removeMatchLast(lastBase + 7);
        model->saveChoicesInMemory();
        state.ResumeTiming();
        model->restoreChoicesFromMemory();
    }
}
BENCHMARK(UndoOneStep)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
