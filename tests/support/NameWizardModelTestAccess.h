#pragma once

#include "model/NameWizardModel.h"

namespace onymix::gui {

/// Reaches the model's private rules from the tests.
class NameWizardModelTestAccess {
public:
    static bool isVersionSupported(std::u16string_view version) {
        return NameWizardModel::isVersionSupported(version);
    }
};

} // namespace onymix::gui
