#pragma once

#include <exception>
#include <iosfwd>

namespace onymix::detail {

/// Writes the error's type and message on one line, the form every tool and table loader uses to
/// report a failure it goes on after.
void printError(std::ostream& out, const std::exception& error);

} // namespace onymix::detail
