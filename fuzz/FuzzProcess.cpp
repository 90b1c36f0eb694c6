#include "FuzzProcess.h"

#include "model/NameWizardModel.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

namespace onymix::fuzz {

namespace {

namespace fs = std::filesystem;

fs::path& workDir() {
    static fs::path dir;
    return dir;
}

void removeWorkDir() {
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(workDir(), ignored);
}

} // namespace

void prepareProcess() {
    std::string pattern = (fs::temp_directory_path() / "onymix-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        std::abort();
    workDir() = pattern;
    fs::current_path(workDir());
    std::atexit(removeWorkDir);

    gui::NameWizardModel::setDataErrorHandler([](std::u16string_view) { throw DataErrorRaised{}; });
    // Sanitizer and libFuzzer reports write to the descriptor directly and still show.
    std::cerr.rdbuf(nullptr);
}

} // namespace onymix::fuzz
