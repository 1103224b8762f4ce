#pragma once

#include <QFrame>

namespace zelmora {

// The selection frame (shpSelecao) around the selected cell: a white ring with a black one
// inside, so that all four sides show on every cell colour. It paints only its outline and
// lets the mouse through, so the cell under it stays readable and pressable.
class SelectionFrame : public QFrame
{
    Q_OBJECT

public:
    explicit SelectionFrame(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zelmora
