// The character databases "d.db3" (girls) and "e.db3" (boys) and the surname table "f.db3": the
// input is their three texts, separated by form feeds, which the target compresses and scrambles.
// Every query and the tool's dump then run over what was loaded.
#include "FuzzProcess.h"
#include "InputSegments.h"

#include "model/NameDBFree.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

using namespace onymix::gui;

namespace {

/// The queries must agree with one another: the five element sets of a stroke count make up its
/// set, and the surnames of a stroke count are among its characters.
void queryEveryStrokeCount(const NameDBFree& database) {
    const std::int32_t last = std::min(database.getMaxStroke(), 64) + 1;
    for (std::int32_t strokes = 0; strokes <= last; ++strokes) {
        const NameDBFree::CharSet all = database.getHanziByStroke(strokes);
        std::size_t byElement = 0;
        for (const auto element : onymix::utils::WuXing::values()) {
            for (const char16_t c : database.getHanziByStrokeAndWuxing(strokes, element)) {
                if (!all.contains(c))
                    std::abort();
                ++byElement;
            }
        }
        if (byElement < all.size())
            std::abort();
        for (const char16_t c : database.getXingByStroke(strokes)) {
            if (!all.contains(c) || !NameDBFree::strokes4xing().contains(c))
                std::abort();
        }
        for (const char16_t c : all)
            database.getWuxing(c);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    onymix::fuzz::prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    onymix::fuzz::writeScrambledTables({data, size}, {"d.db3", "e.db3", "f.db3"});
    NameDBFree::initClass();
    queryEveryStrokeCount(NameDBFree::standard0());
    queryEveryStrokeCount(NameDBFree::standard1());
    std::ostringstream answers;
    NameDBFree::runTool({"3"}, answers, "dump");
    NameDBFree::runTool({}, answers, "dump");
    return 0;
}
