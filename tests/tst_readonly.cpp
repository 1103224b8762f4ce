// Every read-only box and list edit field of every window keeps its text whatever reaches it:
// keys, text an input method commits (dead keys, compose), paste, drops, undo and redo, the
// actions of its context menu, and edits asked for by an accessibility client (screen readers,
// on-screen keyboards). Afterwards a mouse selection and Ctrl+C still work as before. The caret
// keys move and select, so a screen reader can read a box, and accessibility sees each box as
// read-only text with no way to edit it.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "windows/AboutWindow.h"
#include "windows/MoreInfoWindow.h"
#include "widgets/ReadOnlyTextBox.h"
#include "windows/ReportWindow.h"

#include <QAccessible>
#include <QAbstractTextDocumentLayout>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <memory>

using guitest::control;

namespace {

using guitest::shownText;

enum class Route {
    Keys,
    DeadKey,
    Compose,
    ReplacingCommit,
    CtrlV,
    ShiftInsert,
    Cut,
    UndoRedo,
    ContextMenu,
    Drop,
    Accessibility,
};

struct RouteName {
    Route route;
    const char *name;
};

constexpr RouteName kRoutes[] = {
    {Route::Keys, "keys"},
    {Route::DeadKey, "dead key"},
    {Route::Compose, "compose"},
    {Route::ReplacingCommit, "commit replacing text"},
    {Route::CtrlV, "Ctrl+V"},
    {Route::ShiftInsert, "Shift+Insert"},
    {Route::Cut, "cut and delete keys"},
    {Route::UndoRedo, "undo and redo"},
    {Route::ContextMenu, "context menu"},
    {Route::Drop, "drop"},
    {Route::Accessibility, "accessibility edit"},
};

// Window and name of every kind of read-only box and list field, and whether Ctrl+C copies
// from it (the About window's notes and terms copy nothing).
struct BoxRow {
    const char *window;
    const char *name;
    bool copies;
};

constexpr BoxRow kBoxes[] = {
    {"frm1", "txtValor_0", true},          // CAS box on the table
    {"frm1", "txtValor_2", true},          // a value box that turns "." into ","
    {"frm1", "txtValor_17", true},
    {"frm1", "txtInfoF", true},            // note box
    {"frm1", "txtRefBibliografica", true},
    {"frm1", "cmbN", true},
    {"frm1", "cmbTab", true},
    {"frm3", "txtRel", true},
    {"frm2", "txtInfo", true},
    {"frm2", "txtInfoGrupos", true},
    {"frmSobre", "txtMail", true},
    {"frmSobre", "txtSite", true},
    {"frmSobre", "txtNotas", false},
    {"frmSobre", "txtLicença", false},
};

const QString kClipboardBefore = QStringLiteral("ANTES");

// Where the mouse, drops and the context menu land.
QWidget *surface(QWidget *box)
{
    if (auto *list = qobject_cast<QComboBox *>(box))
        return list->lineEdit();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->viewport();
    return box;
}

// The widget an accessibility client edits.
QWidget *editable(QWidget *box)
{
    if (auto *list = qobject_cast<QComboBox *>(box))
        return list->lineEdit();
    return box;
}

void selectAll(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(editable(box)))
        line->selectAll();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        plain->selectAll();
}

QString selectedText(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(editable(box)))
        return line->selectedText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        return plain->textCursor().selectedText();
    return {};
}

// A drag with the mouse over the start of the text.
void mouseSelect(QWidget *box)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) {
        plain->moveCursor(QTextCursor::Start); // as a user scrolls back to the top
        guitest::dragOverStart(plain, shownText(box).left(4));
        return;
    }
    QWidget *line = surface(box);
    const QPoint from(3, line->height() / 2), to(line->width() / 2, line->height() / 2);
    QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(line, to);
    QTest::mouseRelease(line, Qt::LeftButton, Qt::NoModifier, to);
}

// Shows the page of a stack (a property panel) that holds `widget`.
void reveal(QWidget *widget)
{
    for (QWidget *w = widget; w && w->parentWidget(); w = w->parentWidget())
        if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget()))
            stack->setCurrentWidget(w);
}

void sendDrop(QWidget *target, const QString &text)
{
    QMimeData mime;
    mime.setText(text);
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at.toPoint(), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at.toPoint(), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// Opens the context menu, checks that it offers no edit, then runs every action it enables;
// a window one opens (printing the report) is closed again.
void useContextMenu(QWidget *box)
{
    QWidget *target = surface(box);
    const QPoint at(target->width() / 2, target->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QCoreApplication::sendEvent(target, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return; // no menu at all offers nothing to run either
    const QList<QAction *> actions = menu->actions();
    for (const char *edit : {"edit-undo", "edit-redo", "edit-cut", "edit-paste", "edit-delete"})
        for (QAction *action : actions)
            if (action->objectName() == QLatin1String(edit))
                QVERIFY2(!action->isEnabled(), edit);
    for (QAction *action : actions)
        if (action->isEnabled() && !action->menu()) {
            guitest::ModalWatch closes([](QWidget *) {});
            action->trigger();
        }
    menu->close();
    // A window an action opened took the keyboard away with it.
    if (!box->hasFocus()) {
        QVERIFY(guitest::showActive(box->window()));
        box->setFocus();
    }
}

void accessibilityEdit(QWidget *box)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(editable(box));
    QVERIFY(accessible);
    accessible->setText(QAccessible::Value, QStringLiteral("LEITOR"));
    if (QAccessibleEditableTextInterface *text = accessible->editableTextInterface()) {
        text->insertText(0, QStringLiteral("ã"));
        text->replaceText(0, 2, QStringLiteral("é"));
        text->deleteText(0, 1);
    }
}

void keys(QWidget *target, std::initializer_list<QKeyCombination> combinations)
{
    for (const QKeyCombination combination : combinations)
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
}

void attempt(QWidget *box, Route route)
{
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    switch (route) {
    case Route::Keys:
        QTest::keyClicks(focused, QStringLiteral("x9 "));
        QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_Ccedilla, QStringLiteral("ç"), Qt::NoModifier);
        keys(focused, {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Tab});
        break;
    case Route::DeadKey: // ´ then e on a Brazilian keyboard
        guitest::sendInputMethod(focused, {}, QStringLiteral("é"));
        break;
    case Route::Compose: // a pending accent shown first, then the letter
        guitest::sendInputMethod(focused, QStringLiteral("~"), {});
        guitest::sendInputMethod(focused, {}, QStringLiteral("ã"));
        break;
    case Route::ReplacingCommit: // an on-screen keyboard correcting the word before the cursor
        guitest::sendInputMethod(focused, {}, QStringLiteral("ção"), -3, 3);
        break;
    case Route::CtrlV:
        QGuiApplication::clipboard()->setText(QStringLiteral("COLADO"));
        keys(focused, {Qt::ControlModifier | Qt::Key_V});
        break;
    case Route::ShiftInsert:
        QGuiApplication::clipboard()->setText(QStringLiteral("COLADO"));
        keys(focused, {Qt::ShiftModifier | Qt::Key_Insert});
        break;
    case Route::Cut:
        keys(focused, {Qt::ControlModifier | Qt::Key_X, Qt::ShiftModifier | Qt::Key_Delete,
                       Qt::ControlModifier | Qt::Key_K, Qt::ControlModifier | Qt::Key_Backspace});
        break;
    case Route::UndoRedo:
        keys(focused, {Qt::ControlModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y,
                       Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z});
        break;
    case Route::ContextMenu:
        QGuiApplication::clipboard()->setText(QStringLiteral("COLADO"));
        useContextMenu(box);
        break;
    case Route::Drop:
        sendDrop(surface(box), QStringLiteral("SOLTO"));
        break;
    case Route::Accessibility:
        accessibilityEdit(box);
        break;
    }
}

// The lines a multi-line box shows, each with the line break that ends its paragraph.
QStringList linesShown(QPlainTextEdit *box)
{
    QStringList lines;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        box->document()->documentLayout()->blockBoundingRect(block);
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QString text = block.text().mid(line.textStart(), line.textLength());
            if (i == layout->lineCount() - 1 && block.next().isValid())
                text += QLatin1Char('\n');
            if (!text.isEmpty())
                lines << text;
        }
    }
    return lines;
}

// The lines a screen reader gets, from the first on.
QStringList linesRead(QAccessibleTextInterface *text)
{
    int start = 0, end = 0;
    QStringList lines{text->textAtOffset(0, QAccessible::LineBoundary, &start, &end)};
    for (QString next; !(next = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end)).isEmpty();)
        lines << next;
    return lines;
}

} // namespace

class TestReadOnly : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void textStaysAndCopyWorks_data();
    void textStaysAndCopyWorks();
    void caretKeysReadWithoutChanging_data();
    void caretKeysReadWithoutChanging();
    void accessibilitySeesReadOnlyText_data();
    void accessibilitySeesReadOnlyText();
    void wrappedLinesReadAsShown();

private:
    QWidget *window(const QString &name) const;
    QWidget *focusedBox(const QString &windowName, const QString &name) const;

    std::unique_ptr<MainWindow> main;
    std::unique_ptr<zelmora::ReportWindow> report;
    std::unique_ptr<zelmora::MoreInfoWindow> moreInfo;
    std::unique_ptr<zelmora::AboutWindow> about;
};

void TestReadOnly::initTestCase()
{
    guitest::setUpApplication();
    main = std::make_unique<MainWindow>();
    report = std::make_unique<zelmora::ReportWindow>(nullptr);
    report->setReport(QStringLiteral("Nome = Ferro - 026\r\nSímbolo = Fe\r\nCAS-ID = 7439-89-6"));
    moreInfo = std::make_unique<zelmora::MoreInfoWindow>(nullptr);
    about = std::make_unique<zelmora::AboutWindow>(nullptr);
    // Side by side rather than modal, so that each can be made the active window in turn.
    for (QWidget *secondary : {static_cast<QWidget *>(report.get()), static_cast<QWidget *>(moreInfo.get()),
                               static_cast<QWidget *>(about.get())}) {
        secondary->setWindowModality(Qt::NonModal);
        secondary->show();
    }
    QVERIFY(guitest::showActive(main.get()));
}

void TestReadOnly::cleanupTestCase()
{
    about.reset();
    moreInfo.reset();
    report.reset();
    main.reset();
}

// The box `name` of window `windowName`, shown and with the keyboard focus.
QWidget *TestReadOnly::focusedBox(const QString &windowName, const QString &name) const
{
    QWidget *win = window(windowName);
    QWidget *box = control(win, name);
    if (!box)
        return nullptr;
    reveal(box);
    if (!guitest::showActive(win))
        return nullptr;
    box->setFocus();
    return box;
}

QWidget *TestReadOnly::window(const QString &name) const
{
    if (name == QLatin1String("frm3"))
        return report.get();
    if (name == QLatin1String("frm2"))
        return moreInfo.get();
    if (name == QLatin1String("frmSobre"))
        return about.get();
    return main.get();
}

void TestReadOnly::textStaysAndCopyWorks_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("copies");
    QTest::addColumn<int>("route");
    for (const BoxRow &box : kBoxes)
        for (const RouteName &route : kRoutes)
            QTest::addRow("%s %s", box.name, route.name)
                << QString::fromUtf8(box.window) << QString::fromUtf8(box.name) << box.copies << int(route.route);
}

void TestReadOnly::textStaysAndCopyWorks()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(bool, copies);
    QFETCH(int, route);

    QWidget *win = window(windowName);
    auto *box = control(win, name);
    QVERIFY(box);
    reveal(box);
    QVERIFY(guitest::showActive(win));
    box->setFocus();
    auto *list = qobject_cast<QComboBox *>(box);
    const int listIndex = list ? list->currentIndex() : -1;
    const QString before = shownText(box);
    QVERIFY(!before.isEmpty());

    selectAll(box);
    attempt(box, Route(route));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(shownText(box), before);
    if (list)
        QCOMPARE(list->currentIndex(), listIndex);

    QGuiApplication::clipboard()->setText(kClipboardBefore);
    mouseSelect(box);
    const QString selected = selectedText(box);
    QVERIFY2(!selected.isEmpty(), "the mouse selects");
    QVERIFY(before.startsWith(selected));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copies ? selected : kClipboardBefore);
    QCOMPARE(shownText(box), before);
}

enum class Reading { SelectAll, SelectFirstCharacter, ToTheEnd };

void TestReadOnly::caretKeysReadWithoutChanging_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reading");
    for (const BoxRow &box : kBoxes) {
        if (QByteArray(box.name).startsWith("cmb"))
            continue; // a list's own keys choose items
        const auto row = [&](const char *what, Reading reading) {
            QTest::addRow("%s %s", box.name, what) << QString::fromUtf8(box.window) << QString::fromUtf8(box.name)
                                                   << int(reading);
        };
        row("Ctrl+A", Reading::SelectAll);
        row("Shift+Right", Reading::SelectFirstCharacter);
        row("End", Reading::ToTheEnd); // Ctrl+End in a multi-line box
    }
}

void TestReadOnly::caretKeysReadWithoutChanging()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(int, reading);
    QWidget *box = focusedBox(windowName, name);
    QVERIFY(box);
    auto *line = qobject_cast<QLineEdit *>(box);
    auto *plain = qobject_cast<QPlainTextEdit *>(box);
    QVERIFY(line || plain);
    if (line)
        line->setCursorPosition(0);
    else
        plain->moveCursor(QTextCursor::Start);
    const QString before = shownText(box);

    switch (Reading(reading)) {
    case Reading::SelectAll:
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(selectedText(box).replace(QChar::ParagraphSeparator, QLatin1Char('\n')), before);
        break;
    case Reading::SelectFirstCharacter:
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(selectedText(box), before.left(1));
        break;
    case Reading::ToTheEnd:
        QTest::keyClick(box, Qt::Key_End, line ? Qt::NoModifier : Qt::ControlModifier);
        QCOMPARE(line ? line->cursorPosition() : plain->textCursor().position(), int(before.size()));
        if (plain) { // the view follows the caret
            QCOMPARE(plain->verticalScrollBar()->value() > 0, plain->verticalScrollBar()->maximum() > 0);
            QVERIFY(plain->viewport()->rect().contains(plain->cursorRect()));
        }
        break;
    }
    QCOMPARE(shownText(box), before);
}

// Read-only and nothing else: no editable state and no editable-text interface, so an
// accessibility client's edit fails rather than seeming to succeed; the text, caret and
// selection are there to read.
void TestReadOnly::accessibilitySeesReadOnlyText_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    for (const BoxRow &box : kBoxes)
        QTest::addRow("%s", box.name) << QString::fromUtf8(box.window) << QString::fromUtf8(box.name);
}

void TestReadOnly::accessibilitySeesReadOnlyText()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QWidget *box = focusedBox(windowName, name);
    QVERIFY(box);
    const QString shown = shownText(box);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(editable(box));
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(!accessible->state().editable);
    QVERIFY(!accessible->editableTextInterface());

    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(shown.size()));
    QCOMPARE(text->text(0, text->characterCount()), shown);
    text->setSelection(0, 1, 3);
    QCOMPARE(selectedText(box), shown.mid(1, 2));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    QCOMPARE(text->cursorPosition(), 3);
    QVERIFY(text->characterRect(1).isValid());

    accessible->setText(QAccessible::Value, QStringLiteral("LEITOR"));
    QCOMPARE(shownText(box), shown);
    QCOMPARE(accessible->text(QAccessible::Value), shown);

    if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        QCOMPARE(linesRead(text), linesShown(plain));
}

// A narrow box wraps its paragraph: a screen reader reads the lines the box shows.
void TestReadOnly::wrappedLinesReadAsShown()
{
    zelmora::ReadOnlyTextBox box(QStringLiteral("estreita"), nullptr);
    box.resize(140, 200);
    box.setPlainText(QStringLiteral("Um dois três quatro cinco seis sete oito nove dez onze doze\r\nfim"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QStringList shown = linesShown(&box);
    QVERIFY2(shown.size() > 3, qPrintable(shown.join(QLatin1Char('|'))));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(accessible && accessible->textInterface());
    QCOMPARE(linesRead(accessible->textInterface()), shown);
}

QTEST_MAIN(TestReadOnly)
#include "tst_readonly.moc"
