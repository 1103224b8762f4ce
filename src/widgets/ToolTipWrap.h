#pragma once

#include <QObject>
#include <QString>

namespace zelmora {

// Tool tips wider than this many characters are shown over several lines.
inline constexpr int kToolTipLineLength = 60;

// `text` broken into lines of at most `lineLength` characters at blanks, keeping every word
// whole (a longer word gets a line of its own). Rich text and text that already has line
// breaks are left as they are.
QString wrapToolTip(const QString &text, int lineLength = kToolTipLineLength);

// Installed on the application: every widget's tool tip is shown wrapped, whoever set it.
class ToolTipWrapper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zelmora
