#pragma once

// Every line break the program writes is CR LF, as the text boxes and the clipboard show them.
// Fixed texts of the windows are written as lists of lines.

#include <QString>

#include <initializer_list>

namespace zelmora {

inline const QString kLineEnd = QStringLiteral("\r\n");

// The UTF-8 lines joined, each one followed by CR LF.
inline QString linesWithCrLf(std::initializer_list<const char *> lines)
{
    QString text;
    for (const char *line : lines)
        text += QString::fromUtf8(line) + kLineEnd;
    return text;
}

} // namespace zelmora
