#include "io/ErrorReport.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <ostream>

namespace onymix::detail {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void printError(std::ostream& out, const std::exception& error) {
    out << readableTypeName(typeid(error)) << ": " << error.what() << std::endl;
}

} // namespace onymix::detail
