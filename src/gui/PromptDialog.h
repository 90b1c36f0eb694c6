#pragma once

#include "gui/UserInfo.h"

#include <QString>

#include <optional>

class QWidget;

namespace onymix::gui {

/// The program's three small modal dialogs. Each call builds its dialog over `parent`, runs a nested
/// event loop until the dialog closes (the other windows take no input meanwhile) and returns what was
/// entered, or none when the user cancelled or closed the window.
class PromptDialog {
public:
    PromptDialog() = delete;

    /// The child's surname, gender and birth date and time, asked at start-up. None also when the
    /// surname was left blank; the year is not checked here.
    static std::optional<UserInfo> promptUserInfo(QWidget* parent);

    /// Edits the quick-check characters of the character pages; the text comes back as typed.
    static std::optional<QString> promptQuickCheck(QWidget* parent, const QString& initialText);

    /// The label for saving the current result: a preset or any typed text. `initialText` none offers
    /// "全家".
    static std::optional<QString> promptResultPrefix(QWidget* parent,
                                                     const std::optional<QString>& initialText);
};

} // namespace onymix::gui
