#include "gui/NameWizardDunel.h"

int main(int argc, char** argv) {
    return onymix::gui::NameWizardDunel::main(argc, argv);
}
