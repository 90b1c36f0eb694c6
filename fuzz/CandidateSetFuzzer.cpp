// The candidate-set stream read into the naming model, followed by narrowing steps and undo. The
// model reads the stream to its last item and no further; the bytes after it script the steps.
#include "FuzzProcess.h"
#include "ModelChecks.h"
#include "SeedData.h"

#include "ModelFixtures.h"
#include "io/ByteArrayInputStream.h"
#include "model/NameWizardModel.h"

#include <vector>

using namespace onymix::gui;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    onymix::fuzz::prepareProcess();
    onymix::test::writeDictionary(onymix::fuzz::seedDictionary());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A group multiplies its two lists, so a stream of n bytes may hold about (n / 4)^2 names: the
    // vendor's files are trusted that far. The bound keeps each run quick.
    if (size > 1024)
        return 0;
    ByteArrayInputStream in({data, data + size});
    try {
        NameWizardModel model(&in);
        onymix::fuzz::checkCounts(model);
        std::vector<std::uint8_t> script;
        for (int c = in.read(); c >= 0; c = in.read())
            script.push_back(static_cast<std::uint8_t>(c));
        onymix::fuzz::narrow(model, script);
    } catch (const onymix::fuzz::DataErrorRaised&) {
    }
    return 0;
}
