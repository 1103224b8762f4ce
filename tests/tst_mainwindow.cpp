// The main window as built and started: controls and their places, the start-up state, the
// selection path and closing. The window is driven through its controls, found by name.

#include "GuiTest.h"
#include "MainWindowProbes.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/RandomPick.h"
#include "widgets/Palette.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using guitest::control;
using guitest::highlightedCells;
using guitest::table;
using guitest::textOf;
using zelmora::PeriodicTable;

namespace {

// The selection frame, 474 x 450 twips at 10 twips above and left of a cell, in pixels.
QRect frameAround(const QRect &cell) { return {cell.topLeft() - QPoint(1, 1), QSize(32, 30)}; }

// What the screen shows at a point of the table.
QColor shownAt(PeriodicTable *table, const QPoint &point)
{
    // Grabs only the 1 x 1 rectangle at the point and reads its top-left pixel, which is the
    // colour painted at that point.
    const QImage shot = table->grab(QRect(point, QSize(1, 1))).toImage();
    return shot.pixelColor(0, 0);
}

// How far apart two colours look: difference of luma, 0..255.
int contrast(QRgb a, QRgb b) { return std::abs(qGray(a) - qGray(b)); }

// A window that counts how often its own close handling runs.
class OtherWindow : public QWidget
{
public:
    // Incremented by each close event this widget receives; a count of 0 shows it was hidden
    // without its own close handling running.
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closeEvents;
        // The base handler accepts the event, so a close sent here would go through.
        QWidget::closeEvent(event);
    }
};

} // namespace

// All slots share one MainWindow built in initTestCase and run in declaration order, so start-up
// checks come before the tests that change the selection or the colour scheme;
// selectionMarkShowsOnEverySide switches cmbTab, which startUpState and cellColours expect on the
// summary scheme.
class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void controlsCarryTheirNames_data();
    void controlsCarryTheirNames();
    void windowGeometry();
    void cellPlaces_data();
    void cellPlaces();
    void cellColours_data();
    void cellColours();
    void startUpState_data();
    void startUpState();
    void startUpListAndCells();
    void startUpShowsOneSelectedElement();

    void selection_data();
    void selection();
    void selectionKeepsTheSchemeColours();
    void selectionMarkShowsOnEverySide_data();
    void selectionMarkShowsOnEverySide();
    void tableShowsKeyboardFocus();
    void valueBoxesAreReadOnly();

    void roundHalfEven_data();
    void roundHalfEven();

    void closingEndsEveryWindow_data();
    void closingEndsEveryWindow();

private:
    // The element list is zero-based, so atomic number 26 is index 25.
    void select(int atomicNumber);

    std::unique_ptr<MainWindow> window;
    // Cached once in initTestCase; it stays valid because the window lives until cleanupTestCase.
    QComboBox *cmbN = nullptr;
};

void TestMainWindow::initTestCase()
{
    // Application setup has to run before the window is built; showActive must succeed before any
    // test reads visibility or grabs pixels.
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(window.get()));
    cmbN = control<QComboBox>(window.get(), QStringLiteral("cmbN"));
    QVERIFY(cmbN);
}

void TestMainWindow::cleanupTestCase() { window.reset(); }

void TestMainWindow::select(int atomicNumber) { cmbN->setCurrentIndex(atomicNumber - 1); }

void TestMainWindow::controlsCarryTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // Each row is an object name and a class name; QTimer is included, which is why lookups use
    // QObject rather than QWidget.
    const std::pair<const char *, const char *> rows[] = {
        {"picTela", "QWidget"},         {"imgFundo", "QWidget"},       {"pctTopo", "QWidget"},
        {"pctTabela", "zelmora::PeriodicTable"},
        {"lblLan1", "QLabel"},          {"lblAct1", "QLabel"},         {"lblLan2", "QLabel"},
        {"lblAct2", "QLabel"},          {"lblPeriodo_0", "QLabel"},    {"lblPeriodo_8", "QLabel"},
        {"lblfamilia_0", "QLabel"},     {"lblfamilia_37", "QLabel"},
        {"lblSimb", "QLabel"},          {"lblSimbolo", "QLabel"},      {"lblZ", "QLabel"},
        {"lblA", "QLabel"},             {"txtValor_0", "QLineEdit"},   {"lblCASID", "QLabel"},
        {"lblEstado", "QLabel"},        {"pctLegendaEstado_10", "QWidget"},
        {"Picture3", "QWidget"},        {"optCol_0", "QRadioButton"},  {"optCol_1", "QRadioButton"},
        {"Picture4", "QWidget"},        {"cmdA", "QAbstractButton"},   {"cmbN", "QComboBox"},
        {"cmdP", "QAbstractButton"},    {"pctTab1", "QWidget"},        {"Picture6", "QWidget"},
        {"txtBusca", "QLineEdit"},      {"cmdBusca", "QAbstractButton"}, {"Picture5", "QWidget"},
        {"imgVelkarn", "QWidget"},      {"Picture2", "QWidget"},       {"cmdAni", "QAbstractButton"},
        {"cmdRel", "QAbstractButton"},  {"cmdSobre", "QAbstractButton"}, {"cmdFechar", "QAbstractButton"},
        {"chkOnTop", "QCheckBox"},      {"cmdNox", "QAbstractButton"}, {"cmdInfo", "QAbstractButton"},
        {"cmdSimb1", "QAbstractButton"}, {"tmp", "QTimer"},
    };
    for (const auto &[name, kind] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind);
}

void TestMainWindow::controlsCarryTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    // findChildren searches recursively by exact name; exactly one match means the name is unique
    // in the whole window.
    const auto matches = window->findChildren<QObject *>(name);
    QCOMPARE(matches.size(), 1);
    // inherits compares meta-object class names, so the custom table must be given with its
    // namespace, as "zelmora::PeriodicTable".
    QVERIFY2(matches.first()->inherits(kind.toLatin1().constData()), qPrintable(name + " is no " + kind));
}

void TestMainWindow::windowGeometry()
{
    QCOMPARE(window->objectName(), QStringLiteral("frm1"));
    // 10935 x 8055 twips, turned into pixels by twipsSize.
    QCOMPARE(window->size(), zelmora::twipsSize(10935, 8055));
    // Fixed in the normal state, yet free to maximise.
    QCOMPARE(window->minimumSize(), window->size());
    QVERIFY(window->maximumSize().width() > window->width());
    // A request 40 x 30 pixels larger must leave the normal size unchanged.
    window->resize(window->size() + QSize(40, 30));
    QCOMPARE(window->size(), zelmora::twipsSize(10935, 8055));
    // Maximising and restoring are carried out by the window system asynchronously, so the checks
    // that follow retry until they hold or time out.
    window->showMaximized();
    QTRY_VERIFY(window->width() > zelmora::twipsToPixels(10935));
    window->showNormal();
    QTRY_COMPARE(window->size(), zelmora::twipsSize(10935, 8055));
    QVERIFY(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The canvas starts 300 twips above the window, the height of pctTopo, and is 8355 = 8055 +
    // 300 twips tall.
    QCOMPARE(control(window.get(), QStringLiteral("picTela"))->geometry(), zelmora::twipsRect(0, -300, 10935, 8355));
    QCOMPARE(control(window.get(), QStringLiteral("pctTopo"))->geometry(), zelmora::twipsRect(0, 0, 10935, 300));

    // Nothing on the canvas or in the lower area sticks out of its container.
    for (const char *area : {"pctTabela", "Picture4", "Picture2", "Picture3", "Picture6"}) {
        const QWidget *container = control(window.get(), QLatin1String(area));
        // Only direct children are checked, each against its own container's rectangle.
        for (const QWidget *child : container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->geometry().isEmpty()) // captions that are only heard have no size
                QVERIFY2(container->rect().contains(child->geometry()), qPrintable(child->objectName() + " in " + area));
    }
}

void TestMainWindow::cellPlaces_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // Columns are 450 twips apart from a left of 390 and rows 420 apart from a top of 510: Fe in
    // group 8 is at 390 + 7 x 450 = 3540 and period 4 at 510 + 3 x 420 = 1770; the two lower rows
    // sit at 3600 and 4020, with La in the third column at 1290.
    QTest::newRow("H: group 1, period 1") << 1 << 390 << 510;
    QTest::newRow("He: group 18") << 2 << 8040 << 510;
    QTest::newRow("B: group 13, period 2") << 5 << 5790 << 930;
    QTest::newRow("Fe: group 8, period 4") << 26 << 3540 << 1770;
    QTest::newRow("Hf: after the marker") << 72 << 1740 << 2610;
    QTest::newRow("Og: last cell") << 118 << 8040 << 3030;
    QTest::newRow("La: lanthanide row") << 57 << 1290 << 3600;
    QTest::newRow("Lu") << 71 << 7590 << 3600;
    QTest::newRow("Ac: actinide row") << 89 << 1290 << 4020;
    QTest::newRow("Lr") << 103 << 7590 << 4020;
}

void TestMainWindow::cellPlaces()
{
    QFETCH(int, atomicNumber);
    QFETCH(int, left);
    QFETCH(int, top);
    // cellRect takes the zero-based cell index; every cell is 435 x 405 twips.
    QCOMPARE(table(window.get())->cellRect(atomicNumber - 1), zelmora::twipsRect(left, top, 435, 405));
}

void TestMainWindow::cellColours_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    // Start-up colours (the summary) and the state colours of the text.
    QTest::newRow("H: white, gas") << 1 << QColor(0xFF, 0xFF, 0xFF) << QColor(0x80, 0, 0);
    QTest::newRow("Li: alkali metal") << 3 << QColor(0x36, 0x85, 0xDA) << QColor(Qt::black);
    QTest::newRow("Br: halogen, liquid") << 35 << QColor(0xFF, 0xC2, 0xC4) << QColor(0, 0, 0xC0);
    QTest::newRow("Hg: transition, liquid") << 80 << QColor(0x66, 0xBB, 0xFF) << QColor(0, 0, 0xC0);
    QTest::newRow("Nh: own shade") << 113 << QColor(0x45, 0x9A, 0xEF) << QColor(0x40, 0x40, 0x40);
    QTest::newRow("Lv: other metal") << 116 << QColor(0x44, 0x99, 0xEE) << QColor(Qt::black);
    QTest::newRow("Og: no data") << 118 << QColor(0xC0, 0xC0, 0xC0) << QColor(Qt::black);
    QTest::newRow("Rn: noble gas") << 86 << QColor(0x89, 0xD1, 0x00) << QColor(0x80, 0, 0);
}

void TestMainWindow::cellColours()
{
    QFETCH(int, atomicNumber);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    PeriodicTable *cells = table(window.get());
    // The table keeps colours as ColorValue; toQColor converts them before the comparison with
    // QColor.
    QCOMPARE(zelmora::toQColor(cells->cellBackColor(atomicNumber - 1)), back);
    QCOMPARE(zelmora::toQColor(cells->cellTextColor(atomicNumber - 1)), text);
    // Painted: beside the caption, inside the frame a selected cell would have.
    const QRect cell = cells->cellRect(atomicNumber - 1);
    // Reads the pixel 3 pixels in from the cell's left edge at its vertical middle.
    QCOMPARE(shownAt(cells, QPoint(cell.left() + 3, cell.center().y())), back);
}

// Control, property, the value start-up leaves in it.
void TestMainWindow::startUpState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("expected");
    // Rows are named "control property", for example "cmbN count", so a failure names both.
    const auto row = [](const QString &name, const char *property, const QString &expected) {
        QTest::addRow("%s %s", qPrintable(name), property) << name << QString::fromLatin1(property) << expected;
    };
    row("cmbN", "count", "118");
    row("cmbN", "toolTip", "Selecione um Elemento");
    row("cmbTab", "currentText", "Propriedades (Resumo)");
    // Nine period labels, 0 to 8, and 38 group labels, 0 to 37, all share one tooltip per kind.
    for (int i = 0; i <= 8; ++i)
        row(QStringLiteral("lblPeriodo_%1").arg(i), "toolTip", "Períodos");
    for (int i = 0; i <= 37; ++i)
        row(QStringLiteral("lblfamilia_%1").arg(i), "toolTip", "Grupos");
    row("lblfamilia_0", "text", "1");
    row("lblfamilia_18", "text", "1A");
    row("lblfamilia_36", "visible", "true");
    row("lblfamilia_37", "visible", "false");
    // Label 37 is hidden at start-up yet already holds its text.
    row("lblfamilia_37", "text", "|¨¨¨¨¨¨ 8B ¨¨¨¨¨¨|");
    row("optCol_1", "checked", "true");
    row("optCol_0", "checked", "false");
    row("txtValor_2", "toolTip",
        "Valores incertos estão entre parênteses. Com asterisco, valores do isótopo mais estável. Os valores têm "
        "como referência o isótopo 12 do carbono");
    row("optPropriedades_0", "checked", "true");
    row("frmDadosG", "visible", "true");
    row("txtBusca", "text", "");
    row("txtBusca", "toolTip",
        "Digite o nome (pode ser em inglês), o número atômico ou o símbolo do elemento e aperte \"Enter\"");
    row("txtBusca", "maxLength", "255");
    row("cmdBusca", "toolTip", "Localizar");
    row("cmdRel", "text", "&Relatório");
    row("chkOnTop", "checked", "false");
    // The timer is set to 500 ms but not running after start-up.
    row("tmp", "interval", "500");
    row("tmp", "active", "false");
}

void TestMainWindow::startUpState()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, expected);
    const QObject *target = control<QObject>(window.get(), name);
    QVERIFY2(target, qPrintable(name));
    // property returns an invalid QVariant when the object has no property of that name, which the
    // next check catches; toString turns bools into "true" or "false" and numbers into digits,
    // which is why every expected value is a string.
    const QVariant value = target->property(qPrintable(property));
    QVERIFY2(value.isValid(), qPrintable(name + QLatin1Char(' ') + property));
    QCOMPARE(value.toString(), expected);
}

// What start-up leaves that is no single property.
void TestMainWindow::startUpListAndCells()
{
    // Items read name, an optional second name in parentheses, then the atomic number padded to
    // three digits.
    QCOMPARE(cmbN->itemText(0), QStringLiteral("Hidrogênio - 001"));
    QCOMPARE(cmbN->itemText(10), QStringLiteral("Sódio (Natrium) - 011"));
    QCOMPARE(cmbN->itemText(117), QStringLiteral("Oganessônio - 118"));

    const PeriodicTable *cells = table(window.get());
    QCOMPARE(cells->cellToolTip(0), QStringLiteral("1 - Hidrogênio"));
    QCOMPARE(cells->cellToolTip(117), QStringLiteral("118 - Oganessônio"));
    // Symbol and number are split by "\r\n" inside a cell's text.
    QCOMPARE(cells->cellText(0), QStringLiteral("H\r\n1"));
    QCOMPARE(cells->cellText(117), QStringLiteral("Og\r\n118"));
    QCOMPARE(cells->cellPointSize(117), 8.25); // "MS Sans Serif" 8
}

void TestMainWindow::startUpShowsOneSelectedElement()
{
    // Start-up picks a random element: whichever it is, it is fully shown.
    const int index = cmbN->currentIndex();
    // The random start index must still be a valid cell.
    QVERIFY(index >= 0 && index < MainWindow::kCellCount);
    // Exactly one cell is highlighted, and it is the list's current one.
    QCOMPARE(highlightedCells(window.get()), QList<int>{index});
    const PeriodicTable *cells = table(window.get());
    QCOMPARE(cells->selectionRect(), frameAround(cells->cellRect(index)));

    // Section 0 of the cell text is the symbol: "Og\r\n118" gives "Og".
    QCOMPARE(textOf(window.get(), QStringLiteral("lblSimb")), cells->cellText(index).section(QStringLiteral("\r\n"), 0, 0));
    QCOMPARE(textOf(window.get(), QStringLiteral("lblZ")), QString::number(index + 1));
    // The mass label and the mass value box must show the same text.
    QCOMPARE(textOf(window.get(), QStringLiteral("lblA")), textOf(window.get(), QStringLiteral("txtValor_2")));
    QCOMPARE(textOf(window.get(), QStringLiteral("txtValor_1")), QString::number(index + 1));
    // A CAS number shown at start-up always has a hyphen, whichever element was drawn.
    QVERIFY(textOf(window.get(), QStringLiteral("txtValor_0")).contains(QLatin1Char('-')));
}

void TestMainWindow::selection_data()
{
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("ionicRadius");
    QTest::addColumn<QString>("conductivity");
    // Values use a decimal comma, the uncertainty in parentheses, and "---" where there is no
    // data.
    QTest::newRow("Fe: ions with their charges, units") << 26 << "Fe" << "55,845(2)" << "7439-89-6"
                                                        << "Fe2+ 0,76; Fe3+ 0,64 Å" << "11,2 E6/ohms/m";
    QTest::newRow("He: no data, no units") << 2 << "He" << "4,002602(2)" << "7440-59-7" << "---" << "---";
    // The expected ion charge is written with the Unicode minus sign, not a hyphen.
    QTest::newRow("H: first element") << 1 << "H" << "1,00794(7)" << "1333-74-0" << "H\u2212 2,08 Å" << "---";
    QTest::newRow("Lv: no mass") << 116 << "Lv" << "---" << "54100-71-9" << "---" << "---";
    QTest::newRow("Og: last element") << 118 << "Og" << "---" << "54144-19-3" << "---" << "---";
}

void TestMainWindow::selection()
{
    QFETCH(int, atomicNumber);
    QFETCH(QString, symbol);
    QFETCH(QString, mass);
    QFETCH(QString, cas);
    QFETCH(QString, ionicRadius);
    QFETCH(QString, conductivity);

    // setCurrentIndex with the index already current emits no change signal, so 51 stands in when
    // the target is 50.
    select(atomicNumber == 50 ? 51 : 50); // from somewhere else, so the index changes
    select(atomicNumber);

    const QObject *w = window.get();
    // Pads the atomic number to three digits, so 26 must end the item text as "026".
    QVERIFY(cmbN->currentText().endsWith(QStringLiteral("%1").arg(atomicNumber, 3, 10, QLatin1Char('0'))));
    QCOMPARE(textOf(w, QStringLiteral("lblSimb")), symbol);
    QCOMPARE(textOf(w, QStringLiteral("lblZ")), QString::number(atomicNumber));
    QCOMPARE(textOf(w, QStringLiteral("lblA")), mass);
    QCOMPARE(textOf(w, QStringLiteral("txtValor_2")), mass);
    QCOMPARE(textOf(w, QStringLiteral("txtValor_0")), cas);
    QCOMPARE(textOf(w, QStringLiteral("txtValor_10")), ionicRadius);
    QCOMPARE(textOf(w, QStringLiteral("txtValor_15")), conductivity);
    QCOMPARE(textOf(w, QStringLiteral("txtValor_1")), QString::number(atomicNumber));

    // The highlight moved: only this cell, framed.
    QCOMPARE(highlightedCells(w), QList<int>{atomicNumber - 1});
    // The selection rectangle must be the cell's frame, one pixel out from the cell and 32 x 30
    // pixels.
    QCOMPARE(table(w)->selectionRect(), frameAround(table(w)->cellRect(atomicNumber - 1)));
}

void TestMainWindow::selectionKeepsTheSchemeColours()
{
    select(8);
    const PeriodicTable *cells = table(window.get());
    // Fe's back colour is taken while oxygen is selected; it must not change when Fe is selected
    // or left again, so the highlight does not alter the scheme colour.
    const std::uint32_t before = cells->cellBackColor(25);
    select(26);
    QCOMPARE(cells->cellBackColor(25), before);
    select(8);
    QCOMPARE(cells->cellBackColor(25), before);
}

void TestMainWindow::selectionMarkShowsOnEverySide_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("atomicNumber");
    QTest::newRow("white hydrogen") << "Propriedades (Resumo)" << 1;
    QTest::newRow("light blue iron") << "Propriedades (Resumo)" << 26;
    QTest::newRow("yellow cerium") << "Propriedades (Resumo)" << 58;
    QTest::newRow("darkest of the number ramp") << "Número Atômico" << 118;
    QTest::newRow("dark lattice colour") << "Rede Cristalina" << 1;
}

// Across each side of the frame, from its outer edge inwards, some pixel must stand out from
// the cell's colour: no side may vanish into the cell.
void TestMainWindow::selectionMarkShowsOnEverySide()
{
    QFETCH(QString, scheme);
    QFETCH(int, atomicNumber);
    auto *schemes = control<QComboBox>(window.get(), QStringLiteral("cmbTab"));
    QVERIFY(schemes);
    // findText gives -1 for an unknown text, which clears the list; the next comparison then fails
    // by name.
    schemes->setCurrentIndex(schemes->findText(scheme));
    QCOMPARE(schemes->currentText(), scheme);
    select(atomicNumber);

    PeriodicTable *canvas = table(window.get());
    const QRect frame = canvas->selectionRect();
    // Only the selection rectangle is grabbed, so picture coordinates start at the frame's outer
    // corner.
    const QImage picture = canvas->grab(frame).toImage();
    const QRgb cellColor = zelmora::toQColor(canvas->cellBackColor(atomicNumber - 1)).rgb();
    // Each side is probed 4 pixels deep from its outer edge along the side's inward step.
    constexpr int kDepth = 4;
    for (const guitest::FrameSide &side : guitest::frameSides(picture.rect())) {
        int strongest = 0;
        for (int d = 0; d < kDepth; ++d)
            strongest = std::max(strongest, contrast(picture.pixel(side.start + d * side.inwards), cellColor));
        // The strongest luma difference on each side must exceed 100 of 255; a side no more than
        // 100 away from the cell colour counts as vanished.
        QVERIFY2(strongest > 100, side.name);
    }
    QVERIFY(canvas->cellHighlighted(atomicNumber - 1));
}

void TestMainWindow::tableShowsKeyboardFocus()
{
    QWidget *canvas = control(window.get(), QStringLiteral("pctTabela"));
    QWidget *list = cmbN;
    // A 2-pixel strip along the table's left edge, where a focus mark would change the picture.
    const QRect leftEdge(0, 0, 2, canvas->height());

    list->setFocus();
    // Focus changes can arrive through the event loop, so each is waited for before grabbing.
    QTRY_VERIFY(list->hasFocus());
    const QImage unfocused = canvas->grab(leftEdge).toImage();
    canvas->setFocus();
    QTRY_VERIFY(canvas->hasFocus());
    QVERIFY(canvas->grab(leftEdge).toImage() != unfocused);
}

void TestMainWindow::valueBoxesAreReadOnly()
{
    select(26);
    // Typing two characters and Backspace must leave each box's text as it was.
    for (const char *name : {"txtValor_0", "txtValor_1", "txtValor_10"}) {
        auto *box = control<QLineEdit>(window.get(), QLatin1String(name));
        const QString before = box->text();
        QTest::keyClicks(box, QStringLiteral("x9"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), before);
    }
}

void TestMainWindow::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0.0 << 0;
    // Exact halves go to the even neighbour: 0.5 to 0, 1.5 to 2, 2.5 to 2.
    QTest::newRow("0.5 to even 0") << 0.5 << 0;
    QTest::newRow("1.5 to even 2") << 1.5 << 2;
    QTest::newRow("2.5 to even 2") << 2.5 << 2;
    QTest::newRow("below half") << 2.49 << 2;
    QTest::newRow("above half") << 2.51 << 3;
    // 117 x 0.99999 is 116.99883, which must round to 117.
    QTest::newRow("top end of 117 x r") << 117 * 0.99999 << 117;
    QTest::newRow("116.5 to even 116") << 116.5 << 116;
}

void TestMainWindow::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(zelmora::random::roundHalfEven(value), expected);
    // Each row also draws a fresh reseeded number, which must lie in [0, 1).
    const double r = zelmora::random::reseededDraw();
    QVERIFY(r >= 0.0 && r < 1.0);
}

void TestMainWindow::closingEndsEveryWindow_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("close box") << false;
    QTest::newRow("Fechar") << true;
}

void TestMainWindow::closingEndsEveryWindow()
{
    QFETCH(bool, byButton);
    // A separate window on the stack, so closing it does not depend on the suite's shared one.
    MainWindow main;
    main.show();
    OtherWindow other; // stands for a secondary window, shown or loaded hidden
    other.show();

    if (byButton)
        QTest::mouseClick(control<QAbstractButton>(&main, QStringLiteral("cmdFechar")), Qt::LeftButton);
    else
        QVERIFY(main.close());

    // Either way of closing, the main window is hidden and the other window with it.
    QVERIFY(!main.isVisible());
    QVERIFY(!other.isVisible());
    // The other window went without its own closeEvent running.
    QCOMPARE(other.closeEvents, 0);
    // Closing hid the shared window as well, so it is shown again for the rest of the run.
    window->show(); // the suite's own window went with the others
}

// QTEST_MAIN creates the application object; the tests' own setup runs in initTestCase.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
