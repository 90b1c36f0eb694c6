#include "model/NameWizardModelFree.h"

namespace onymix::gui {

namespace {

// The build supplies the domain under which every partner has its sub-domain; the default lies
// under the reserved ".example" domain.
constexpr std::u16string_view gatewayDomain = u"" ONYMIX_GATEWAY_DOMAIN;

} // namespace

NameWizardModelFree::NameWizardModelFree(InputStream* in) : NameWizardModel(in) {}

std::u16string NameWizardModelFree::baseURL() const {
    return u"http://" + serial + u'.' + std::u16string(gatewayDomain) + std::u16string(GATEWAY_PATH);
}

} // namespace onymix::gui
