#pragma once

#include <QFrame>

namespace zelmora {

// The selection frame (shpSelecao): a white outline two pixels wide around the selected cell.
// It paints only its outline and lets the mouse through, so the cell under it stays readable
// and pressable.
class SelectionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit SelectionFrame(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zelmora
