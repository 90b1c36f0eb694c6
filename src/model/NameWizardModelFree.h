#pragma once

#include "model/NameWizardModel.h"

namespace onymix::gui {

/// The naming model of the partner editions, built on the candidate set they generate in memory.
class NameWizardModelFree : public NameWizardModel {
public:
    explicit NameWizardModelFree(InputStream* in);

    /// The partner's own gateway: the sub-domain named by the channel code.
    std::u16string baseURL() const override;
};

} // namespace onymix::gui
