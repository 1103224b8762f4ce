#pragma once

#include "widgets/ClickTracker.h"

#include <QLineEdit>

namespace zelmora {

// A one-line box whose text can be selected and copied but never changed: a click selects
// the whole text, Ctrl+C copies it. Typed text that arrives through an input method (a dead
// key, say) is refused like any other. Value boxes and the About window's addresses are such
// boxes.
class ReadOnlyLine : public QLineEdit
{
    Q_OBJECT

public:
    explicit ReadOnlyLine(QWidget *parent);

    // The one way to change the text: it hides QLineEdit::setText, and a text written any other
    // way (an accessibility client's edit) is put back at once.
    void setText(const QString &text);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void keepText();

    ClickTracker m_click;
    QString m_text;
    bool m_settingText = false;
};

} // namespace zelmora
