#pragma once

// The program writes every line break as CR LF; a text box shows each as one line break (LF).

#include <QString>
#include <QStringList>

namespace guitest {

// What a text box shows of `text`.
inline QString crlfToLf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// No lone CR and no lone LF: every line break is CR LF.
inline bool onlyCrLf(const QString &text)
{
    const qsizetype pairs = text.count(QStringLiteral("\r\n"));
    return text.count(QLatin1Char('\r')) == pairs && text.count(QLatin1Char('\n')) == pairs;
}

// The lines of a text whose every line ends with CR LF, the last one too.
inline QStringList crlfLines(const QString &text)
{
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
}

} // namespace guitest
