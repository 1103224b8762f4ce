#pragma once

#include <QLineEdit>

namespace zelmora {

// The search box (txtBusca): Enter, the keypad's too, is a command here, not text. The box
// takes it (nothing is typed, nothing propagates) and reports it; every other key types as in
// any one-line box. The focus stays here after a search, so the box itself tells screen
// readers which element it found.
class SearchBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit SearchBox(QWidget *parent);

    // Describes the box as having found `element` ("Ferro, 26") until the text is edited.
    void announceFound(const QString &element);

Q_SIGNALS:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace zelmora
