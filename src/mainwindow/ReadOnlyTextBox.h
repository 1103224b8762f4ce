#pragma once

#include <QPlainTextEdit>

namespace zelmora {

// A multi-line box for fixed texts (notes, references): the mouse selects, the scroll bar and
// the wheel scroll, Ctrl+C copies; every other key is discarded.
class ReadOnlyTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    ReadOnlyTextBox(const QString &objectName, QWidget *parent);

    // Back and text colour through the palette.
    void setColors(const QColor &back, const QColor &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zelmora
