// The index "results" and a saved file under "saved/": the input is the index text and the saved
// file's bytes, separated by a form feed. The model is built over a fixed candidate set and so loads
// the last entry of the index; then every entry is loaded in turn. A saved file that reads must also
// write and read back the same.
#include "FuzzProcess.h"
#include "InputSegments.h"
#include "ModelChecks.h"
#include "SeedData.h"

#include "GzipWriter.h"
#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "io/IOException.h"
#include "model/NameWizardModel.h"
#include "model/SavedResultFile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace onymix::gui;
using onymix::detail::SavedResultFile;

namespace {

void requireSavedFileRoundTrip(const std::vector<std::uint8_t>& bytes) {
    try {
        ByteArrayInputStream in(bytes);
        const SavedResultFile saved = SavedResultFile::read(in);
        ByteArrayOutputStream out;
        saved.write(out);
        ByteArrayInputStream again(out.takeBytes());
        const SavedResultFile reread = SavedResultFile::read(again);
        if (reread.selection() != saved.selection() || reread.selectionWuxing() != saved.selectionWuxing())
            std::abort();
    } catch (const IOException&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    onymix::fuzz::prepareProcess();
    onymix::test::writeScrambledTable("h.db3", onymix::fuzz::seedDictionaryBytes());
    std::filesystem::create_directory("saved");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto segments = onymix::fuzz::splitSegments({data, size}, 2);
    onymix::test::writeFile("results", segments[0]);
    onymix::test::writeFile(std::filesystem::path("saved") / onymix::fuzz::savedStamp, segments[1]);
    requireSavedFileRoundTrip(segments[1]);

    ByteArrayInputStream set(onymix::fuzz::seedCandidateSet().bytes());
    try {
        NameWizardModel model(&set);
        onymix::fuzz::checkCounts(model);
        const auto entries = model.resultHistory;
        for (std::size_t i = 0; i < std::min<std::size_t>(entries.size(), 16); ++i) {
            model.loadResult(entries[i]);
            onymix::fuzz::checkCounts(model);
        }
    } catch (const onymix::fuzz::DataErrorRaised&) {
        // Not for a damaged index or saved file: they never make the installation damaged.
        std::abort();
    }
    return 0;
}
