#pragma once

#include "gui/NameWizardFree.h"

namespace onymix::gui {

/// The Cirro partner edition.
class NameWizardCirro : public NameWizardFree {
public:
    NameWizardCirro();

    static int main(int argc, char** argv);
};

} // namespace onymix::gui
