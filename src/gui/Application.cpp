#include "gui/Application.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <typeinfo>

namespace onymix::gui {

namespace {

std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

/// Prints the exception being handled as "type: message" on standard error.
void reportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        std::cerr << readableTypeName(typeid(error)) << ": " << error.what() << std::endl;
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        std::cerr << (type ? readableTypeName(*type) : std::string("unknown exception")) << std::endl;
    }
}

} // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        // exit() rather than quit(): quit() would first close the windows and run their close handlers.
        exit(0);
        return false;
    }
}

} // namespace onymix::gui
