#pragma once

#include <exception>
#include <iosfwd>
#include <string>
#include <typeinfo>

namespace onymix::detail {

/// The source-level name of a type, such as "onymix::gui::IOException".
std::string readableTypeName(const std::type_info& type);

/// Writes the error's type and message on one line, the form every tool and table loader uses to
/// report a failure it goes on after.
void printError(std::ostream& out, const std::exception& error);

} // namespace onymix::detail
