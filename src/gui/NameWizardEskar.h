#pragma once

#include "gui/NameWizardFree.h"

namespace onymix::gui {

/// The Eskar partner edition.
class NameWizardEskar : public NameWizardFree {
public:
    NameWizardEskar();

    static int main(int argc, char** argv);
};

} // namespace onymix::gui
