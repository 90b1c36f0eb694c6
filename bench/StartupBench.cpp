// Start-up of the full edition on the installation data, beside an empty window started and shown the
// same way, both as whole processes. The wizard's time includes the splash's fixed 100 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

void startProcess(benchmark::State& state, const char* mode) {
    char probe[] = ONYMIX_STARTUP_PROBE;
    char* const arguments[] = {probe, const_cast<char*>(mode), nullptr};
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, probe, nullptr, nullptr, arguments, environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the start-up failed");
            return;
        }
    }
}

BENCHMARK_CAPTURE(startProcess, empty_window, "empty")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(startProcess, full_edition, "wizard")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);

/// A working directory with the installation data, as run.sh lays it out.
fs::path layOutWorkingDirectory() {
    const fs::path directory = fs::temp_directory_path() / "onymix-startup-bench";
    fs::remove_all(directory);
    fs::copy(ONYMIX_DATA_DIR, directory, fs::copy_options::recursive);
    fs::remove_all(directory / "build");
    fs::create_directory(directory / "saved");
    return directory;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path directory = layOutWorkingDirectory();
    fs::current_path(directory);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(directory);
    return 0;
}
