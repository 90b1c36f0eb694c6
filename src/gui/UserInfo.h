#pragma once

namespace onymix::gui {

/// The child's data as entered in the start-up dialog, handed to the partner editions unchecked.
struct UserInfo {
    char16_t xing; ///< the surname, one character
    int year;
    int month; ///< 1 to 12
    int day;
    int hour; ///< 0 to 23
    int minute;
    bool male;

    bool operator==(const UserInfo&) const = default;
};

} // namespace onymix::gui
