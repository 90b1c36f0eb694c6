#include "gui/NameWizardCirro.h"

int main(int argc, char** argv) {
    return onymix::gui::NameWizardCirro::main(argc, argv);
}
