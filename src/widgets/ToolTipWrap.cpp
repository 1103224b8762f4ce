/*
 * Wraps long plain tool tips at blanks. An application-wide event filter shows each widget's tip
 * through that wrapping when Qt asks for it.
 */
#include "widgets/ToolTipWrap.h"

#include <QHelpEvent>
#include <QStringList>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace zelmora {

QString wrapToolTip(const QString &text, int lineLength)
{
    if (text.size() <= lineLength || text.contains(QLatin1Char('\n')) || Qt::mightBeRichText(text))
        return text;
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Greedy fill. With lineLength 10, "aaaa bbbb cc" keeps "aaaa bbbb" (4+1+4=9) and moves
        // "cc" on (9+1+2=12). A word longer than the limit is only ever added to an empty line, so
        // it stands alone.
        if (!line.isEmpty() && line.size() + 1 + word.size() > lineLength) {
            lines.append(line);
            line.clear();
        }
        if (!line.isEmpty())
            line += QLatin1Char(' ');
        line += word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines.join(QLatin1Char('\n'));
}

bool ToolTipWrapper::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const QString tip = widget->toolTip();
    const QString wrapped = wrapToolTip(tip);
    // Tips that wrapping leaves unchanged, empty ones included, are left to Qt's own handling.
    if (wrapped == tip)
        return false; // an empty tip lets the event travel on to the parent, as Qt does
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), wrapped, widget, QRect(),
                       widget->toolTipDuration());
    return true;
}

} // namespace zelmora
