// Start-up, each run a whole process of the probe, every one ending at its window's first paint:
// - on the installation data: an empty window, a window that shows the quick-start page in a text
//   browser (the least a start that shows that page can cost), and the full edition, whose time includes
//   the splash's fixed 100 ms;
// - child by child: the delivered edition's road from the 确定 of the child's data dialog to the wizard,
//   beside the full edition from its model's construction to the wizard on a "set.db" holding the same
//   candidate list; the probe reports these times itself.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

/// The working directories: the installation as run.sh lays it out, and a copy whose "set.db" the
/// child-by-child runs replace.
fs::path installationDirectory;
fs::path childrenDirectory;

/// Runs the probe in `directory` and returns what it printed; empty when it failed.
std::string runProbe(const fs::path& directory, const char* mode, const std::string& child = {}) {
    char probe[] = ONYMIX_STARTUP_PROBE;
    std::string childArgument = child;
    char* const arguments[] = {probe, const_cast<char*>(mode), child.empty() ? nullptr : childArgument.data(),
                               nullptr};
    int output[2];
    if (pipe(output) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t process = 0;
    const bool started = posix_spawn(&process, probe, &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string printed;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    if (!started || waitpid(process, &status, 0) != process || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return printed.empty() ? std::string("0") : printed;
}

void startProcess(benchmark::State& state, const char* mode) {
    for (auto _ : state) {
        if (runProbe(installationDirectory, mode).empty()) {
            state.SkipWithError("the start-up failed");
            return;
        }
    }
}

/// The time the probe measured inside the process.
void childRoad(benchmark::State& state, const char* mode) {
    const std::string child = std::to_string(state.range(0));
    for (auto _ : state) {
        const std::string printed = runProbe(childrenDirectory, mode, child);
        if (printed.empty()) {
            state.SkipWithError("the start-up failed");
            return;
        }
        state.SetIterationTime(std::strtod(printed.c_str(), nullptr) / 1000.0);
    }
}

BENCHMARK_CAPTURE(startProcess, empty_window, "empty")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(startProcess, quick_page_in_a_browser, "bound")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(startProcess, full_edition, "wizard")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(20);
BENCHMARK_CAPTURE(childRoad, partner_from_ok, "partner")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);
BENCHMARK_CAPTURE(childRoad, full_edition_same_list, "full")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

/// A working directory with the installation data, as run.sh lays it out.
fs::path layOutWorkingDirectory(const std::string& name) {
    const fs::path directory = fs::temp_directory_path() / name;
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
    installationDirectory = layOutWorkingDirectory("onymix-startup-bench");
    childrenDirectory = layOutWorkingDirectory("onymix-startup-bench-children");
    // The full edition writes "quick.htm", which the browser window shows.
    if (runProbe(installationDirectory, "wizard").empty())
        std::fprintf(stderr, "the full edition did not start\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(installationDirectory);
    fs::remove_all(childrenDirectory);
    return 0;
}
