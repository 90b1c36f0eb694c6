#pragma once

#include "model/NameWizardModel.h"

namespace onymix::gui {

/// Reaches the model's private rules from the tests.
class NameWizardModelTestAccess {
public:
    static bool isVersionSupported(std::u16string_view version) {
        return NameWizardModel::isVersionSupported(version);
    }

    /// What loading a fresh version does: the fresh selection of w, its counts and one recorded state.
    static void startFresh(NameWizardModel& model, utils::WuXing w) {
        model.createFreshSelectionAndWuxing(w);
        model.initCharCounts();
        model.selectionHistory.clear();
        model.selectionWuxingHistory.clear();
        model.saveChoicesInMemory();
        model.needSave = false;
        model.candidats = static_cast<std::int32_t>(model.selection.cardinality());
    }
};

} // namespace onymix::gui
