#pragma once

#include "model/PrefixPrompt.h"

class QWidget;

namespace onymix::detail {

/// The save-label prompt that the main window installs on the naming model: it asks with the save-label
/// dialog over `parent` (no owner once `parent` is gone).
gui::PrefixPrompt makePrefixPrompt(QWidget* parent);

} // namespace onymix::detail
