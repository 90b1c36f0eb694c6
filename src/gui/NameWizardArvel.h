#pragma once

#include "gui/NameWizardFree.h"

namespace onymix::gui {

/// The Arvel partner edition.
class NameWizardArvel : public NameWizardFree {
public:
    NameWizardArvel();

    static int main(int argc, char** argv);
};

} // namespace onymix::gui
