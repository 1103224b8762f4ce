/*
 * Drives the main window with a weighted random stream of user actions, all drawn from one seeded
 * generator, and after each action checks the window against texts and colours read once from a
 * separate fresh window. run clicks a drawn start cell and then alternates act and checkMainWindow
 * until the count is reached or fail has kept a first message. act draws a row from actions() and
 * runs it under a modal watch, whose handler handleModal checks, pokes at and closes any dialog
 * the action opens; it then waits for pressed buttons and closes leftover popups. Every action and
 * dialog step is appended to m_log, and failureReport turns the last lines and the seed into a
 * replay command.
 */
#include "RandomDriver.h"

#include "GuiTest.h"

#include "elementdata/ElementData.h"
#include "mainwindow/schemes/LegendFrame.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"
#include "windows/AboutTexts.h"
#include "windows/MoreInfoTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDebug>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace driver {

namespace {

using guitest::shownText;

// Both the cell count of the table and the item count cmbN must keep; element numbers are index +
// 1 throughout, so cell i is element i + 1.
constexpr int kCells = MainWindow::kCellCount;
// In each reference row of m_elementTexts these 23 boxes come first, followed by lblSimb, lblZ and
// lblA, so a row holds 26 texts.
constexpr int kValueBoxes = 23; // txtValor_0 (CAS) .. txtValor_22
// failureReport prints at most this many log lines: with 35 lines logged it starts at index 15.
constexpr std::size_t kShownLastActions = 20;

// Boxes and lists whose text nothing a user does may change, besides the value boxes.
const char *const kFixedBoxes[] = {"txtInfoF", "txtInfoQ", "txtRefBibliografica"};

// Taken by value so the caller's string is untouched; only CR LF pairs become LF, a lone CR stays,
// which lets dialog texts compare equal whatever line ending the box shows.
QString lf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// The name a log line gives a widget: its own, or that of the control it is part of.
QString nameOf(const QWidget *widget)
{
    // Walks up the parents to the first one with a name; an unnamed QLineEdit inside cmbN, for
    // example, is logged as "QLineEdit in cmbN".
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w == widget ? w->objectName() : QStringLiteral("%1 in %2").arg(QLatin1String(widget->metaObject()->className()), w->objectName());
    // No named ancestor at all: the class name alone.
    return QLatin1String(widget->metaObject()->className());
}

// Text of random characters: printable, accented, symbols, controls, surrogates (paired or not).
QString oddText(RandomDriver &d, int length)
{
    // 25 entries drawn with equal chance; the high surrogate D83D followed by either low one forms
    // a pair, and any other placement of the three leaves a lone surrogate. NUL, DEL, the
    // right-to-left override, a combining acute and the byte order mark are also in the pool.
    static const char16_t kPool[] = {u'a', u'Z', u'9', u' ', u'.', u',', u'é', u'ã', u'ç', u'Ü', u'°',
                                     u'Å', u'\t', u'\n', u'\r', u'\0', u'\x7f', u'\u00a0', u'\u202e',
                                     u'\u0301', u'\ufeff', u'\ufffd', u'\xd83d', u'\xde00', u'\xdc00'};
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i)
        text += QChar(kPool[d.below(int(std::size(kPool)))]);
    return text;
}

// Odd things users leave on the clipboard.
QString fillClipboard(RandomDriver &d)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Six cases drawn uniformly; the default covers the sixth.
    switch (d.below(6)) {
    case 0:
        // 200000 UTF-16 units from the odd-text pool.
        clipboard->setText(oddText(d, 200000));
        return QStringLiteral("huge text");
    case 1: {
        QString invalid = QStringLiteral("H");
        invalid += QChar(0xD800); // a lone high surrogate
        invalid += QChar(0xDFFF); // a lone low one, the wrong way round
        // U+FFFF is a Unicode noncharacter, added after the two misordered surrogates.
        clipboard->setText(invalid + QChar(0xFFFF));
        return QStringLiteral("invalid UTF-16");
    }
    case 2: {
        // A 64 by 48 image filled with one colour, so the clipboard holds no text at all.
        QImage image(64, 48, QImage::Format_ARGB32);
        image.fill(Qt::magenta);
        clipboard->setImage(image);
        return QStringLiteral("image");
    }
    case 3: {
        // Allocated with new because QClipboard takes ownership of the mime data given to
        // setMimeData.
        auto *mime = new QMimeData;
        mime->setHtml(QStringLiteral("<b>Fe</b><img src=x>"));
        // 300 bytes of 0xFF under a binary type, beside HTML that refers to an image source.
        mime->setData(QStringLiteral("application/octet-stream"), QByteArray(300, '\xff'));
        clipboard->setMimeData(mime);
        return QStringLiteral("HTML and bytes");
    }
    case 4:
        clipboard->clear();
        return QStringLiteral("empty");
    default:
        // 1 to 40 characters: below(40) gives 0..39.
        clipboard->setText(oddText(d, 1 + d.below(40)));
        return QStringLiteral("short odd text");
    }
}

// The read-only boxes and lists of the main window a user can reach now.
std::vector<QWidget *> reachableBoxes(const RandomDriver &d)
{
    // Value and fixed boxes are added only when found and visible; cmbN and cmbTab are added
    // unconditionally, which keeps the vector non-empty for callers that index it with a drawn
    // position.
    std::vector<QWidget *> boxes;
    for (int n = 0; n < kValueBoxes; ++n)
        if (QWidget *box = d.control(QStringLiteral("txtValor_%1").arg(n)); box && box->isVisible())
            boxes.push_back(box);
    for (const char *name : kFixedBoxes)
        if (QWidget *box = d.control(QLatin1String(name)); box && box->isVisible())
            boxes.push_back(box);
    for (const char *name : {"cmbN", "cmbTab"})
        boxes.push_back(d.control(QLatin1String(name)));
    return boxes;
}

QString chooseInList(RandomDriver &d, const QString &name)
{
    auto *list = qobject_cast<QComboBox *>(d.control(name));
    // The row is drawn before the coin, so both branches consume it; below returns 0 without a
    // draw for lists of one item or none.
    const int row = d.below(list->count());
    if (d.chance(50)) {
        // Open the list and click the item, as with the mouse.
        list->showPopup();
        QAbstractItemView *view = list->view();
        // Scrolled first so visualRect describes the row inside the viewport; offscreen the popup
        // may not show, so the click is made only when the view is visible and the rect valid.
        view->scrollTo(list->model()->index(row, 0));
        const QRect item = view->visualRect(list->model()->index(row, 0));
        if (view->isVisible() && item.isValid())
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        // Hidden whether or not the click landed, so no popup of this list is left open for the
        // next action.
        list->hidePopup();
        return QStringLiteral("%1 popup row %2").arg(name).arg(row);
    }
    // The closed list takes focus first so the navigation key reaches it and not whatever had
    // focus.
    list->setFocus(Qt::MouseFocusReason);
    const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const Qt::Key key = keys[d.below(int(std::size(keys)))];
    QTest::keyClick(list, key);
    return QStringLiteral("%1 key %2").arg(name).arg(QKeySequence(key).toString());
}

QString wheelOver(RandomDriver &d, QWidget *target)
{
    // The wheel event is sent straight to the widget at its centre, so it arrives whatever the
    // cursor position; ±120 is one notch of a standard wheel, with no pixel delta.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const int delta = d.chance(50) ? 120 : -120;
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &wheel);
    return QStringLiteral("wheel %1 over %2").arg(delta).arg(nameOf(target));
}

QString windowMove(RandomDriver &d, MainWindow &window)
{
    // Six cases drawn uniformly; only these window changes are allowed by the action's whenHidden
    // flag while the window is hidden or minimised.
    switch (d.below(6)) {
    case 0:
        // Width 200..1799 and height 150..1149; the log reads the size back from the window, so it
        // shows the size taken rather than the one asked for.
        window.resize(200 + d.below(1600), 150 + d.below(1000));
        return QStringLiteral("resize to %1 x %2").arg(window.width()).arg(window.height());
    case 1:
        window.showMaximized();
        return QStringLiteral("maximise");
    case 2:
        window.showMinimized();
        return QStringLiteral("minimise");
    case 3:
        window.showNormal();
        return QStringLiteral("restore");
    case 4:
        // After this interactive() is false, and act keeps redrawing until this same action draws
        // show or restore.
        window.hide();
        return QStringLiteral("hide");
    default:
        window.show();
        // Activated as well as shown so keyboard actions reach this window again.
        window.activateWindow();
        return QStringLiteral("show");
    }
}

// Where the keyboard goes: the focus if it is in the window the user acts in (offscreen, a
// modal window may not have taken it yet), otherwise `fallback` in that window.
QWidget *keyboardTarget(QWidget *fallback)
{
    // With the main window as fallback and the focus inside a modal dialog, the windows differ and
    // the main window is used.
    QWidget *focused = QApplication::focusWidget();
    return focused && focused->window() == fallback->window() ? focused : fallback;
}

// control returns the driver's window itself when the name equals its object name.
MainWindow *mainOf(RandomDriver &d) { return qobject_cast<MainWindow *>(d.control(QStringLiteral("frm1"))); }

zelmora::PeriodicTable *tableOf(const RandomDriver &d)
{
    return qobject_cast<zelmora::PeriodicTable *>(d.control(QStringLiteral("pctTabela")));
}

// The temperature of the state at any temperature, moved as a user moves it: the slider by
// keys or dragged, a box typed into or stepped.
QString moveTemperature(RandomDriver &d)
{
    auto *slider = qobject_cast<QSlider *>(d.control(QStringLiteral("sldTemperatura")));
    // A hidden slider belongs to a scheme not chosen; half of these draws stop here so other
    // schemes keep their share of runs.
    if (!slider->isVisible()) {
        // Its scheme chosen in the list first, as a user does, or it is not there to move.
        if (d.chance(50))
            return QStringLiteral("temperature not shown");
        auto *schemes = qobject_cast<QComboBox *>(d.control(QStringLiteral("cmbTab")));
        // Chosen by its visible text, as the list shows it to a user.
        schemes->setCurrentIndex(schemes->findText(QStringLiteral("Estado a Qualquer Temperatura")));
    }
    auto *box = qobject_cast<QDoubleSpinBox *>(
        d.control(d.chance(50) ? QStringLiteral("txtKelvin") : QStringLiteral("txtCelsius")));
    switch (d.below(4)) {
    case 0: {
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[d.below(int(std::size(keys)))];
        // Focus first so the slider, not the previously focused widget, handles the key.
        slider->setFocus(Qt::TabFocusReason);
        QTest::keyClick(slider, key);
        return QStringLiteral("key %1 on sldTemperatura").arg(QKeySequence(key).toString());
    }
    case 1: {
        // Pressed at the centre, where the handle may or may not sit, and moved along the same row
        // to a random x inside the slider.
        const QPoint from = slider->rect().center();
        const QPoint to(d.below(slider->width()), from.y());
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(slider, to);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, to);
        return QStringLiteral("drag sldTemperatura to x %1").arg(to.x());
    }
    case 2: {
        // In-range values, values past either end of the scale, comma decimals, an exponent,
        // letters and an empty text; checkMainWindow afterwards requires the temperature to be
        // within 0..6000 K whatever was typed.
        static const char *const kTyped[] = {"0", "25", "-273,15", "1535", "1808,15", "700", "6000", "99999",
                                             "-500", "1,5e3", "abc", "", "12,345"};
        const QString typed = QString::fromLatin1(kTyped[d.below(int(std::size(kTyped)))]);
        box->setFocus(Qt::TabFocusReason);
        // Ctrl+A selects the box's current text so the typed characters replace it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, typed);
        // Return or Tab commits the typed value, by enter or by focus leaving.
        QTest::keyClick(box, d.chance(50) ? Qt::Key_Return : Qt::Key_Tab);
        return QStringLiteral("type \"%1\" into %2").arg(typed, box->objectName());
    }
    default:
        box->setFocus(Qt::TabFocusReason);
        // Steps the spin box by its single step (Up) or its page step (PageDown).
        QTest::keyClick(box, d.chance(50) ? Qt::Key_Up : Qt::Key_PageDown);
        return QStringLiteral("step %1").arg(box->objectName());
    }
}

// What a student types into the search box: names and their beginnings (Portuguese or English,
// any case), symbols, numbers in and out of range, the keywords, and odd text.
QString searchText(RandomDriver &d)
{
    // Keywords in various cases and dots, empty and blank texts, padded names, numbers as text
    // with leading zero and past the end, and unaccented Portuguese names.
    static const char *const kWords[] = {"info", "SOBRE", "Info", "V.E.L.K.A.R.N.", "v.e.l.k.a.r.n.", "", " ",
                                         " fe", "fe ", "01", "0", "119", "itrio", "fosforo", "sobre o"};
    switch (d.below(5)) {
    case 0: {
        // A prefix of 1 to all characters of a random element's name: for a five-letter name
        // below(5) gives 0..4, hence lengths 1..5; an empty name gives an empty prefix since
        // below(0) returns 0.
        const auto record = ElementData::GetElementRecord(std::int16_t(1 + d.below(kCells)));
        const QString name = QString::fromStdString((*record)[d.chance(50) ? ElementData::Name : ElementData::EnglishName]);
        const QString start = name.left(1 + d.below(int(name.size())));
        return d.chance(50) ? start.toLower() : start;
    }
    case 1:
        // Numbers 0 to 129, drawn regardless of kCells.
        return QString::number(d.below(130));
    case 2:
        // Whatever the table draws first in a cell, up to its first line break, trimmed.
        return tableOf(d)->cellText(d.below(kCells)).section(QLatin1Char('\n'), 0, 0).trimmed();
    case 3:
        return QString::fromUtf8(kWords[d.below(int(std::size(kWords)))]);
    default:
        // Up to 39 odd characters, and possibly none.
        return oddText(d, d.below(40));
    }
}

} // namespace

// --- The actions --------------------------------------------------------------------------
// A row per thing a user does: name, weight, whether it is possible with the window hidden.

const std::vector<Action> &actions()
{
    // Built once on first call; the weights add up to 117, so "click a cell" is drawn with chance
    // 14 in 117 per draw.
    static const std::vector<Action> table = {
        {"click a cell", 14, false, [](RandomDriver &d) {
             zelmora::PeriodicTable *table = tableOf(d);
             // below(4) gives the button choice 0..3 that click expects.
             return d.click(table, table->cellRect(d.below(kCells)).center(), d.below(4));
         }},
        {"click on the table", 8, false, [](RandomDriver &d) {
             QWidget *table = d.control(QStringLiteral("pctTabela"));
             // Any point on the table, between cells and on its margins as well as on cells.
             return d.click(table, QPoint(d.below(table->width()), d.below(table->height())), d.below(4));
         }},
        {"click a legend swatch", 4, false, [](RandomDriver &d) {
             std::vector<QWidget *> shown;
             // Only labels named lblLegenda_ and visible now, since the legend shown depends on
             // the scheme.
             for (QLabel *label : d.control(QStringLiteral("frmLegenda"))->findChildren<QLabel *>())
                 if (label->objectName().startsWith(QLatin1String("lblLegenda_")) && label->isVisible())
                     shown.push_back(label);
             if (shown.empty())
                 return QStringLiteral("no legend shown");
             QWidget *swatch = shown[std::size_t(d.below(int(shown.size())))];
             return d.click(swatch, swatch->rect().center(), d.below(4));
         }},
        {"key", 14, false, [](RandomDriver &d) { return d.pressRandomKey(keyboardTarget(d.control(QStringLiteral("frm1")))); }},
        {"key on the table", 10, false, [](RandomDriver &d) {
             QWidget *table = d.control(QStringLiteral("pctTabela"));
             // Focus on the table first, as a user's click would give it.
             table->setFocus(Qt::MouseFocusReason);
             return d.pressRandomKey(table);
         }},
        {"choose in the element list", 6, false, [](RandomDriver &d) { return chooseInList(d, QStringLiteral("cmbN")); }},
        {"choose in the scheme list", 6, false, [](RandomDriver &d) { return chooseInList(d, QStringLiteral("cmbTab")); }},
        {"wheel over a list", 2, false, [](RandomDriver &d) {
             return wheelOver(d, d.control(d.chance(50) ? QStringLiteral("cmbN") : QStringLiteral("cmbTab")));
         }},
        {"temperature", 3, false, moveTemperature},
        {"step button", 8, false, [](RandomDriver &d) {
             // Four names, matching below(4).
             const char *names[] = {"cmdA", "cmdP", "cmdA2", "cmdP2"};
             return d.clickNamed(QLatin1String(names[d.below(4)]));
         }},
        {"panel option", 5, false, [](RandomDriver &d) {
             // Options optPropriedades_0 to optPropriedades_3.
             return d.clickNamed(QStringLiteral("optPropriedades_%1").arg(d.below(4)));
         }},
        {"type into a box", 10, false, [](RandomDriver &d) {
             const std::vector<QWidget *> boxes = reachableBoxes(d);
             return d.typeInto(boxes[std::size_t(d.below(int(boxes.size())))]);
         }},
        {"odd clipboard, then paste", 4, false, [](RandomDriver &d) {
             // The clipboard is filled before the box is drawn, so the clipboard's draws come
             // first in the sequence.
             const QString content = fillClipboard(d);
             const std::vector<QWidget *> boxes = reachableBoxes(d);
             QWidget *box = boxes[std::size_t(d.below(int(boxes.size())))];
             box->setFocus(Qt::MouseFocusReason);
             // Key and modifier are drawn independently, giving Ctrl+V, Ctrl+Insert, Shift+V or
             // Shift+Insert, sent to the focused part of the box, such as a list's line edit.
             QTest::keyClick(keyboardTarget(box), d.chance(50) ? Qt::Key_V : Qt::Key_Insert,
                             d.chance(50) ? Qt::ControlModifier : Qt::ShiftModifier);
             return QStringLiteral("%1 pasted into %2").arg(content, nameOf(box));
         }},
        {"report", 2, false, [](RandomDriver &d) { return d.clickNamed(QStringLiteral("cmdRel")); }},
        {"more information", 2, false, [](RandomDriver &d) { return d.clickNamed(QStringLiteral("cmdInfo")); }},
        {"About", 1, false, [](RandomDriver &d) { return d.clickNamed(QStringLiteral("cmdSobre")); }},
        {"logo", 1, false, [](RandomDriver &d) { return d.clickNamed(QStringLiteral("imgVelkarn")); }},
        {"search", 5, false, [](RandomDriver &d) {
             auto *box = qobject_cast<QLineEdit *>(d.control(QStringLiteral("txtBusca")));
             const QString text = searchText(d);
             box->setFocus(Qt::MouseFocusReason);
             // Select all then Delete empties the box, so the new search does not append to the
             // last one.
             box->selectAll();
             QTest::keyClick(box, Qt::Key_Delete);
             // Keys for plain ASCII; anything else arrives as an input method's commit, the way
             // accents and pasted-in oddities reach a box.
             const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
             if (plain) {
                 for (QChar c : text)
                     QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
             } else {
                 guitest::type(box, guitest::inputMethod(text));
             }
             // The search runs either by Return or keypad Enter, with the keypad modifier or
             // without, or by clicking cmdBusca.
             const bool byEnter = d.chance(50);
             if (byEnter)
                 QTest::sendKeyEvent(QTest::Click, box, d.chance(50) ? Qt::Key_Return : Qt::Key_Enter, QStringLiteral("\r"),
                                     d.chance(50) ? Qt::NoModifier : Qt::KeypadModifier);
             else
                 d.clickNamed(QStringLiteral("cmdBusca"));
             return QStringLiteral("search \"%1\" by %2").arg(text, byEnter ? QStringLiteral("Enter") : QStringLiteral("cmdBusca"));
         }},
        {"chart", 1, false, [](RandomDriver &d) { return d.clickNamed(QStringLiteral("cmdNox")); }},
        {"always on top", 1, false, [](RandomDriver &d) { return d.clickNamed(QStringLiteral("chkOnTop")); }},
        {"symbol toggle", 2, false, [](RandomDriver &d) { return d.clickNamed(QStringLiteral("cmdSimb1")); }},
        {"group-label style", 2, false, [](RandomDriver &d) {
             return d.clickNamed(QStringLiteral("optCol_%1").arg(d.below(2)));
         }},
        {"demo on or off", 1, false, [](RandomDriver &d) { return d.clickNamed(QStringLiteral("cmdAni")); }},
        {"the table's menu", 2, false, [](RandomDriver &d) {
             // Released on a cell: one of the menu's entries, which may print, save or copy.
             zelmora::PeriodicTable *table = tableOf(d);
             // The cell is drawn first and the right click lands at its centre.
             const int cell = d.below(kCells);
             QTest::mouseClick(table, Qt::RightButton, Qt::NoModifier, table->cellRect(cell).center());
             // The popup open after the right click, if it is a QMenu, is the cell's menu.
             auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
             if (!menu)
                 return QStringLiteral("no menu on cell %1").arg(cell);
             // Only enabled, non-separator entries can be chosen.
             QList<QAction *> entries;
             for (QAction *action : menu->actions())
                 if (action->isEnabled() && !action->isSeparator())
                     entries << action;
             QAction *entry = entries[d.below(int(entries.size()))];
             // The menu is closed before the entry is triggered, so a dialog the entry opens is
             // met by act's watch with no popup over it.
             menu->close();
             entry->trigger();
             return QStringLiteral("menu of cell %1: %2").arg(cell).arg(entry->objectName());
         }},
        {"window move", 3, true, [](RandomDriver &d) { return windowMove(d, *mainOf(d)); }},
    };
    return table;
}

// --- The driver ----------------------------------------------------------------------------

RandomDriver::RandomDriver(MainWindow &window, std::uint64_t seed)
    : m_window(window)
    , m_seed(seed)
    , m_random(seed)
    , m_demoRandom(seed + 1)
{
    // The window's demo draws numbers in [0, 1) from its own generator seeded with seed + 1, so
    // whatever the demo draws never shifts the action draws made from m_random.
    m_window.setDemoDraw([this] { return std::uniform_real_distribution<double>(0.0, 1.0)(m_demoRandom); });
    // Recorded once at construction; every checkMainWindow compares these boxes against what they
    // showed then.
    for (const char *name : kFixedBoxes)
        m_fixedTexts[QLatin1String(name)] = shownText(control(QLatin1String(name)));
    // The reference must exist before run, since checkMainWindow indexes it by element and scheme.
    buildReference();
}

// What a fresh window shows for every element and every scheme, read once from a window of
// its own that no action touches.
void RandomDriver::buildReference()
{
    // A local window that is never shown and is destroyed when the reference is read, so no action
    // on the driven window can reach it.
    MainWindow fresh;
    auto *elements = guitest::control<QComboBox>(&fresh, QStringLiteral("cmbN"));
    for (int k = 0; k < kCells; ++k) {
        // Each element in turn, reading 23 value boxes and three labels into a row of 26 texts.
        elements->setCurrentIndex(k);
        QStringList texts;
        for (int n = 0; n < kValueBoxes; ++n)
            texts << guitest::textOf(&fresh, QStringLiteral("txtValor_%1").arg(n));
        for (const char *name : {"lblSimb", "lblZ", "lblA"})
            texts << guitest::textOf(&fresh, QLatin1String(name));
        m_elementTexts.push_back(texts);
    }
    auto *schemes = guitest::control<QComboBox>(&fresh, QStringLiteral("cmbTab"));
    QWidget *legend = guitest::control(&fresh, QStringLiteral("frmLegenda"));
    // isVisibleTo is used because the fresh window is never shown, so plain isVisible would be
    // false for every panel; the names of the shown pctLeg_ panels are concatenated in child
    // order.
    for (int s = 0; s < schemes->count(); ++s) {
        schemes->setCurrentIndex(s);
        QString shownPanel;
        for (QWidget *panel : legend->findChildren<QWidget *>())
            if (panel->objectName().startsWith(QLatin1String("pctLeg_")) && panel->isVisibleTo(legend))
                shownPanel += panel->objectName();
        m_schemeLegends.push_back(shownPanel);
        std::vector<unsigned> colors;
        const auto *table = guitest::control<zelmora::PeriodicTable>(&fresh, QStringLiteral("pctTabela"));
        for (int i = 0; i < kCells; ++i)
            colors.push_back(table->cellBackColor(i));
        m_schemeColors.push_back(colors);
    }
}

// For n of 1 or less it returns 0 without drawing, so lists of one item cost no randomness;
// below(4) draws 0..3.
int RandomDriver::below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_random); }

QWidget *RandomDriver::control(const QString &name) const
{
    // The driven window's own name returns the window; every other name goes through
    // guitest::control searching from the window.
    if (name == m_window.objectName())
        return &m_window;
    // Looked up once: a search of the window's few hundred widgets per check costs more than
    // the actions themselves.
    QPointer<QWidget> &known = m_controls[name];
    // A QPointer becomes null when its widget is destroyed, so a deleted widget is looked up again
    // on the next call; a name not found is retried on every call and gives null.
    if (!known)
        known = guitest::control(&m_window, name);
    return known;
}

// Hidden or minimised counts as not interactive, which limits act to rows with whenHidden set.
bool RandomDriver::interactive() const { return m_window.isVisible() && !m_window.isMinimized(); }

void RandomDriver::fail(const QString &what)
{
    // Only the first failure is kept; later calls are ignored, and run stops once the message is
    // non-empty.
    if (m_failure.isEmpty())
        m_failure = what;
}

// Button choice: 0 left, 1 right, 2 middle, 3 a left double click.
QString RandomDriver::click(QWidget *target, const QPoint &at, int buttonChoice)
{
    // Both arrays are indexed by buttonChoice, which must be 0..3; choice 3 names a double click
    // but uses the left button.
    static const char *const kNames[] = {"left", "right", "middle", "double"};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton, Qt::LeftButton};
    // The description is built before the click, since the click may open a modal window handled
    // from inside it.
    const QString what = QStringLiteral("%1 click on %2 at %3,%4")
                             .arg(QLatin1String(kNames[buttonChoice]), nameOf(target))
                             .arg(at.x())
                             .arg(at.y());
    if (buttonChoice == 3)
        QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseClick(target, buttons[buttonChoice], Qt::NoModifier, at);
    return what;
}

QString RandomDriver::clickNamed(const QString &name)
{
    QWidget *target = control(name);
    // Always a left click at the widget's centre, whatever its size.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    return QStringLiteral("click %1").arg(name);
}

QString RandomDriver::pressRandomKey(QWidget *target)
{
    // 43 entries; the four arrows appear twice and P twice, so each arrow is drawn with chance 2
    // in 43.
    static const Qt::Key kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                    Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab, Qt::Key_Backtab,
                                    Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Backspace,
                                    Qt::Key_Delete, Qt::Key_F1, Qt::Key_A, Qt::Key_C, Qt::Key_F, Qt::Key_V,
                                    Qt::Key_X, Qt::Key_Z, Qt::Key_1, Qt::Key_2, Qt::Key_P, Qt::Key_Menu,
                                    // with Alt, the buttons' and options' mnemonics and the lists'
                                    // and search box's access keys (A and C above)
                                    Qt::Key_R, Qt::Key_E, Qt::Key_M, Qt::Key_N, Qt::Key_S, Qt::Key_G,
                                    Qt::Key_B, Qt::Key_O, Qt::Key_L, Qt::Key_T,
                                    // and the temperature's slider and boxes
                                    Qt::Key_P, Qt::Key_K, Qt::Key_I};
    // Half of the draws use no modifier; Shift, Ctrl and Alt each come with chance 1 in 6.
    static const Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::NoModifier,
                                                       Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    const Qt::Key key = kKeys[below(int(std::size(kKeys)))];
    const Qt::KeyboardModifiers modifiers = kModifiers[below(int(std::size(kModifiers)))];
    const QString what = QStringLiteral("key %1 on %2")
                             .arg(QKeySequence(QKeyCombination(modifiers, key)).toString(), nameOf(target));
    QTest::keyClick(target, key, modifiers);
    return what;
}

QString RandomDriver::typeInto(QWidget *box)
{
    // Clicks go to the part that takes them: a list's line edit or a plain text box's viewport,
    // otherwise the box itself.
    QWidget *surface = box;
    if (auto *list = qobject_cast<QComboBox *>(box))
        surface = list->lineEdit();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(box))
        surface = plain->viewport();
    // A third of the way across and halfway down, which places the text cursor inside and focuses
    // the box.
    QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, QPoint(surface->width() / 3, surface->height() / 2));
    // The click may have given focus to a child or, with a modal open, left it elsewhere;
    // keyboardTarget picks the focused widget only when it is in the box's window.
    QWidget *focused = keyboardTarget(box);
    const QString name = nameOf(box);
    // Seven cases, the default being the context menu.
    switch (below(7)) {
    case 0: {
        const QString letters = QStringLiteral("abc xyz 123,.");
        // Start 0..7 and length 1..5: start 4 with length 3 gives "xyz".
        QTest::keyClicks(focused, letters.mid(below(8), 1 + below(5)));
        return QStringLiteral("letters into %1").arg(name);
    }
    case 1: {
        const QString text = oddText(*this, 1 + below(3));
        // A key event with no real key, carrying only its text.
        QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, text, Qt::NoModifier);
        return QStringLiteral("key with odd text into %1").arg(name);
    }
    case 2: {
        QInputMethodEvent commit;
        // The commit replaces from 0 to 2 characters before the cursor, over a length of 0 to 3;
        // with -2 and 3 it replaces the two characters before the cursor and one after.
        commit.setCommitString(oddText(*this, 1 + below(6)), -below(3), below(4));
        QCoreApplication::sendEvent(focused, &commit);
        return QStringLiteral("input-method text into %1").arg(name);
    }
    case 3: {
        // A preedit with no commit leaves a composition pending in the box for the next actions
        // and checks.
        QInputMethodEvent preedit(QStringLiteral("´"), {});
        QCoreApplication::sendEvent(focused, &preedit);
        return QStringLiteral("pending dead key in %1").arg(name);
    }
    case 4: {
        // Undo, redo, cut, paste, Shift+Insert and Shift+Delete.
        const QKeyCombination edits[] = {Qt::ControlModifier | Qt::Key_Z, Qt::ControlModifier | Qt::Key_Y,
                                         Qt::ControlModifier | Qt::Key_X, Qt::ControlModifier | Qt::Key_V,
                                         Qt::ShiftModifier | Qt::Key_Insert, Qt::ShiftModifier | Qt::Key_Delete};
        const QKeyCombination edit = edits[below(int(std::size(edits)))];
        QTest::keyClick(focused, edit.key(), edit.keyboardModifiers());
        return QStringLiteral("%1 in %2").arg(QKeySequence(edit).toString(), name);
    }
    case 5: {
        // The same stack-held mime data serves the drag enter and the drop, both at the surface's
        // centre and both allowing copy or move.
        QMimeData mime;
        mime.setText(oddText(*this, 1 + below(20)));
        const QPoint at(surface->width() / 2, surface->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &enter);
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &drop);
        return QStringLiteral("drop on %1").arg(name);
    }
    default: {
        // Right click, then one of the menu's enabled entries.
        const QPoint at(surface->width() / 2, surface->height() / 2);
        QTest::mouseClick(surface, Qt::RightButton, Qt::NoModifier, at);
        // When the right click opened no popup, a context-menu event is sent directly to the
        // surface.
        if (!QApplication::activePopupWidget()) {
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, surface->mapToGlobal(at));
            QCoreApplication::sendEvent(surface, &menuEvent);
        }
        QString chosen = QStringLiteral("nothing");
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            QList<QAction *> enabled;
            for (QAction *action : menu->actions())
                if (action->isEnabled() && !action->isSeparator() && !action->menu())
                    enabled << action;
            if (!enabled.isEmpty()) {
                QAction *action = enabled[below(int(enabled.size()))];
                chosen = action->objectName();
                action->trigger();
            }
        }
        // "nothing" when no menu came up or it had no enabled entry.
        return QStringLiteral("context menu %1 in %2").arg(chosen, name);
    }
    }
}

QString RandomDriver::run(int count)
{
    // The start element comes from the clock; a click on a drawn cell makes the run repeatable.
    const int start = below(kCells);
    // The start cell is drawn from the driver's generator and clicked at its centre.
    QTest::mouseClick(tableOf(*this), Qt::LeftButton, Qt::NoModifier, tableOf(*this)->cellRect(start).center());
    m_log.push_back(QStringLiteral("start: click cell %1").arg(start));
    // A check before any action: a failure here leaves the loop never entered and is reported as
    // action 0.
    checkMainWindow();
    for (int n = 1; n <= count && m_failure.isEmpty(); ++n) {
        act();
        // While m_demoAllowed is false, a timer named tmp, if present, is stopped after every
        // action so only drawn actions change the window.
        if (!m_demoAllowed)
            if (auto *demo = m_window.findChild<QTimer *>(QStringLiteral("tmp")))
                demo->stop();
        // Checked only when the action itself recorded no failure.
        if (m_failure.isEmpty())
            checkMainWindow();
        if (!m_failure.isEmpty())
            return failureReport(n);
    }
    // Non-empty only when the initial check failed, reported as action 0.
    return m_failure.isEmpty() ? QString() : failureReport(0);
}

void RandomDriver::act()
{
    const std::vector<Action> &table = actions();
    // Sums to 117 with the current table; the total must be positive for below to draw.
    int total = 0;
    for (const Action &action : table)
        total += action.weight;
    const Action *chosen = nullptr;
    while (!chosen) {
        // A draw of 25 passes "click a cell" (25 - 14 = 11) and "click on the table" (11 - 8 = 3)
        // and lands on the legend swatch, since 3 < 4.
        int draw = below(total);
        for (const Action &action : table) {
            if (draw < action.weight) {
                // A row that needs the window shown is refused while it is hidden, and the whole
                // draw repeats.
                if (action.whenHidden || interactive())
                    chosen = &action;
                break;
            }
            draw -= action.weight;
        }
    }
    // The line is reserved before the action runs, so lines that handleModal pushes during the
    // action come after it; it is filled in once the description is known.
    const std::size_t line = m_log.size();
    m_log.push_back(QString::fromUtf8(chosen->name));
    // Any action may open a modal window (a button, a mnemonic key): it is handled from inside.
    guitest::ModalWatch watch([this](QWidget *dialog) { handleModal(dialog); }, 10000);
    const QString what = chosen->run(*this);
    m_log[line] = QStringLiteral("%1: %2").arg(QLatin1String(chosen->name), what);
    // A mnemonic key shows its button pressed and clicks it a moment later: the action ends
    // with that click, while the watch is still there for the window it may open.
    auto anyButtonDown = [this] {
        const QList<QAbstractButton *> buttons = m_window.findChildren<QAbstractButton *>();
        return std::any_of(buttons.begin(), buttons.end(), [](const QAbstractButton *b) { return b->isDown(); });
    };
    // At most 50 waits of 10 ms, half a second in all, while any button of the window is down.
    for (int wait = 0; wait < 50 && anyButtonDown(); ++wait)
        QTest::qWait(10);
    if (watch.timedOut())
        fail(QStringLiteral("a modal window did not close"));
    // Popups are closed before the events are processed, so the next check sees a window with no
    // menu or open list.
    closePopups();
    QCoreApplication::processEvents();
}

// Menus and open lists left by an action close, as a user's Escape closes them.
void RandomDriver::closePopups()
{
    // At most five popups are closed in one call, for nested menus or one that keeps reopening.
    for (int guard = 0; guard < 5; ++guard) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            return;
        popup->close();
    }
}

void RandomDriver::checkMainWindow()
{
    auto *elements = qobject_cast<QComboBox *>(control(QStringLiteral("cmbN")));
    auto *schemes = qobject_cast<QComboBox *>(control(QStringLiteral("cmbTab")));
    // Both lists must keep their full item counts, cmbTab as many as the schemes read into the
    // reference.
    if (elements->count() != kCells || schemes->count() != int(m_schemeLegends.size()))
        return fail(QStringLiteral("the lists lost items"));
    const int k = elements->currentIndex();
    if (k < 0 || k >= kCells)
        return fail(QStringLiteral("no element chosen in cmbN"));

    // One highlighted cell, the list's element, with the frame around it.
    const zelmora::PeriodicTable *table = tableOf(*this);
    QList<int> highlighted;
    for (int i = 0; i < kCells; ++i)
        if (table->cellHighlighted(i))
            highlighted << i;
    // Exactly one highlighted cell, the one cmbN names, and the selection frame must contain that
    // cell's rect.
    if (highlighted != QList<int>{k} || !table->selectionRect().contains(table->cellRect(k)))
        return fail(QStringLiteral("cmbN is at %1 but highlighted cells are %2, the frame at %3")
                        .arg(k)
                        .arg(QDebug::toString(highlighted), QDebug::toString(table->selectionRect())));

    // Every box shows the element's texts, the list field its item.
    const QStringList &expected = m_elementTexts[std::size_t(k)];
    // The first 23 texts are value boxes and the rest labels: n = 24 gives lblZ.
    for (int n = 0; n < expected.size(); ++n) {
        const QString name = n < kValueBoxes ? QStringLiteral("txtValor_%1").arg(n)
                                             : QStringList{"lblSimb", "lblZ", "lblA"}[n - kValueBoxes];
        if (shownTextOf(name) != expected[n])
            return fail(QStringLiteral("%1 shows \"%2\", element %3 gives \"%4\"")
                            .arg(name, shownTextOf(name).left(80))
                            .arg(k + 1)
                            .arg(expected[n]));
    }
    // CAS number and English name are also compared with the element data directly rather than
    // only with the fresh window's reference.
    const std::optional<ElementData::ElementRecord> record = ElementData::GetElementRecord(std::int16_t(k + 1));
    if (!record || shownTextOf(QStringLiteral("txtValor_0")) != QString::fromStdString((*record)[ElementData::CasNumber])
        || shownTextOf(QStringLiteral("txtValor_18")) != QString::fromStdString((*record)[ElementData::EnglishName]))
        return fail(QStringLiteral("the CAS or English name box differs from the record of element %1").arg(k + 1));
    // The text in each list's field must equal its current item.
    for (QComboBox *list : {elements, schemes})
        if (list->lineEdit()->text() != list->itemText(list->currentIndex()))
            return fail(QStringLiteral("%1 field shows \"%2\"").arg(list->objectName(), list->lineEdit()->text().left(80)));

    // The scheme's legend, cell colours and caption.
    const int s = schemes->currentIndex();
    if (s < 0)
        return fail(QStringLiteral("no scheme chosen in cmbTab"));
    QWidget *legend = control(QStringLiteral("frmLegenda"));
    QString shownPanel;
    // The same scan as in buildReference, so the concatenated names compare equal when the same
    // panels are shown.
    for (QWidget *panel : legend->findChildren<QWidget *>())
        if (panel->objectName().startsWith(QLatin1String("pctLeg_")) && panel->isVisibleTo(legend))
            shownPanel += panel->objectName();
    if (shownPanel != m_schemeLegends[std::size_t(s)])
        return fail(QStringLiteral("scheme %1 shows legend \"%2\", not \"%3\"")
                        .arg(schemes->currentText(), shownPanel, m_schemeLegends[std::size_t(s)]));
    // The state at any temperature is painted at the temperature its three controls show alike;
    // every other scheme as a fresh window paints it.
    const auto *slider = qobject_cast<const QSlider *>(control(QStringLiteral("sldTemperatura")));
    const double kelvin = qobject_cast<const zelmora::LegendFrame *>(legend)->temperature();
    // The slider must show the temperature rounded (298.15 K shows 298), and the temperature must
    // lie in 0..6000 K; the negated form also fails for NaN, since every comparison with NaN is
    // false.
    if (slider->value() != qRound(kelvin) || !(kelvin >= 0 && kelvin <= 6000))
        return fail(QStringLiteral("the temperature is %1 K, the slider shows %2").arg(kelvin).arg(slider->value()));
    // Under this scheme each cell's expected colour is computed from the element data at the
    // current temperature; any other scheme uses the fresh window's colours.
    const bool atTemperature = schemes->currentText() == QStringLiteral("Estado a Qualquer Temperatura");
    for (int i = 0; i < kCells; ++i) {
        const unsigned expected = atTemperature ? ElementData::ColorStateAtTemperature(std::int16_t(i + 1), kelvin)
                                                : m_schemeColors[std::size_t(s)][std::size_t(i)];
        if (table->cellBackColor(i) != expected)
            return fail(QStringLiteral("cell %1 is not in the colour of scheme %2").arg(i).arg(schemes->currentText()));
    }
    // The caption must end in " - " and the scheme's text.
    if (!m_window.windowTitle().endsWith(QStringLiteral(" - ") + schemes->currentText()))
        return fail(QStringLiteral("caption \"%1\"").arg(m_window.windowTitle()));

    // The boxes read at construction must still show their first text.
    for (const auto &[name, text] : m_fixedTexts)
        if (shownText(control(name)) != text)
            return fail(QStringLiteral("%1 changed").arg(name));
}

// A modal window opened by an action: its texts are checked, a few attempts to change them
// made, the texts checked again, and the window closed as a user closes it.
void RandomDriver::handleModal(QWidget *dialog)
{
    // Two leading spaces mark log lines made inside an action.
    m_log.push_back(QStringLiteral("  opened %1").arg(dialog->objectName()));
    // Texts are checked before and after the attempts to change them.
    checkModalTexts(dialog);
    QList<QWidget *> boxes;
    // Line edits and plain text edits anywhere inside the dialog.
    for (QWidget *box : dialog->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(box) || qobject_cast<QPlainTextEdit *>(box))
            boxes << box;
    // 0 to 3 attempts, and none when the dialog has no such box.
    for (int attempt = below(4); attempt > 0 && !boxes.isEmpty(); --attempt) {
        // Sometimes the clipboard is filled with odd content first, logged on its own line.
        if (chance(20))
            m_log.push_back(QStringLiteral("  clipboard: %1").arg(fillClipboard(*this)));
        // A box's menu may open a window of its own (printing the report): handled the same way.
        guitest::ModalWatch inner([this](QWidget *window) { handleModal(window); }, 10000);
        m_log.push_back(QStringLiteral("  %1").arg(typeInto(boxes[below(int(boxes.size()))])));
        if (inner.timedOut())
            fail(QStringLiteral("a modal window opened from %1 did not close").arg(dialog->objectName()));
        closePopups();
    }
    checkModalTexts(dialog);
    // Escape, a click on lblOk if the dialog has one, or closing the window directly, drawn
    // uniformly.
    switch (below(3)) {
    case 0:
        QTest::keyClick(dialog, Qt::Key_Escape);
        m_log.push_back(QStringLiteral("  Escape"));
        break;
    case 1:
        if (QWidget *ok = guitest::control(dialog, QStringLiteral("lblOk"))) {
            QTest::mouseClick(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
            m_log.push_back(QStringLiteral("  click lblOk"));
            break;
        }
        // Without lblOk the window is closed directly instead.
        [[fallthrough]];
    default:
        dialog->close();
        m_log.push_back(QStringLiteral("  close box"));
        break;
    }
}

void RandomDriver::checkModalTexts(QWidget *dialog)
{
    // Texts are compared after CR LF becomes LF; a failure quotes at most 80 characters of what is
    // shown.
    auto expect = [&](const char *name, const QString &text) {
        const QString shown = shownText(guitest::control(dialog, QString::fromUtf8(name)));
        if (lf(shown) != lf(text))
            fail(QStringLiteral("%1 of %2 shows \"%3\"").arg(QString::fromUtf8(name), dialog->objectName(), shown.left(80)));
    };
    const QString name = dialog->objectName();
    if (name == QLatin1String("frm3")) {
        // The report: the list item, the symbol, the CAS number and every captioned box.
        auto *elements = qobject_cast<QComboBox *>(control(QStringLiteral("cmbN")));
        // The report is built from the main window as it is now: "Nome", "Símbolo" and "CAS-ID",
        // then one "caption = value" line for each of boxes 1 to 22, with captions from lblNome_1
        // to lblNome_22.
        QString report = QStringLiteral("Nome = %1\nSímbolo = %2\nCAS-ID = %3")
                             .arg(elements->currentText(), shownTextOf(QStringLiteral("lblSimb")),
                                  shownTextOf(QStringLiteral("txtValor_0")));
        for (int n = 1; n < kValueBoxes; ++n)
            report += QStringLiteral("\n%1 = %2").arg(shownTextOf(QStringLiteral("lblNome_%1").arg(n)),
                                                      shownTextOf(QStringLiteral("txtValor_%1").arg(n)));
        expect("txtRel", report);
    } else if (name == QLatin1String("frm2")) {
        expect("txtInfo", zelmora::introductionText());
        expect("txtInfoGrupos", zelmora::groupsText());
    } else if (name == QLatin1String("frmNox")) {
        // Only the caption is compared, and exactly, leading space included.
        if (dialog->windowTitle() != QStringLiteral(" Cátions - Tabela dos Números de Oxidação"))
            fail(QStringLiteral("frmNox's caption is \"%1\"").arg(dialog->windowTitle()));
    } else if (name == QLatin1String("frmImpressao") || name == QLatin1String("frmSalvar")) {
        // Printing or saving the table or the report: named after what they print.
        const QString title = dialog->windowTitle();
        // Print dialogs must begin with the print prefix; the save dialog must match its caption
        // exactly.
        if (!title.startsWith(QStringLiteral(" Zelmora - Imprimir: ")) && title != QStringLiteral(" Zelmora - Salvar a tabela"))
            fail(QStringLiteral("%1's caption is \"%2\"").arg(name, title));
    } else if (name == QLatin1String("msgImagemCopiada")) {
        expect("qt_msgbox_label", QStringLiteral(" Imagem copiada para a área de transferência."));
    } else if (name == QLatin1String("frmSobre")) {
        // The four boxes must show exactly what the shared text functions return.
        expect("txtNotas", zelmora::versionNotesText());
        expect("txtLicença", zelmora::termsOfUseText());
        expect("txtMail", zelmora::makerEmail());
        expect("txtSite", zelmora::makerWebAddress());
    } else {
        // A window wired after this driver was written: exercised and closed, its texts not
        // checked until a branch here names them.
        m_log.push_back(QStringLiteral("  (texts of %1 not checked)").arg(name));
    }
}

// Shown text of a cached control, by name.
QString RandomDriver::shownTextOf(const QString &name) const { return shownText(control(name)); }

QString RandomDriver::failureReport(int actionNumber) const
{
    // The message, the action number and the seed, then the last log lines.
    QString report = QStringLiteral("%1\nafter action %2 of the run with ZELMORA_SEED=%3; the last actions:\n")
                         .arg(m_failure)
                         .arg(actionNumber)
                         .arg(m_seed);
    const std::size_t first = m_log.size() > kShownLastActions ? m_log.size() - kShownLastActions : 0;
    for (std::size_t i = first; i < m_log.size(); ++i)
        report += QStringLiteral("  %1\n").arg(m_log[i]);
    // The replay line runs again with the same seed and as many actions as were done before the
    // failure.
    report += QStringLiteral("replay: ZELMORA_SEED=%1 ZELMORA_ACTIONS=%2 tst_randomdriver").arg(m_seed).arg(actionNumber);
    return report;
}

} // namespace driver
