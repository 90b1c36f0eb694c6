#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

/// The model keeps its text as std::u16string, the widgets as QString; both hold UTF-16 code units, so
/// crossing between them copies the units unchanged.
namespace onymix::detail {

inline QString toQString(std::u16string_view text) {
    return QStringView(text).toString();
}

inline std::u16string toU16String(const QString& text) {
    return text.toStdU16String();
}

} // namespace onymix::detail
