#include "model/ErrorReport.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <ostream>
#include <typeinfo>

namespace onymix::detail {

void printError(std::ostream& out, const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    out << (status == 0 ? demangled.get() : mangled) << ": " << error.what() << std::endl;
}

} // namespace onymix::detail
