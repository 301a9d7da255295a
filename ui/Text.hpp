#pragma once
// UTF-8 std::string and QString, one way to convert.

#include <QString>
#include <string>
#include <string_view>

namespace ui {

inline QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
inline std::string S(const QString& text) { return text.toUtf8().toStdString(); }

// An indexed object name of a control array, such as "txtLatD(1)".
inline QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

}  // namespace ui
