#include "gui/NameWizardBrisa.h"

int main(int argc, char** argv) {
    return onymix::gui::NameWizardBrisa::main(argc, argv);
}
