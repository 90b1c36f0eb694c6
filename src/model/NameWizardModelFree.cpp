#include "model/NameWizardModelFree.h"

namespace onymix::gui {

NameWizardModelFree::NameWizardModelFree(InputStream* in) : NameWizardModel(in) {}

} // namespace onymix::gui
