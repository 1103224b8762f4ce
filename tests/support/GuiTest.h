#pragma once

// Helpers shared by the GUI suites: application set-up, finding controls by the names they
// carry, a window that has the keyboard focus, selecting as a user does; with them, typing
// (Typing.h) and reaching a modal window without hanging (ModalWatch.h).

#include "ModalWatch.h"
#include "Typing.h"

#include "mainwindow/startup/AppSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

#include <array>

namespace guitest {

// Name, fonts and style as the program has them; call from initTestCase().
inline void setUpApplication()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        zelmora::setUpApplication(*app);
}

// The control `name` of type T under `root`, or nullptr (check it with QVERIFY).
template <class T = QWidget>
T *control(const QObject *root, const QString &name)
{
    return root->findChild<T *>(name);
}

// The text of the label or one-line box `name` under `root`.
inline QString textOf(const QObject *root, const QString &name)
{
    if (auto *label = control<QLabel>(root, name))
        return label->text();
    if (auto *box = control<QLineEdit>(root, name))
        return box->text();
    return QStringLiteral("<no control %1>").arg(name);
}

// The text a label, one-line box, multi-line box or list edit field shows.
inline QString shownText(const QWidget *widget)
{
    if (auto *list = qobject_cast<const QComboBox *>(widget))
        return list->lineEdit() ? list->lineEdit()->text() : list->currentText();
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return line->text();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return plain->toPlainText();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return {};
}

// Selects the start of a multi-line box's text with the mouse, dragging over as much as
// `leadingText` takes.
inline void dragOverStart(QPlainTextEdit *box, const QString &leadingText)
{
    const QPoint from = box->cursorRect(QTextCursor(box->document())).center();
    const QPoint to = from + QPoint(box->fontMetrics().horizontalAdvance(leadingText), 0);
    QTest::mousePress(box->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(box->viewport(), to);
    QTest::mouseRelease(box->viewport(), Qt::LeftButton, Qt::NoModifier, to);
}

// The middle of each side of a frame's rectangle and the step that goes inwards from there:
// where a test reads the frame's rings.
struct FrameSide {
    const char *name;
    QPoint start;
    QPoint inwards;
};

inline std::array<FrameSide, 4> frameSides(const QRect &frame)
{
    const QPoint middle = frame.center();
    return {{
        {"left", {frame.left(), middle.y()}, {1, 0}},
        {"right", {frame.right(), middle.y()}, {-1, 0}},
        {"top", {middle.x(), frame.top()}, {0, 1}},
        {"bottom", {middle.x(), frame.bottom()}, {0, -1}},
    }};
}

// A push button pressed by its access key, or by a screen reader, shows itself down and clicks
// a tenth of a second later: waits until no button of any window is down, however slow the
// machine. False when one stays down.
inline bool waitForDelayedClicks(int timeoutMs = 5000)
{
    const auto anyButtonDown = [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
                if (button->isDown())
                    return true;
        return false;
    };
    const bool up = QTest::qWaitFor([&] { return !anyButtonDown(); }, timeoutMs);
    QCoreApplication::processEvents();
    return up;
}

// Shows `window` and waits until it is the active window, so focus changes are observable.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace guitest
