#pragma once

#include "gui/NameWizardFree.h"

namespace onymix::gui {

/// The Brisa partner edition.
class NameWizardBrisa : public NameWizardFree {
public:
    NameWizardBrisa();

    static int main(int argc, char** argv);
};

} // namespace onymix::gui
