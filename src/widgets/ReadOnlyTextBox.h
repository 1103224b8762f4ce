#pragma once

#include "elementdata/ElementData.h"

#include <QPlainTextEdit>

namespace zelmora {

// A multi-line box for fixed texts (notes, references, report, information, version notes):
// the mouse and the caret keys select, the scroll bars and the wheel scroll, nothing can change
// the text. Of the other keys only Ctrl+C acts, where copying is allowed; typed text that
// arrives through an input method (a dead key, say), a drop or an accessibility client's edit
// is refused too.
class ReadOnlyTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class Copy { WithCtrlC, Never };
    enum class Lines { Wrap, RunOn }; // RunOn: long lines scroll sideways instead of wrapping

    ReadOnlyTextBox(const QString &objectName, QWidget *parent, Copy copy = Copy::WithCtrlC,
                    Lines lines = Lines::Wrap);

    // Back and text colour.
    void setColors(ElementData::ColorValue back, ElementData::ColorValue text);

    // The one way to change the text: it hides QPlainTextEdit::setPlainText, and a text written
    // any other way (an accessibility client's edit) is put back at once.
    void setPlainText(const QString &text);

protected:
    // The box's own menu (copy, select all), then the actions added to the box.
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void keepText();

    Copy m_copy;
    QString m_text;
    bool m_settingText = false;
};

} // namespace zelmora
