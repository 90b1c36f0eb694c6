#pragma once

#include <QApplication>
#include <QTranslator>

namespace onymix::gui {

/// The application object of every windowed entry operation. An exception must never cross Qt's event
/// loop, yet one that escapes an event handler has to end the run as if it had left the loop: it is
/// reported on standard error (its type and message) and every running event loop, nested ones included,
/// ends, so that the entry operation returns normally and the process exits with status 0.
///
/// The program speaks Chinese whatever the system's language: Qt's own texts (the context menus of the
/// text fields, the standard buttons, the calendar) come from Qt's Simplified Chinese translation.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    /// Prints the exception being handled as "type: message" on standard error.
    static void reportCurrentException();

private:
    QTranslator m_qtTexts;
};

} // namespace onymix::gui
