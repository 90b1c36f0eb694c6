#include "gui/NameWizard.h"

int main(int argc, char** argv) {
    return onymix::gui::NameWizard::main(argc, argv);
}
