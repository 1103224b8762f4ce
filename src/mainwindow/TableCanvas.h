#pragma once

#include <QWidget>

namespace zelmora {

// The table canvas (pctTabela): holds the cells and everything drawn on the table, takes the
// keyboard focus, shows a mark along its edge while it has it, and reports the arrow keys,
// whatever the modifiers, to the window.
class TableCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit TableCanvas(QWidget *parent);

Q_SIGNALS:
    void keyDown(int key);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zelmora
