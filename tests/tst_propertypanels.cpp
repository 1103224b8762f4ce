// The property panels as the user meets them: the decimal comma of the number boxes, boxes
// that can be selected and copied but never changed, the panel switch, and the fixed texts.

#include "GuiTest.h"
#include "LineEnds.h"

#include "mainwindow/MainWindow.h"
#include "widgets/Palette.h"
#include "mainwindow/panels/PanelTexts.h"
#include "mainwindow/panels/PropertyPanels.h"
#include "widgets/Twips.h"
#include "widgets/ValueBox.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QtTest>

#include <memory>

using zelmora::PropertyPanels;
using zelmora::ValueBox;

namespace {
// The index of each frame name is its panel number, the same number as the option
// optPropriedades_n that shows it, so visibleFrame() and checkedOption() can be compared directly;
// index 3 is the references frame.
const char *const kFrameNames[] = {"frmDadosG", "frmDadosF", "frmDadosQ", "frmDadosB"};
const char *const kTextBoxNames[] = {"txtInfoF", "txtInfoQ", "txtRefBibliografica"};

} // namespace

class TestPropertyPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before init() builds the first window.
    void initTestCase() { guitest::setUpApplication(); }
    void init();
    void cleanup();

    void conversion_data();
    void conversion();
    void unitAppendedAfterConversion();
    void boxNumbersOutsideThePanelsAreIgnored();

    void refusesEdits_data();
    void refusesEdits();
    void ctrlCCopiesSelection_data();
    void ctrlCCopiesSelection();
    void clickSelectsWholeText_data();
    void clickSelectsWholeText();

    void oneFrameAfterConstruction();
    void panelSwitch_data();
    void panelSwitch();
    void accessKeySwitchesPanel();

    void captionsAndToolTips_data();
    void captionsAndToolTips();
    void massToolTip();
    void colours_data();
    void colours();
    void boxesInTheirPanels_data();
    void boxesInTheirPanels();
    void optionsFitTheirColumn();
    void everyElementFitsItsBoxes();

    void electronicNote();
    void physicalNoteShape();
    void referenceTextShape();
    void noteLinesFitTheirBox_data();
    void noteLinesFitTheirBox();
    void referencesFilledAtStartUpAndScroll();

private:
    // Looks in the panel area first and then in the whole window. The CAS box hangs under the
    // canvas, not the area, so it is found only through the second lookup. It returns nullptr when
    // neither holds the name, and callers use the result directly, so the name must exist.
    template<typename T>
    T *child(const char *name) const
    {
        auto *found = m_area->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            found = m_window->findChild<T *>(QString::fromLatin1(name));
        return found;
    }
    QWidget *widget(const QString &name) const { return m_window->findChild<QWidget *>(name); }
    // Number 0 is the CAS box on the canvas, which the panels do not own; numbers 1 to 22 come
    // from the panels.
    ValueBox *box(int n) const { return n == 0 ? m_casBox : m_panels->valueBox(n); }
    int visibleFrame() const;
    int checkedOption() const;

    std::unique_ptr<QWidget> m_window;
    QWidget *m_canvas = nullptr;
    QWidget *m_area = nullptr;
    ValueBox *m_casBox = nullptr;
    PropertyPanels *m_panels = nullptr;
};

// A small stand-in for the main window: the table canvas (focus target, CAS box) above the
// lower area that holds the panels.
void TestPropertyPanels::init()
{
    // The sizes are given in twips and converted with the project's helpers, so the layout matches
    // the main window's own twip coordinates.
    m_window = std::make_unique<QWidget>();
    m_window->resize(zelmora::twipsSize(10935, 4200));
    m_canvas = new QWidget(m_window.get());
    m_canvas->setObjectName(QStringLiteral("pctTabela"));
    // The canvas must be able to take the focus because the panels hand the focus back to it after
    // a switch, which panelSwitch and accessKeySwitchesPanel check.
    m_canvas->setFocusPolicy(Qt::StrongFocus);
    m_canvas->setGeometry(0, 0, zelmora::twipsToPixels(10935), 20);
    // Placing the CAS box on the canvas mirrors the main window, where the box sits outside the
    // panels; this is why setValue(0) must leave it alone.
    m_casBox = new ValueBox(0, m_canvas);
    m_casBox->setGeometry(0, 0, 120, 20);
    m_area = new QWidget(m_window.get());
    m_area->setObjectName(QStringLiteral("Picture4"));
    m_area->setGeometry(zelmora::twipsRect(0, 300, 10935, 3900));
    // The panels are built into the lower area and are given the canvas as the widget that takes
    // the focus after a switch.
    m_panels = new PropertyPanels(m_area, m_canvas);
    m_window->show();
    // Keyboard shortcuts, Alt access keys and focus changes reach only the active window, so every
    // test waits for activation before it types or clicks.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void TestPropertyPanels::cleanup()
{
    // Deleting the window first destroys every box before the clipboard is emptied. Emptying the
    // clipboard keeps a copy made in one test from matching an expected value in the next.
    m_window.reset();
    QApplication::clipboard()->clear();
}

// Returns the panel number of the one visible frame, -1 when none is visible, or -2 as soon as a
// second visible frame is met. -2 matches no panel number, so a comparison with an expected panel
// fails.
int TestPropertyPanels::visibleFrame() const
{
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
        if (child<QGroupBox>(kFrameNames[i])->isVisible()) {
            if (shown != -1)
                return -2; // more than one
            shown = i;
        }
    }
    return shown;
}

// The option optPropriedades(n) that is selected; -1 for none or more than one.
int TestPropertyPanels::checkedOption() const
{
    // -1 is also the answer when no option is checked. Like visibleFrame(), the result is meant to
    // be compared with an expected panel number.
    int checked = -1;
    for (int n = 0; n < zelmora::PropertyPanels::kPanelCount; ++n) {
        if (!child<QRadioButton>(qPrintable(QStringLiteral("optPropriedades_%1").arg(n)))->isChecked())
            continue;
        if (checked >= 0)
            return -1;
        checked = n;
    }
    return checked;
}

// Each row names a box number, the text written into it and the text expected back. By these rows,
// only boxes 2 and 6 to 15 turn points into commas, and they turn every point, even one not
// between digits: "..." gives ",,,". Boxes 0, 1, 3 to 5 and 16 to 22 keep the text as written, as
// the "keeps points" rows trace.
void TestPropertyPanels::conversion_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const struct
    {
        const char *name;
        int n;
        const char *text;
        const char *shown;
    } rows[] = {
        {"iron mass", 2, "55.845(2)", "55,845(2)"},
        {"iron density", 8, "7.86 g/cm³", "7,86 g/cm³"},
        {"iron ionic radius", 10, "Fe2+ 0.76; Fe3+ 0.64 Å", "Fe2+ 0,76; Fe3+ 0,64 Å"},
        {"iron conductivity", 15, "11.2", "11,2"},
        {"hydrogen mass", 2, "1.00794(7)", "1,00794(7)"},
        {"negative melting point", 6, "-259.14 °C", "-259,14 °C"},
        {"boiling point", 7, "2750 °C", "2750 °C"},
        {"several points", 12, "2.60E-4 / 0.15E+4", "2,60E-4 / 0,15E+4"},
        {"only points", 11, "...", ",,,"},
        {"covalent radius", 9, "1.17 Å", "1,17 Å"},
        {"electronegativity", 13, "1.83", "1,83"},
        {"ionization energy", 14, "7.87 eV", "7,87 eV"},
        {"no data", 9, "---", "---"},
        {"no ionization data keeps its blank", 14, "--- ", "--- "},
        {"empty", 2, "", ""},
        {"atomic number keeps points", 1, "2.6", "2.6"},
        {"shells keep points", 3, "2.8", "2.8"},
        {"iron configuration unchanged", 4, "[Ar] 3d6,4s2", "[Ar] 3d6,4s2"},
        {"orbital keeps points", 5, "3d.6", "3d.6"},
        {"name origin keeps points", 16, "Do grego Hélios, 'Sol'.", "Do grego Hélios, 'Sol'."},
        {"discovery keeps points", 17, "J. G. Gahn / 1774", "J. G. Gahn / 1774"},
        {"english name keeps points", 18, "Fe.", "Fe."},
        {"lattice keeps points", 19, "a.b", "a.b"},
        {"state keeps points", 20, "a.b", "a.b"},
        {"origin keeps points", 21, "a.b", "a.b"},
        {"spanish name keeps points", 22, "a.b", "a.b"},
        {"CAS number keeps points", 0, "7439.89.6", "7439.89.6"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.n << QString::fromUtf8(row.text) << QString::fromUtf8(row.shown);
}

// The write has been converted by the time it returns: the caller reads the box right after.
void TestPropertyPanels::conversion()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // setValue ignores 0, as boxNumbersOutsideThePanelsAreIgnored shows, so the CAS row writes to
    // the box itself.
    if (n == 0)
        m_casBox->setText(text);
    else
        m_panels->setValue(n, text);
    QCOMPARE(box(n)->text(), shown);
    // value(0) is always empty, so the panels' stored value is compared only for boxes they own.
    if (n != 0)
        QCOMPARE(m_panels->value(n), shown);
}

// The selection path appends the unit to the converted text; the unit must survive.
void TestPropertyPanels::unitAppendedAfterConversion()
{
    // First write: "11.2" is shown as "11,2".
    m_panels->setValue(15, QStringLiteral("11.2"));
    // The second write feeds already-converted text back in, with the unit appended. Conversion
    // must leave the comma, and the unit text with it, as they are, giving "11,2 E6/ohms/m".
    m_panels->setValue(15, m_panels->value(15) + QStringLiteral(" E6/ohms/m"));
    QCOMPARE(m_panels->value(15), QStringLiteral("11,2 E6/ohms/m"));
}

// Numbers that name no panel box write nothing anywhere.
void TestPropertyPanels::boxNumbersOutsideThePanelsAreIgnored()
{
    // Each box gets a distinct text first, so a stray write to any box shows up as a change in the
    // snapshot.
    for (int n = 1; n <= 22; ++n)
        m_panels->setValue(n, QStringLiteral("box %1").arg(n));
    m_casBox->setText(QStringLiteral("7439-89-6"));
    const auto shown = [this] {
        QStringList texts;
        for (int n = 0; n <= 22; ++n)
            texts.append(box(n)->text());
        return texts;
    };
    const QStringList before = shown();

    // -1 and 0 lie below the panels' range 1 to 22, 23 just above it and 99 far above it. 0 also
    // names the CAS box, which must keep "7439-89-6".
    for (int n : {-1, 0, 23, 99})
        m_panels->setValue(n, QStringLiteral("x"));

    QCOMPARE(shown(), before);
    QCOMPARE(m_panels->value(0), QString());
    QCOMPARE(m_panels->value(99), QString());
}

// Every target is paired with every action: 6 targets times 10 actions gives 60 rows, each named
// like "txtValor_2 Ctrl+V". The targets cover a measured value box, a text value box, the CAS box,
// both notes and the references.
void TestPropertyPanels::refusesEdits_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<guitest::Typing>("typing");
    const char *const targets[] = {"txtValor_2", "txtValor_17", "txtValor_0", "txtInfoF", "txtInfoQ",
                                   "txtRefBibliografica"};
    using namespace guitest;
    const std::pair<const char *, Typing> actions[] = {
        {"letters", characters(QStringLiteral("abcXYZ"))},
        {"digits", characters(QStringLiteral("0123"))},
        {"Backspace", key(Qt::Key_Backspace)},
        {"Delete", key(Qt::Key_Delete)},
        {"Enter", key(Qt::Key_Return)},
        {"Ctrl+V", key(Qt::Key_V, Qt::ControlModifier)},
        {"Ctrl+X", key(Qt::Key_X, Qt::ControlModifier)},
        {"Ctrl+Z", key(Qt::Key_Z, Qt::ControlModifier)},
        {"Shift+Insert", key(Qt::Key_Insert, Qt::ShiftModifier)},
        {"dead key and letter", inputMethod(QStringLiteral("ã"))}, // "~" then "a" through an input method
    };
    for (const char *target : targets)
        for (const auto &[name, typing] : actions)
            QTest::addRow("%s %s", target, name) << QString::fromLatin1(target) << typing;
}

void TestPropertyPanels::refusesEdits()
{
    QFETCH(QString, target);
    QFETCH(guitest::Typing, typing);
    // Every target is given non-empty text so that the check on before has something to protect.
    // fillReferences() is needed because the references box starts empty.
    m_panels->fillReferences();
    m_panels->setValue(2, QStringLiteral("55.845(2)"));
    m_panels->setValue(17, QStringLiteral("Na Antiguidade"));
    m_casBox->setText(QStringLiteral("7439-89-6"));
    // A known clipboard text lets the test catch two faults at once: a paste would insert "COLADO"
    // into the text, and a cut would replace it on the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("COLADO"));

    QWidget *w = widget(target);
    QVERIFY(w);
    w->setFocus();
    auto currentText = [w] {
        if (auto *line = qobject_cast<QLineEdit *>(w))
            return line->text();
        return qobject_cast<QPlainTextEdit *>(w)->toPlainText();
    };
    // With everything selected, any accepted keystroke, Delete or paste would replace the whole
    // text, so even a single refused edit is plain to see.
    if (auto *line = qobject_cast<QLineEdit *>(w))
        line->selectAll();
    else
        qobject_cast<QPlainTextEdit *>(w)->selectAll();
    const QString before = currentText();
    QVERIFY(!before.isEmpty());

    guitest::type(w, typing);

    QCOMPARE(currentText(), before);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("COLADO")); // Ctrl+X cut nothing
}

void TestPropertyPanels::ctrlCCopiesSelection_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("from");
    // Example: "part of discovery" selects 5 characters from offset 3 of "Na Antiguidade" and
    // expects "Antig".
    QTest::addColumn<int>("length"); // -1: select with a click (value boxes) or everything
    QTest::addColumn<QString>("copied");
    QTest::newRow("mass after click") << "txtValor_2" << 0 << -1 << "55,845(2)";
    QTest::newRow("CAS after click") << "txtValor_0" << 0 << -1 << "7439-89-6";
    QTest::newRow("part of discovery") << "txtValor_17" << 3 << 5 << "Antig";
    // The note box shows LF line ends while the source text uses CRLF, so the expected copy is
    // converted to match.
    QTest::newRow("electronic note") << "txtInfoQ" << 0 << -1
                                     << guitest::crlfToLf(zelmora::electronicNoteText());
    // The note begins with a space, so offset 1 is where "Para" starts.
    QTest::newRow("part of electronic note") << "txtInfoQ" << 1 << 4 << "Para";
    QTest::newRow("part of references") << "txtRefBibliografica" << 0 << 6 << "WIESER";
}

void TestPropertyPanels::ctrlCCopiesSelection()
{
    QFETCH(QString, target);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, copied);
    m_panels->fillReferences();
    // Panel 1 is the physical panel; showing it makes the mass box visible for the click rows. The
    // CAS box sits on the canvas and is always visible.
    m_panels->selectPanel(1);
    m_panels->setValue(2, QStringLiteral("55.845(2)"));
    m_panels->setValue(17, QStringLiteral("Na Antiguidade"));
    m_casBox->setText(QStringLiteral("7439-89-6"));
    QApplication::clipboard()->clear();

    QWidget *w = widget(target);
    QVERIFY(w);
    if (auto *line = qobject_cast<QLineEdit *>(w)) {
        if (length < 0) {
            QVERIFY(w->isVisible()); // a click on a box of a hidden panel proves nothing
            // No selection is made beforehand: the click alone must select the whole box, which is
            // also what clickSelectsWholeText checks.
            QTest::mouseClick(w, Qt::LeftButton);
        } else {
            line->setSelection(from, length);
        }
    } else {
        auto *edit = qobject_cast<QPlainTextEdit *>(w);
        if (length < 0) {
            edit->selectAll();
        } else {
            // The anchor stays at from while the position moves to from + length, so the selection
            // covers exactly length characters.
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(from);
            cursor.setPosition(from + length, QTextCursor::KeepAnchor);
            edit->setTextCursor(cursor);
        }
    }
    // The focus is set only after the selection is made, so that Ctrl+C goes to this widget rather
    // than to whichever widget had the focus.
    w->setFocus();
    QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);
}

void TestPropertyPanels::clickSelectsWholeText_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    // The fraction of the box's width at which it is clicked: near the left edge, the middle or
    // near the right edge. The whole text must be selected wherever the click lands.
    QTest::addColumn<double>("xFraction");
    QTest::newRow("mass, middle") << 2 << "55.845(2)" << 0.5;
    QTest::newRow("discovery, left edge") << 17 << "Na Antiguidade" << 0.02;
    QTest::newRow("origin, far right") << 21 << "Natural" << 0.95;
    QTest::newRow("CAS box") << 0 << "7439-89-6" << 0.3;
}

void TestPropertyPanels::clickSelectsWholeText()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QFETCH(double, xFraction);
    ValueBox *target = box(n);
    if (n != 0) {
        // Only a box in a visible frame can be clicked. frmDadosF is panel 1, and the other rows
        // here use boxes of the general panel 0.
        m_panels->selectPanel(target->parentWidget() == child<QGroupBox>("frmDadosF") ? 1 : 0);
        m_panels->setValue(n, text);
    } else {
        target->setText(text);
    }
    QVERIFY(target->isVisible());
    // Clearing any selection left over from writing the text means that only the click can produce
    // the selection checked below.
    target->deselect();
    const QPoint at(int(target->width() * xFraction), target->height() / 2);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(target->selectionStart(), 0);
    QCOMPARE(target->selectedText(), target->text());
    QVERIFY(!target->text().isEmpty());
}

// Right after construction, the general panel and its option must be the only ones shown and
// checked.
void TestPropertyPanels::oneFrameAfterConstruction()
{
    QCOMPARE(visibleFrame(), 0);
    QCOMPARE(checkedOption(), 0);
    QVERIFY(child<QRadioButton>("optPropriedades_0")->isChecked());
}

// Steps: a digit selects that panel from code, "c" plus a digit clicks that option. Before
// each step the focus is put elsewhere: a step that switches (or re-shows) a panel hands it
// back to the table, an ignored one leaves it where it was.
void TestPropertyPanels::panelSwitch_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("tableHasFocus");
    QTest::newRow("click physical") << QStringList{"c1"} << 1 << true;
    QTest::newRow("click each in turn") << QStringList{"c1", "c2", "c3", "c0"} << 0 << true;
    QTest::newRow("code selects references") << QStringList{"3"} << 3 << true;
    QTest::newRow("code re-selects the shown one") << QStringList{"2", "2"} << 2 << true;
    QTest::newRow("start-up selects the shown general") << QStringList{"0"} << 0 << true;
    QTest::newRow("click the shown one") << QStringList{"c1", "c1"} << 1 << true;
    QTest::newRow("click then code") << QStringList{"c3", "1"} << 1 << true;
    QTest::newRow("out of range ignored") << QStringList{"2", "4", "-1"} << 2 << false;
    QTest::newRow("out of range after a click") << QStringList{"c3", "4"} << 3 << false;
}

void TestPropertyPanels::panelSwitch()
{
    QFETCH(QStringList, steps);
    QFETCH(int, shown);
    QFETCH(bool, tableHasFocus);
    for (const QString &step : steps) {
        // Moving the focus to the area before each step lets the final check tell whether the last
        // step handed the focus to the canvas or left it alone.
        m_area->setFocus();
        QCOMPARE(QApplication::focusWidget(), m_area);
        if (step.startsWith(QLatin1Char('c'))) {
            const int index = step.mid(1).toInt();
            auto *option = child<QRadioButton>(qPrintable(QStringLiteral("optPropriedades_%1").arg(index)));
            // The click lands six pixels from the option's left edge, half way down, which is
            // inside the option's own area.
            QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
        } else {
            // Out-of-range numbers such as 4 and -1 must change neither the panel nor the focus,
            // which the "ignored" rows check.
            m_panels->selectPanel(step.toInt());
        }
    }
    QCOMPARE(visibleFrame(), shown);
    QCOMPARE(checkedOption(), shown);
    QVERIFY(child<QRadioButton>(qPrintable(QStringLiteral("optPropriedades_%1").arg(shown)))->isChecked());
    // The canvas must have the focus when the last step switched or re-showed a panel; the area
    // keeps it when the last step was ignored.
    QCOMPARE(QApplication::focusWidget(), tableHasFocus ? m_canvas : m_area);
}

void TestPropertyPanels::accessKeySwitchesPanel()
{
    m_canvas->setFocus();
    // Alt+B matches the access key in "Ref. &Bibliográficas", the caption of option 3.
    QTest::keyClick(m_window.get(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(visibleFrame(), 3); // an access key animates the click first
    QTest::keyClick(m_window.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(visibleFrame(), 1);
    // The focus moves to the canvas only once the animated click has finished, so this check also
    // waits.
    QTRY_COMPARE(QApplication::focusWidget(), m_canvas);
}

// An empty expected value means the widget must carry no tooltip at all.
void TestPropertyPanels::captionsAndToolTips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");
    const struct
    {
        const char *name;
        const char *property;
        const char *expected;
    } rows[] = {
        {"optPropriedades_0", "text", "&Gerais"},
        {"optPropriedades_1", "toolTip", "Mostra os dados físicos"},
        {"optPropriedades_2", "text", "E&letrônicas"}, // E is the main window's "Sobr&e"
        {"optPropriedades_2", "toolTip", ""},
        {"optPropriedades_3", "text", "Ref. &Bibliográficas"},
        {"optPropriedades_3", "toolTip", "Mostra as Referências Bibliográficas"},
        {"frmDadosG", "title", "Propriedades Gerais"},
        {"frmDadosQ", "title", "Propriedades Eletrônicas"},
        {"frmDadosB", "title", "Referências Bibliográficas"},
        {"lblNome_17", "text", "Descoberto por / Descoberto em"},
        {"lblNome_14", "text", "1ª E. de Ionização"},
        {"lblNome_20", "text", "Estado às CNTP (!)"},
        {"lblNome_15", "text", "Condutividade Elét."},
        {"lblNome_13", "toolTip", "Escala de Pauling: um número sem unidade"},
        {"txtValor_13", "toolTip", "Escala de Pauling: um número sem unidade"},
        {"lblNome_10", "toolTip", "Raio de cada íon, com a sua carga, em ångström (Å): 1 Å = 1E-10 m"},
        {"txtValor_10", "toolTip", "1 ångström (Å) = 1E-10 m = 10^(-10) m"},
        {"lblNome_14", "toolTip", "Elétron-volt(s) (eV)"},
        {"txtValor_14", "toolTip", "Elétron-volt(s) (eV)"},
        {"lblNome_15", "toolTip", "Condutividade Elétrica"},
        {"txtValor_15", "toolTip", "E+6 / ohm(s) / metro(s)"},
        {"txtValor_20", "toolTip", "Condições normais de temperatura e pressão = 0 °C e 1 atm"},
        {"lblNome_8", "toolTip", "grama(s) / centímetro(s) cúbico(s); gases: grama(s) / litro"},
        {"txtValor_3", "toolTip", "K, L, M, N, O, P, Q"},
        {"txtValor_4", "toolTip", ""},
        {"lblNome_1", "toolTip", ""},
        {"txtInfoF", "toolTip", "Informações sobre os dados"},
        {"txtInfoQ", "toolTip", "Informações sobre os dados"},
        {"txtRefBibliografica", "toolTip", ""},
    };
    for (const auto &row : rows)
        QTest::addRow("%s %s", row.name, row.property)
            << QString::fromLatin1(row.name) << QString::fromLatin1(row.property) << QString::fromUtf8(row.expected);
}

void TestPropertyPanels::captionsAndToolTips()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, expected);
    QWidget *w = widget(name);
    QVERIFY2(w, qPrintable(name));
    // The property is read by name through Qt's property system, so "text", "toolTip" and "title"
    // work alike for labels, options and frames.
    QCOMPARE(w->property(qPrintable(property)).toString(), expected);
}

void TestPropertyPanels::massToolTip()
{
    // The mass caption starts with no tooltip. setMassToolTip() must then set the same text on
    // both the caption and its box.
    QCOMPARE(child<QLabel>("lblNome_2")->toolTip(), QString());
    const QString tip = QStringLiteral("Valores incertos estão entre parênteses.");
    m_panels->setMassToolTip(tip);
    QCOMPARE(child<QLabel>("lblNome_2")->toolTip(), tip);
    QCOMPARE(box(2)->toolTip(), tip);
}

void TestPropertyPanels::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<uint>("colour");
    QTest::newRow("value box back") << "txtValor_17" << int(QPalette::Base) << 0x00271F0Eu;
    QTest::newRow("value box text") << "txtValor_2" << int(QPalette::Text) << 0x002FFFADu;
    QTest::newRow("caption back") << "lblNome_5" << int(QPalette::Window) << 0x00C5C6BBu;
    QTest::newRow("caption text") << "lblNome_20" << int(QPalette::WindowText) << 0x00000000u;
    QTest::newRow("note back") << "txtInfoF" << int(QPalette::Base) << 0x00271F0Eu;
    QTest::newRow("note text") << "txtInfoQ" << int(QPalette::Text) << 0x00FFFF80u;
    QTest::newRow("references text") << "txtRefBibliografica" << int(QPalette::Text) << 0x00FFFF80u;
}

void TestPropertyPanels::colours()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(uint, colour);
    QWidget *w = widget(name);
    QVERIFY(w);
    // Checking the Inactive group as well makes sure the colours stay the same when the window
    // loses the focus.
    QCOMPARE(w->palette().color(QPalette::Active, QPalette::ColorRole(role)), zelmora::toQColor(colour));
    QCOMPARE(w->palette().color(QPalette::Inactive, QPalette::ColorRole(role)), zelmora::toQColor(colour));
    // A Window colour is painted only when the widget fills its own background.
    if (role == QPalette::Window)
        QVERIFY(w->autoFillBackground());
}

// The three lists together hold each box number from 1 to 22 exactly once, in reading order within
// their panel; the references panel holds no boxes.
void TestPropertyPanels::boxesInTheirPanels_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QList<int>>("boxes");
    QTest::newRow("general") << "frmDadosG" << QList<int>{1, 21, 22, 18, 17, 16};
    QTest::newRow("physical") << "frmDadosF" << QList<int>{2, 12, 8, 6, 7, 20, 19};
    QTest::newRow("electronic") << "frmDadosQ" << QList<int>{11, 13, 14, 9, 10, 3, 15, 4, 5};
}

// Each box under its caption, inside its frame, clear of the note box; the rows in the
// order listed, left to right.
void TestPropertyPanels::boxesInTheirPanels()
{
    QFETCH(QString, frame);
    QFETCH(QList<int>, boxes);
    auto *panel = m_window->findChild<QGroupBox *>(frame);
    QVERIFY(panel);
    // This is the panel's note box when it has one, or null; the general panel's row relies on the
    // null check below.
    const QWidget *note = panel->findChild<QPlainTextEdit *>();
    QPoint previous(-1, -1);
    for (int n : boxes) {
        ValueBox *valueBox = box(n);
        auto *caption = panel->findChild<QLabel *>(QStringLiteral("lblNome_%1").arg(n));
        QVERIFY2(caption, qPrintable(QString::number(n)));
        QCOMPARE(valueBox->parentWidget(), panel);
        // A QRect's bottom() is its last row, so the box must start on the very next pixel row,
        // with no gap and no overlap.
        QCOMPARE(caption->geometry().bottom() + 1, valueBox->geometry().top());
        QCOMPARE(caption->geometry().left(), valueBox->geometry().left());
        QVERIFY(panel->rect().contains(valueBox->geometry()));
        QVERIFY2(caption->sizeHint().width() <= caption->width(), qPrintable(caption->text()));
        if (note)
            QVERIFY(!note->geometry().intersects(valueBox->geometry()));
        const QPoint at = valueBox->geometry().topLeft();
        // previous starts at (-1, -1), so the first box always passes. Each later box must sit
        // lower than the one before, or on the same row further to the right.
        QVERIFY2(at.y() > previous.y() || (at.y() == previous.y() && at.x() > previous.x()),
                 qPrintable(QString::number(n)));
        previous = at;
    }
    // All three frames share one place and size: the twip rectangle 60, 1200, 9285 by 2295 inside
    // the area.
    QCOMPARE(panel->mapTo(m_area, QPoint(0, 0)), zelmora::twipsRect(60, 1200, 9285, 2295).topLeft());
    QCOMPARE(panel->size(), zelmora::twipsRect(60, 1200, 9285, 2295).size());
}

void TestPropertyPanels::optionsFitTheirColumn()
{
    const int framesRight = child<QGroupBox>("frmDadosG")->geometry().right();
    // The frames start 1200 twips down, so the first option may begin no higher than the frames'
    // top.
    int previousBottom = zelmora::twipsToPixels(1200) - 1;
    for (int i = 0; i < 4; ++i) {
        auto *option = child<QRadioButton>(qPrintable(QStringLiteral("optPropriedades_%1").arg(i)));
        const QRect place = option->geometry();
        QVERIFY(place.left() > framesRight);
        QVERIFY(m_area->rect().contains(place));
        QVERIFY2(option->sizeHint().width() <= place.width(), qPrintable(option->text()));
        QVERIFY(place.top() > previousBottom);
        previousBottom = place.bottom();
    }
    // The lower half of the column stays free for the logo.
    QVERIFY(previousBottom < zelmora::twipsToPixels(1200 + 2295 / 2));
}

// Each element as the main window shows it, selected through its element list: no value box
// cuts its text off, whichever panel is up.
void TestPropertyPanels::everyElementFitsItsBoxes()
{
    // A real main window is used because only it fills every box from the element data.
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *elements = window.findChild<QComboBox *>(QStringLiteral("cmbN"));
    QVERIFY(elements);
    QList<QLineEdit *> boxes;
    for (int n = 0; n <= 22; ++n) {
        boxes.append(window.findChild<QLineEdit *>(QStringLiteral("txtValor_%1").arg(n)));
        QVERIFY(boxes.last());
    }

    QStringList cutOff;
    // List index i holds the element with atomic number i + 1, which box 1 confirms before the
    // widths are measured.
    for (int index = 0; index < MainWindow::kCellCount; ++index) {
        elements->setCurrentIndex(index);
        QCOMPARE(boxes[1]->text(), QString::number(index + 1));
        for (const QLineEdit *target : std::as_const(boxes)) {
            // The room a line edit leaves its text: inside the frame and the text margins, less
            // the two pixels it keeps clear on either side.
            QStyleOptionFrame option;
            option.initFrom(target);
            option.rect = target->rect();
            option.lineWidth = target->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, target);
            const QRect contents = target->style()
                                       ->subElementRect(QStyle::SE_LineEditContents, &option, target)
                                       .marginsRemoved(target->textMargins());
            const int room = contents.width() - 2 * 2;
            // Every overflow is collected rather than failing at the first, so one run reports
            // each element and box that is cut off.
            if (target->fontMetrics().horizontalAdvance(target->text()) > room)
                cutOff.append(QStringLiteral("Z=%1 %2: %3").arg(index + 1).arg(target->objectName(), target->text()));
        }
    }
    QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QLatin1Char('\n'))));
}

void TestPropertyPanels::electronicNote()
{
    // The source text uses CRLF line ends, while the plain text box shows LF, which is why the box
    // is compared with the converted text.
    const QString expected = QStringLiteral(" Para os valores mostrados no \r\n campo Eletronegatividade\r\n\r\n"
                                            " - Valores na escala de\r\n Pauling, que não tem\r\n unidade\r\n");
    QCOMPARE(zelmora::electronicNoteText(), expected);
    QCOMPARE(child<QPlainTextEdit>("txtInfoQ")->toPlainText(), guitest::crlfToLf(expected));
}

void TestPropertyPanels::physicalNoteShape()
{
    const QString note = zelmora::physicalNoteText();
    QVERIFY(note.endsWith(QStringLiteral("\r\n")));
    QVERIFY(guitest::onlyCrLf(note));
    const QStringList lines = guitest::crlfLines(note);
    QCOMPARE(lines.first(), QStringLiteral("(!) Informações "));

    // A divider is 30 equals signs. It must appear exactly twice, and each time with an empty line
    // directly above and below it.
    const QString divider(30, QLatin1Char('='));
    QCOMPARE(lines.count(divider), 2);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == divider) {
            QCOMPARE(lines.value(i - 1), QString());
            QCOMPARE(lines.value(i + 1), QString());
        }
    }
    const QString opening = QStringLiteral(" Para os valores mostrados no ");
    const QString fields[] = {QStringLiteral(" campo Massa Atômica:"), QStringLiteral(" campo Estado às CNTP"),
                              QStringLiteral(" campo Densidade")};
    // Each search starts just after the previous match, so the three fields must appear in this
    // order, each on the line right after its own opening line.
    qsizetype from = 0;
    for (const QString &field : fields) {
        const qsizetype at = lines.indexOf(opening, from);
        QVERIFY(at >= 0);
        QCOMPARE(lines.value(at + 1), field);
        from = at + 1;
    }
    QVERIFY(note.contains(QStringLiteral(" exemplo: A(Al) = 26.981 538 (2)\r\n = 26.981 538 ± 0.000 002\r\n")));
    QVERIFY(note.contains(QStringLiteral(" CNTP = 0 °C e 1 atm\r\n")));
    QCOMPARE(child<QPlainTextEdit>("txtInfoF")->toPlainText(), guitest::crlfToLf(note));
}

void TestPropertyPanels::referenceTextShape()
{
    const QString text = zelmora::referenceText();
    QVERIFY(text.endsWith(QStringLiteral("\r\n\r\n")));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n\r\n\r\n")));
    QVERIFY(guitest::onlyCrLf(text));

    // chopped(4) drops the closing blank line's CRLF CRLF; splitting on blank lines then gives one
    // entry per reference, 14 in all.
    const QStringList references = text.chopped(4).split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(references.size(), 14);
    const QList<qsizetype> lineCounts = {2, 2, 4, 2, 2, 2, 5, 2, 3, 3, 1, 5, 5, 3};
    for (qsizetype i = 0; i < references.size(); ++i) {
        const QStringList lines = references[i].split(QStringLiteral("\r\n"));
        // An empty line inside an entry would mean a stray extra blank line between references,
        // which would throw the counts off.
        QVERIFY2(!lines.contains(QString()), qPrintable(references[i]));
        QCOMPARE(lines.size(), lineCounts[i]);
    }
    QCOMPARE(references[0].section(QStringLiteral("\r\n"), 0, 0),
             QStringLiteral("WIESER, M. E. (2006) Atomic weights of the elements 2005 (IUPAC Technical Report)."));
    QVERIFY(references[1].contains(QStringLiteral("(1995) \"Classificação Periódica dos Elementos da SBQ: "
                                                  "algumas explicações.\"\r\nQuímica Nova, v. 18, p. 398, 1995.")));
    QVERIFY(references[5].endsWith(QStringLiteral(" >. Acesso em: 03 jan 2008")));
    QVERIFY(references[5].contains(QStringLiteral("Disponível em:\r\n< http")));
    QVERIFY(references[11].startsWith(QStringLiteral("STANDARD ATOMIC WEIGHTS REVISED. \r\n")));
    QVERIFY(references[12].endsWith(QStringLiteral(" >.\r\nAcesso em: 25 jan 2008")));
    QVERIFY(references[13].contains(QStringLiteral("Names and symbols of transfermium elements")));
    QVERIFY(references[13].endsWith(QStringLiteral("v. 69, p. 2471, 1997.")));
}

void TestPropertyPanels::noteLinesFitTheirBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("panel");
    QTest::newRow("physical") << "txtInfoF" << 1;
    QTest::newRow("electronic") << "txtInfoQ" << 2;
}

// The notes are written as short lines; none may wrap into a stray second line.
void TestPropertyPanels::noteLinesFitTheirBox()
{
    QFETCH(QString, name);
    QFETCH(int, panel);
    m_panels->selectPanel(panel);
    auto *note = m_window->findChild<QPlainTextEdit *>(name);
    QVERIFY(note && note->isVisible());
    QTextDocument *document = note->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The blocks are laid out only on demand, and asking for a block's rectangle forces that.
        // Without this step, lineCount() could report a block that has never been laid out.
        document->documentLayout()->blockBoundingRect(block); // lays the block out
        // A block with one layout line did not wrap at the box's width.
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    }
}

void TestPropertyPanels::referencesFilledAtStartUpAndScroll()
{
    auto *references = child<QPlainTextEdit>("txtRefBibliografica");
    QCOMPARE(references->toPlainText(), QString());
    m_panels->fillReferences();
    QCOMPARE(references->toPlainText(), guitest::crlfToLf(zelmora::referenceText()));
    m_panels->selectPanel(3);
    QCOMPARE(references->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QScrollBar *bar = references->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // The click lands three pixels above the bottom end of the always-shown bar. Because the text
    // is taller than the box (maximum above 0), the click must scroll it down.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() / 2, bar->height() - 3));
    QVERIFY(bar->value() > 0);
}

QTEST_MAIN(TestPropertyPanels)

#include "tst_propertypanels.moc"
