// The curation tool rebuilds its page of 200 check buttons on every page step and filter change, on
// the user-interface thread: a rebuild has to stay well under 100 ms.
#include "CurationFixtures.h"

#include "gui/Application.h"
#include "tools/MingPreProcessor.h"

#include <QCheckBox>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

void pageRebuild(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "onymix-curation-bench";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    onymix::test::writeZidian(onymix::test::distinctRecords(450));

    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "curation_bench";
    char* argv[] = {name, nullptr};
    onymix::gui::Application application(argc, argv);
    onymix::gui::MingPreProcessor tool;
    tool.createContents();
    tool.window().show();
    auto* showEliminated = tool.window().findChild<QCheckBox*>(QStringLiteral("button_bad"));
    for (auto _ : state)
        showEliminated->click();
}

} // namespace

BENCHMARK(pageRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
