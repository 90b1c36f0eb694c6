#include "gui/NameWizardEskar.h"

int main(int argc, char** argv) {
    return onymix::gui::NameWizardEskar::main(argc, argv);
}
