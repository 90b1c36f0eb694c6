#include "gui/NameWizardDunel.h"

namespace onymix::gui {

NameWizardDunel::NameWizardDunel()
    : NameWizardFree(QStringLiteral("Lanvemo3.5 Dunel专版"), u"dunel", PRODUCT_TYPE_DUNEL, u"bazidunel.htm",
                     u"quickdunel.htm") {}

int NameWizardDunel::main(int argc, char** argv) {
    return runEdition<NameWizardDunel>(argc, argv);
}

} // namespace onymix::gui
