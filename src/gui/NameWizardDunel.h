#pragma once

#include "gui/NameWizardFree.h"

namespace onymix::gui {

/// The Dunel partner edition.
class NameWizardDunel : public NameWizardFree {
public:
    NameWizardDunel();

    static int main(int argc, char** argv);
};

} // namespace onymix::gui
