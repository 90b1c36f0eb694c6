#include "gui/NameWizardArvel.h"

int main(int argc, char** argv) {
    return onymix::gui::NameWizardArvel::main(argc, argv);
}
