#include "gui/NameWizardBrisa.h"

namespace onymix::gui {

NameWizardBrisa::NameWizardBrisa()
    : NameWizardFree(QStringLiteral("Lanvemo3.5 Brisa专版"), u"brisa", PRODUCT_TYPE_BRISA, u"bazibrisa.htm",
                     u"quickbrisa.htm") {}

int NameWizardBrisa::main(int argc, char** argv) {
    return runEdition<NameWizardBrisa>(argc, argv);
}

} // namespace onymix::gui
