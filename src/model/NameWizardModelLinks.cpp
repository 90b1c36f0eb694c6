// Web links of NameWizardModel: the gateway base and the name-test link of a candidate name.
#include "model/NameWizardModel.h"

#include <string>

namespace onymix::gui {

namespace {

// The build supplies the vendor's host and the domain of the partner sub-domains; the defaults
// lie under the reserved ".example" domain.
constexpr std::u16string_view gatewayHost = u"" ONYMIX_GATEWAY_HOST;

std::u16string decimal(std::int32_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

/// Month, day, hour and minute take one "0" in front below 10.
std::u16string twoDigits(std::int32_t value) {
    return (value < 10 ? u"0" : u"") + decimal(value);
}

} // namespace

std::u16string NameWizardModel::char2hex(char16_t c) {
    std::u16string hex;
    for (int shift = 12; shift >= 0; shift -= 4)
        hex.push_back(hexdigits[static_cast<std::size_t>(c >> shift & 0xF)]);
    return hex;
}

std::u16string NameWizardModel::baseURL() const {
    return u"http://" + std::u16string(gatewayHost) + std::u16string(GATEWAY_PATH);
}

std::u16string NameWizardModel::computeTestURL(const std::u16string& name) const {
    std::u16string url = baseURL() + u"/test/";
    url += u'$' + char2hex(xing);
    url += u'$' + char2hex(name[0]);
    if (name.size() == 2)
        url += u'$' + char2hex(name[1]);
    url += male ? u'1' : u'0';
    url += u'/' + decimal(yearTST);
    for (const std::int32_t value : {monthTST, dayTST, hourTST, minuteTST})
        url += twoDigits(value);
    if (!serial.empty())
        url += u"?serial=" + serial;
    return url;
}

} // namespace onymix::gui
