#pragma once

#include <functional>
#include <optional>
#include <string>

namespace onymix::gui {

/// Asks the user for the label of a save. `offered` is the label to preset (none: the dialog's own
/// default); the answer is none when the user cancels. The user interface installs one on the model.
using PrefixPrompt =
    std::function<std::optional<std::u16string>(const std::optional<std::u16string>& offered)>;

} // namespace onymix::gui
