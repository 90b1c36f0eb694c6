// The stroke-pair tables "a.db3" (girls) and "b.db3" (boys) and the birth-time table "c.db3": the
// input is the two texts and the birth-time records, separated by form feeds, which the target
// compresses and scrambles. From them a candidate set is generated for a girl and a boy, and the
// model reads each back; its counts must agree with what it read.
#include "FuzzProcess.h"
#include "InputSegments.h"
#include "ModelChecks.h"
#include "SeedData.h"

#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "model/GenerateNameSetFree.h"
#include "model/NameDBFree.h"
#include "model/NameWizardModelFree.h"

using namespace onymix::gui;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    onymix::fuzz::prepareProcess();
    onymix::fuzz::writeGenerationInstallation();
    NameDBFree::initClass();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    onymix::fuzz::writeScrambledTables({data, size}, {"a.db3", "b.db3", "c.db3"});
    GenerateNameSetFree::initClass();
    GenerateNameSetFree::initBazi();
    for (const int gender : {0, 1}) {
        const onymix::fuzz::Child& child = onymix::fuzz::seedChild();
        ByteArrayOutputStream stream;
        if (!GenerateNameSetFree::generateNameSet(
                u"eskar", 5, onymix::fuzz::baziTemplateFile, onymix::fuzz::quickTemplateFile, child.xing,
                child.year, child.month, child.day, child.hour, child.minute, u"", 120.0, gender, stream))
            continue;
        ByteArrayInputStream in(stream.takeBytes());
        try {
            const NameWizardModelFree model(&in);
            onymix::fuzz::checkCounts(model);
        } catch (const onymix::fuzz::DataErrorRaised&) {
            // A birth time the table gives no element: the stream names none, as for the installation.
        }
    }
    return 0;
}
