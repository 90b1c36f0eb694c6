#include "gui/Application.h"

#include "io/ErrorReport.h"

#include <QLibraryInfo>

#include <cxxabi.h>

#include <exception>
#include <iostream>
#include <string>

namespace onymix::gui {

void Application::reportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        detail::printError(std::cerr, error);
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        std::cerr << (type ? detail::readableTypeName(*type) : std::string("unknown exception")) << std::endl;
    }
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Without the translation installed Qt's texts stay English; the program still works.
    if (m_qtTexts.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_qtTexts);
}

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
