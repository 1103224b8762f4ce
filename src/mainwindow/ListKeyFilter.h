#pragma once

#include <QObject>

class QComboBox;

namespace zelmora {

// Nothing can be typed into the element and scheme lists: every key that would type a
// character is dropped (a plain combo box would otherwise jump to the item starting with
// that letter), except Ctrl+C, and so is text from an input method. Navigation keys (arrows,
// Page Up/Down, Home/End) still work.
class ListKeyFilter : public QObject
{
    Q_OBJECT

public:
    static void install(QComboBox *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace zelmora
