#include "gui/NameWizardArvel.h"

namespace onymix::gui {

NameWizardArvel::NameWizardArvel()
    : NameWizardFree(QStringLiteral("Lanvemo3.5 Arvel专版"), u"Arvel", PRODUCT_TYPE_ARVEL, u"baziarvel.htm",
                     u"quickarvel.htm") {}

int NameWizardArvel::main(int argc, char** argv) {
    return runEdition<NameWizardArvel>(argc, argv);
}

} // namespace onymix::gui
