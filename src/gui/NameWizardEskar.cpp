#include "gui/NameWizardEskar.h"

namespace onymix::gui {

NameWizardEskar::NameWizardEskar()
    : NameWizardFree(QStringLiteral("Lanvemo3.5 Eskar专版"), u"eskar", PRODUCT_TYPE_ESKAR, u"bazieskar.htm",
                     u"quickeskar.htm") {}

int NameWizardEskar::main(int argc, char** argv) {
    return runEdition<NameWizardEskar>(argc, argv);
}

} // namespace onymix::gui
