// The character dictionary "h.db3": the input is its decompressed records, which the target
// compresses and scrambles as the data builder does (the file layers have a target of their own).
// The frequency order over the loaded characters must be a strict total order.
#include "FuzzProcess.h"
#include "ModelChecks.h"
#include "SeedData.h"

#include "GzipWriter.h"
#include "io/ByteArrayInputStream.h"
#include "model/NameWizardModel.h"

#include <cstdlib>
#include <vector>

using namespace onymix::gui;

namespace {

/// The loaded characters and two without a value, few enough for a check of every triple.
std::vector<char16_t> sampleCharacters(const NameWizardModel& model) {
    std::vector<char16_t> sample{u'\0', u'\uFFFF'};
    for (const auto& entry : model.zipin) {
        if (sample.size() == 16)
            break;
        sample.push_back(entry.first);
    }
    return sample;
}

int sign(std::int32_t value) {
    return (value > 0) - (value < 0);
}

void requireStrictTotalOrder(const NameWizardModel& model) {
    const auto characters = sampleCharacters(model);
    const CharFrequencyComparator& order = model.comparatorFreq;
    for (const char16_t a : characters) {
        for (const char16_t b : characters) {
            if (sign(order.compare(a, b)) != -sign(order.compare(b, a)) ||
                (order.compare(a, b) == 0) != (a == b))
                std::abort();
            for (const char16_t c : characters) {
                if (order.compare(a, b) < 0 && order.compare(b, c) < 0 && order.compare(a, c) >= 0)
                    std::abort();
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    onymix::fuzz::prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    onymix::test::writeScrambledTable("h.db3", {data, data + size});
    // The order differs for a boy and a girl.
    for (const bool male : {false, true}) {
        auto candidates = onymix::fuzz::seedCandidateSet();
        candidates.male = male;
        ByteArrayInputStream set(candidates.bytes());
        try {
            const NameWizardModel model(&set);
            for (const auto& entry : model.zipin) {
                if (!model.getDesc4Char(entry.first))
                    std::abort();
            }
            requireStrictTotalOrder(model);
            onymix::fuzz::checkCounts(model);
        } catch (const onymix::fuzz::DataErrorRaised&) {
            // Not for a damaged dictionary: only for an unreadable file, which this one is not.
            std::abort();
        }
    }
    return 0;
}
