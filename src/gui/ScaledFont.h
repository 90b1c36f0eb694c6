#pragma once

#include <QFont>

namespace onymix::detail {

/// The application's (system) font, face and style kept, at `factor` times its height; the height is
/// truncated toward zero (9 points give 13 at 1.5 and 11 at 1.25).
QFont scaledSystemFont(double factor);

} // namespace onymix::detail
