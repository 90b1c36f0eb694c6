#include "gui/NameWizardCirro.h"

namespace onymix::gui {

NameWizardCirro::NameWizardCirro()
    : NameWizardFree(QStringLiteral("Lanvemo3.5 Cirro专版"), u"cirro", PRODUCT_TYPE_CIRRO, u"bazicirro.htm",
                     u"quickcirro.htm") {}

int NameWizardCirro::main(int argc, char** argv) {
    return runEdition<NameWizardCirro>(argc, argv);
}

} // namespace onymix::gui
