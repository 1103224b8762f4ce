// What a screen reader gets from the windows: every element a user can act on, and every
// picture, has a name; only what acts is a button. The table has one child per cell, which says
// element and number, describes its state and the current scheme's class, stands where the
// cell is and carries the selection, whoever makes it. The events a selection sends are checked
// over AT-SPI by tools/screen_reader_check.py (the offscreen platform has no accessibility
// bridge).

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/RandomPick.h"
#include "windows/AboutWindow.h"
#include "windows/MoreInfoWindow.h"
#include "windows/NoxWindow.h"
#include "windows/ReportWindow.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

using guitest::control;
using zelmora::PeriodicTable;

namespace {

// Each value is one way a user or a screen reader can change the selected element;
// everyRouteMovesTheSelectedCell switches over it to drive the main window that way for one data
// row.
enum class Route { LeftPress, RightPress, ArrowKey, StepButton, ElementList, Search, DemoStep, ScreenReaderPress };

} // namespace

// Registers Route with Qt's meta-type system, which QTest::addColumn<Route> and QFETCH(Route, …)
// need in order to store and read the value in a data row.
Q_DECLARE_METATYPE(Route)

namespace {

// Roles a user acts on (what a screen reader offers to press, choose, type or read in a box)
// and pictures.
bool mustBeNamed(const QAccessibleInterface *node)
{
    // Only these roles are required to carry a name; static text, groupings and windows may stay
    // unnamed without failing noUnnamedElement. QAccessible::Button is the same value as
    // PushButton, so buttons and table cells fall under this case.
    switch (node->role()) {
    case QAccessible::Graphic:
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
        return true;
    default:
        return false;
    }
}

// Builds one line of a failure message: the objectName or a placeholder, the role in base 16
// (PushButton, 0x2B, prints as "2b"), and the class name, or "-" when the interface has no QObject
// behind it.
QString describe(const QAccessibleInterface *node)
{
    const QObject *object = node->object();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("%1 (role %2, class %3)")
        .arg(name.isEmpty() ? QStringLiteral("<no objectName>") : name)
        .arg(int(node->role()), 0, 16)
        .arg(object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"));
}

// Depth-first walk that checks each node before its children. visited counts every node, root
// included, so the caller can tell a real tree was walked. Null children are skipped. A name made
// only of whitespace counts as missing because of trimmed().
void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed, int &visited)
{
    ++visited;
    if (mustBeNamed(node) && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed.append(describe(node));
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            collectUnnamed(child, unnamed, visited);
}

// What a screen reader calls a control. A list's name is its chosen item; its label (a caption
// with the list as buddy) names it.
QString heardName(QAccessibleInterface *node)
{
    // Without a buddy label there is no Label relation, and the empty result cannot match any
    // expected name in namesAndRoles.
    if (node->role() == QAccessible::ComboBox) {
        // Each relation is a pair of the related interface and the relation kind; .first.first is
        // the interface of the first label found.
        const auto labels = node->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return node->text(QAccessible::Name);
}

} // namespace

// Owns one main window and four dialogs, built in initTestCase and shared by every test. Tests
// change the shared main window (colour scheme, selected element, focus) and leave it changed, so
// each test first sets the state it relies on.
class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void noUnnamedElement_data();
    void noUnnamedElement();
    void namesAndRoles_data();
    void namesAndRoles();
    void cellsSayElementAndClass_data();
    void cellsSayElementAndClass();
    void pressingACellSelectsIt();
    void tableHasOneChildPerCell();
    void selectedCellIsMarked();
    void everyRouteMovesTheSelectedCell_data();
    void everyRouteMovesTheSelectedCell();
    void searchBoxSaysWhatItFound();
    void startElementHasTheFocus();

private:
    // Returns the dialog whose objectName matches; any other name, "frm1" included, falls back to
    // the main window.
    QWidget *window(const QString &name) const;
    PeriodicTable *table() const { return control<PeriodicTable>(main.get(), QStringLiteral("pctTabela")); }
    QComboBox *elements() const { return control<QComboBox>(main.get(), QStringLiteral("cmbN")); }

    // index is zero-based, so it is the atomic number minus one (iron, 26, is child 25). Returns
    // null when the table has no interface or the index is out of range.
    QAccessibleInterface *cellNode(int index) const
    {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(table());
        return node ? node->child(index) : nullptr;
    }

    // Released in cleanupTestCase, after the last test.
    std::unique_ptr<MainWindow> main;
    // The dialogs are created without a parent, so this vector is their only owner.
    std::vector<std::unique_ptr<QDialog>> secondary;
};

void TestAccessibility::initTestCase()
{
    // Done before any widget is built, because widgets need the application set up first.
    guitest::setUpApplication();
    main = std::make_unique<MainWindow>();
    // A null parent makes each dialog a top-level window of its own, found later by window()
    // through its objectName.
    secondary.push_back(std::make_unique<zelmora::ReportWindow>(nullptr));
    secondary.push_back(std::make_unique<zelmora::MoreInfoWindow>(nullptr));
    secondary.push_back(std::make_unique<zelmora::NoxWindow>(nullptr));
    secondary.push_back(std::make_unique<zelmora::AboutWindow>(nullptr));
    // Side by side rather than modal; the About window builds its boxes when first shown.
    for (const auto &dialog : secondary) {
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
    }
    // The table's focus is observable only in the active window.
    QVERIFY(guitest::showActive(main.get()));
}

void TestAccessibility::cleanupTestCase()
{
    // The dialogs are destroyed first, then the main window.
    secondary.clear();
    main.reset();
}

QWidget *TestAccessibility::window(const QString &name) const
{
    // Linear search over the four dialogs.
    for (const auto &dialog : secondary)
        if (dialog->objectName() == name)
            return dialog.get();
    return main.get();
}

void TestAccessibility::noUnnamedElement_data()
{
    QTest::addColumn<QString>("windowName");
    // Each row names one window. window() resolves any name that no dialog carries to the main
    // window.
    for (const char *name : {"frm1", "frm3", "frm2", "frmNox", "frmSobre"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestAccessibility::noUnnamedElement()
{
    QFETCH(QString, windowName);
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window(windowName));
    QVERIFY(root);
    QStringList unnamed;
    int visited = 0;
    collectUnnamed(root, unnamed, visited);
    // Lower bound on the nodes walked, so an empty or unreachable tree cannot pass vacuously. The
    // main window must yield more than kCellCount nodes, since its table alone has one child per
    // cell; a dialog must yield more than 2. A failure prints the count.
    QVERIFY2(visited > (windowName == QLatin1String("frm1") ? MainWindow::kCellCount : 2),
             qPrintable(QString::number(visited)));
    // On failure, lists each unnamed node on its own line, as built by describe.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
}

// The controls, pictures and text boxes of every window by role and name. Only what acts is a
// button (with a press); legend swatches that do nothing are pictures, headings text.
void TestAccessibility::namesAndRoles_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("accessibleName");
    // A row named "frm1 cmdA" takes the window, the objectName, the role and the spoken name.
    // Object names and spoken names go through fromUtf8 because some hold non-ASCII letters, such
    // as "txtLicença".
    const auto row = [](const char *window, const char *name, QAccessible::Role role, const char *heard) {
        QTest::addRow("%s %s", window, name) << QString::fromLatin1(window) << QString::fromUtf8(name) << role
                                             << QString::fromUtf8(heard);
    };
    using A = QAccessible;
    row("frm1", "cmdA", A::Button, "Elemento anterior");
    // For lists, heardName compares the caption of the buddy label, not the chosen item.
    row("frm1", "cmbN", A::ComboBox, "Elemento");
    row("frm1", "cmdP", A::Button, "Próximo elemento");
    row("frm1", "cmdA2", A::Button, "Tabela anterior");
    row("frm1", "cmbTab", A::ComboBox, "Tabela de cores");
    row("frm1", "cmdP2", A::Button, "Próxima tabela");
    row("frm1", "txtBusca", A::EditableText, "Localizar elemento");
    row("frm1", "cmdBusca", A::Button, "Localizar");
    row("frm1", "cmdAni", A::Button, "Animar");
    row("frm1", "cmdRel", A::Button, "Relatório");
    row("frm1", "cmdSobre", A::Button, "Sobre");
    row("frm1", "cmdFechar", A::Button, "Fechar");
    row("frm1", "chkOnTop", A::CheckBox, "Visível");
    row("frm1", "cmdNox", A::Button, "Nox");
    row("frm1", "cmdInfo", A::Button, "Mais Info");
    row("frm1", "cmdSimb1", A::Button, "Símbolo");
    row("frm1", "optCol_0", A::RadioButton, "Famílias");
    row("frm1", "optPropriedades_2", A::RadioButton, "Eletrônicas");
    row("frm1", "txtValor_0", A::EditableText, "CAS-ID");
    row("frm1", "txtValor_2", A::EditableText, "Massa Atômica (!)");
    row("frm1", "txtValor_15", A::EditableText, "Condutividade Elét.");
    row("frm1", "txtInfoF", A::EditableText, "Informações sobre os dados");
    row("frm1", "txtRefBibliografica", A::EditableText, "Referências Bibliográficas");
    // Legend swatches split by role: _0 and _10 carry a press action as buttons; _2, _11 and _12
    // are pictures; _63 is the heading, as static text.
    row("frm1", "lblLegenda_0", A::Button, "Metais Alcalinos");
    row("frm1", "lblLegenda_10", A::Button, "Série dos Actinídeos");
    row("frm1", "lblLegenda_2", A::Graphic, "Metais de Transição");
    row("frm1", "lblLegenda_11", A::Graphic, "Hidrogênio");
    row("frm1", "lblLegenda_12", A::Graphic, "Essencial");
    // StaticText is not in mustBeNamed, so this row is the only check on the heading's name.
    row("frm1", "lblLegenda_63", A::StaticText, "Legenda");
    row("frm1", "imgVelkarn", A::Button, "Sobre o Zelmora");
    row("frm1", "imgFundo", A::Graphic, "Imagem de fundo");
    row("frm1", "pctTopo", A::Graphic, "Faixa decorativa");
    row("frm3", "txtRel", A::EditableText, "Relatório");
    row("frm2", "txtInfo", A::EditableText, "A tabela periódica");
    row("frm2", "txtInfoGrupos", A::EditableText, "Grupos, símbolos e nomes dos elementos");
    row("frmNox", "imgNox", A::Graphic, "Tabela dos números de oxidação dos cátions");
    row("frmNox", "cmdCopiar", A::Button, "Copiar");
    row("frmNox", "cmdFechar", A::Button, "Fechar");
    row("frmSobre", "Image1", A::Graphic, "Logotipo do Zelmora");
    row("frmSobre", "velkarn", A::Graphic, "Zelmora");
    row("frmSobre", "lblOk", A::Button, "OK");
    row("frmSobre", "txtMail", A::EditableText, "E-mail");
    row("frmSobre", "txtSite", A::EditableText, "Página na internet");
    row("frmSobre", "txtNotas", A::EditableText, "Notas da versão");
    row("frmSobre", "txtLicença", A::EditableText, "Termos de uso");
}

void TestAccessibility::namesAndRoles()
{
    QFETCH(QString, windowName);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, accessibleName);
    // Looks the control up by objectName in the chosen window; the QVERIFY fails when no such
    // control exists.
    QWidget *widget = control(window(windowName), name);
    QVERIFY(widget);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node);
    QCOMPARE(node->role(), role);
    QCOMPARE(heardName(node), accessibleName);
    // Stays empty when the node offers no action interface, so a button without one fails the
    // check below.
    const QStringList actions = node->actionInterface() ? node->actionInterface()->actionNames() : QStringList();
    // Buttons must offer press, and pictures and static text must not. Other roles (check boxes,
    // lists, text boxes) are not checked for actions here.
    if (role == QAccessible::Button || role == QAccessible::Graphic || role == QAccessible::StaticText)
        QCOMPARE(actions.contains(QAccessibleActionInterface::pressAction()), role == QAccessible::Button);
}

void TestAccessibility::cellsSayElementAndClass_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("atomicNumber");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // Name and number from the element records; the state at normal conditions, then the
    // legend caption (or family scheme) the cell's colour stands for.
    QTest::newRow("iron, summary") << "Propriedades (Resumo)" << 26 << "Ferro, 26" << "Sólido; Metais de Transição";
    QTest::newRow("hydrogen, summary") << "Propriedades (Resumo)" << 1 << "Hidrogênio, 1" << "Gasoso; Hidrogênio";
    QTest::newRow("chlorine, halogens") << "Halogênios" << 17 << "Cloro, 17" << "Gasoso; Ametais Halogênios";
    QTest::newRow("iron, halogens: no class") << "Halogênios" << 26 << "Ferro, 26" << "Sólido";
    QTest::newRow("arsenic, family without legend")
        << "Nitrogenoides (Pnicogênios)" << 33 << "Arsênio, 33" << "Sólido; Nitrogenoides (Pnicogênios)";
    QTest::newRow("bromine, outside that family") << "Nitrogenoides (Pnicogênios)" << 35 << "Bromo, 35" << "Líquido";
    QTest::newRow("mercury, number ramp") << "Número Atômico" << 80 << "Mercúrio (Hydrargyrum), 80" << "Líquido";
    QTest::newRow("mercury, state at 25 C")
        << "Estado a 25 °C" << 80 << "Mercúrio (Hydrargyrum), 80" << "Líquido; Líquido";
    QTest::newRow("iron, lattice") << "Rede Cristalina" << 26 << "Ferro, 26" << "Sólido; Cúb. de Corpo Centrado";
    QTest::newRow("118, no lattice data") << "Rede Cristalina" << 118 << "Oganessônio, 118" << "Gasoso (?)";
}

void TestAccessibility::cellsSayElementAndClass()
{
    QFETCH(QString, scheme);
    QFETCH(int, atomicNumber);
    QFETCH(QString, name);
    QFETCH(QString, description);

    auto *schemes = control<QComboBox>(main.get(), QStringLiteral("cmbTab"));
    QVERIFY(schemes);
    // findText returns -1 for an unknown scheme, which clears the box; the QCOMPARE that follows
    // then fails with the name rather than reading cells under a wrong scheme.
    schemes->setCurrentIndex(schemes->findText(scheme));
    QCOMPARE(schemes->currentText(), scheme);

    QAccessibleInterface *node = cellNode(atomicNumber - 1);
    QVERIFY(node);
    // Cells are buttons, so mustBeNamed also requires every cell to have a name.
    QCOMPARE(node->role(), QAccessible::Button);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), description);
}

void TestAccessibility::pressingACellSelectsIt()
{
    auto *elements = control<QComboBox>(main.get(), QStringLiteral("cmbN"));
    QVERIFY(elements);
    // Starting from the first element makes the press change the selection. Child 25 is iron,
    // which the list shows as "Ferro - 026".
    elements->setCurrentIndex(0);
    QAccessibleInterface *node = cellNode(25);
    QVERIFY(node && node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(elements->currentText(), QStringLiteral("Ferro - 026"));
}

// Children 0..117 are the cells in atomic-number order, each where its cell is on the screen;
// the controls placed on the table follow them.
void TestAccessibility::tableHasOneChildPerCell()
{
    PeriodicTable *cells = table();
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(cells);
    QVERIFY(node);
    // Strictly greater, because controls placed on the table follow the 118 cells as further
    // children.
    QVERIFY(node->childCount() > PeriodicTable::kCellCount);
    for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
        QAccessibleInterface *cell = node->child(i);
        QVERIFY(cell);
        // The comma in the suffix keeps ", 1" from matching element 11, whose name ends in ", 11".
        QVERIFY2(cell->text(QAccessible::Name).endsWith(QStringLiteral(", %1").arg(i + 1)),
                 qPrintable(cell->text(QAccessible::Name)));
        QCOMPARE(node->indexOfChild(cell), i);
        QCOMPARE(cell->parent(), node);
        QCOMPARE(cell->child(0), nullptr);
        // cellRect is in widget coordinates. Accessible rectangles are in screen coordinates, so
        // the top-left corner is mapped to global while the size is kept.
        const QRect onScreen(cells->mapToGlobal(cells->cellRect(i).topLeft()), cells->cellRect(i).size());
        QCOMPARE(cell->rect(), onScreen);
        // childAt also takes screen coordinates; the centre of the cell must hit that same cell.
        QCOMPARE(node->childAt(onScreen.center().x(), onScreen.center().y()), cell);
        // Exactly one action per cell, the press.
        QCOMPARE(cell->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    // Pointer equality: repeated calls to child(i) return the same interface, which the
    // comparisons with focusChild() in later tests depend on.
    QCOMPARE(node->child(0), node->child(0)); // the same object every time

    QAccessibleInterface *symbol = QAccessible::queryAccessibleInterface(control(main.get(), QStringLiteral("lblSimb")));
    const int symbolIndex = node->indexOfChild(symbol);
    // A widget on the table (lblSimb) comes after every cell, and child() returns that widget's
    // own interface.
    QVERIFY(symbolIndex >= PeriodicTable::kCellCount);
    QCOMPARE(node->child(symbolIndex), symbol);
    // Both ends out of range give null, not a cell.
    QCOMPARE(node->child(-1), nullptr);
    QCOMPARE(node->child(node->childCount()), nullptr);
}

// The highlighted cell is the selected child; while the table has the keyboard focus it is
// the focused one too.
void TestAccessibility::selectedCellIsMarked()
{
    // Index 25 selects iron. Focus is observable only because initTestCase left the main window
    // active.
    elements()->setCurrentIndex(25);
    table()->setFocus();
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(table());
    QCOMPARE(node->focusChild(), node->child(25));
    for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
        const QAccessible::State state = node->child(i)->state();
        QVERIFY(state.selectable && state.focusable);
        // Exactly one cell is selected and focused: the one at index 25.
        QCOMPARE(bool(state.selected), i == 25);
        QCOMPARE(bool(state.focused), i == 25);
    }
    // Moving the keyboard focus to the list keeps the selection but takes the focused state off
    // the cell.
    elements()->setFocus();
    QVERIFY(node->child(25)->state().selected);
    QVERIFY(!node->child(25)->state().focused);
}

void TestAccessibility::everyRouteMovesTheSelectedCell_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("target"); // atomic number
    // Whether the table should still hold the keyboard focus once the route has run; the list and
    // search routes move the focus away from it.
    QTest::addColumn<bool>("tableFocused");
    QTest::newRow("left press on a cell") << Route::LeftPress << 26 << true;
    QTest::newRow("right press on a cell") << Route::RightPress << 79 << true;
    // From element 50, a right arrow and the next-element button both land on 51.
    QTest::newRow("arrow key") << Route::ArrowKey << 51 << true;
    QTest::newRow("step button") << Route::StepButton << 51 << true;
    QTest::newRow("element list") << Route::ElementList << 8 << false;
    QTest::newRow("search") << Route::Search << 92 << false;
    // The demo row installs the same draw, 0.3, in the test, so the expected element is whatever
    // pick returns for it, plus one.
    QTest::newRow("demo step") << Route::DemoStep << zelmora::random::pick(117, 0.3) + 1 << true;
    QTest::newRow("screen reader's press") << Route::ScreenReaderPress << 1 << true;
}

// The cell left is no longer selected, the new one is; where the table has the keyboard focus,
// the new cell has it, which a screen reader speaks.
void TestAccessibility::everyRouteMovesTheSelectedCell()
{
    QFETCH(Route, route);
    QFETCH(int, target);
    QFETCH(bool, tableFocused);
    // Start at element 50 (index 49). Every fixed target differs from it, so the check that the
    // old cell lost its selection means something.
    constexpr int kStart = 50;
    PeriodicTable *cells = table();
    elements()->setCurrentIndex(kStart - 1);
    cells->setFocus();

    // Centre of the target cell in widget coordinates; only the two mouse routes use it.
    const QPoint at = cells->cellRect(target - 1).center();
    switch (route) {
    case Route::LeftPress:
        QTest::mouseClick(cells, Qt::LeftButton, Qt::NoModifier, at);
        break;
    case Route::RightPress:
        QTest::mouseClick(cells, Qt::RightButton, Qt::NoModifier, at);
        break;
    case Route::ArrowKey:
        QTest::keyClick(cells, Qt::Key_Right);
        break;
    case Route::StepButton:
        QTest::mouseClick(control<QAbstractButton>(main.get(), QStringLiteral("cmdP")), Qt::LeftButton);
        break;
    case Route::ElementList:
        // Focus moves to the list first, as when a user picks from it, so the table is expected to
        // lose the focus.
        elements()->setFocus();
        elements()->setCurrentIndex(target - 1);
        break;
    case Route::Search: {
        auto *box = control<QLineEdit>(main.get(), QStringLiteral("txtBusca"));
        box->setFocus();
        // The search takes the atomic number as text, for example "92".
        box->setText(QString::number(target));
        QTest::keyClick(box, Qt::Key_Return);
        break;
    }
    case Route::DemoStep:
        // A fixed draw makes the demo's choice repeatable. The timer's timeout signal is emitted
        // directly instead of waiting, and the draw is cleared afterwards so later steps are not
        // affected.
        main->setDemoDraw([] { return 0.3; });
        QVERIFY(QMetaObject::invokeMethod(control<QTimer>(main.get(), QStringLiteral("tmp")), "timeout"));
        main->setDemoDraw({});
        break;
    case Route::ScreenReaderPress:
        cellNode(target - 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    // Lets any queued events run before the selection and focus are checked.
    QCoreApplication::processEvents();

    QCOMPARE(elements()->currentIndex(), target - 1);
    QCOMPARE(cells->hasFocus(), tableFocused);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(cells);
    // The cell that was left must lose its selected state, whichever route moved it.
    QVERIFY(!node->child(kStart - 1)->state().selected);
    const QAccessible::State now = node->child(target - 1)->state();
    QVERIFY(now.selected);
    QCOMPARE(bool(now.focused), tableFocused);
    // focusChild points at the new cell only while the table holds the keyboard focus.
    QCOMPARE(node->focusChild() == node->child(target - 1), tableFocused);
}

// The focus stays in the search box, so the box tells a screen reader which element it
// selected, until the user types again.
void TestAccessibility::searchBoxSaysWhatItFound()
{
    auto *box = control<QLineEdit>(main.get(), QStringLiteral("txtBusca"));
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(box);
    box->setFocus();
    box->clear();
    // "fe" finds iron. Return runs the search while the focus stays in the box.
    QTest::keyClicks(box, QStringLiteral("fe"));
    QTest::keyClick(box, Qt::Key_Return);
    // The description names the element that was found, in the same "name, number" form as a cell.
    QCOMPARE(node->text(QAccessible::Description), QStringLiteral("Selecionado: Ferro, 26"));
    // Selecting all makes the typed "u" replace the text. Enter from the keypad runs the search
    // just as Return does.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("u"));
    QTest::keyClick(box, Qt::Key_Enter);
    QCOMPARE(node->text(QAccessible::Description), QStringLiteral("Selecionado: Urânio, 92"));

    // Any edit ends the report, and the description goes back to the box's tooltip.
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(node->text(QAccessible::Description), box->toolTip()); // what it says of itself
    // Leaves the box empty for later tests.
    box->clear();
}

// Start-up selects while the window is hidden; once shown, the table has the focus and the
// start element is its focused child.
void TestAccessibility::startElementHasTheFocus()
{
    // A second window on the stack, destroyed when this test ends; it checks start-up on its own,
    // unaffected by the shared window's state.
    MainWindow fresh;
    QVERIFY(guitest::showActive(&fresh));
    auto *cells = control<PeriodicTable>(&fresh, QStringLiteral("pctTabela"));
    QVERIFY(cells->hasFocus());
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(cells);
    // A negative selectedCell would mean that start-up selected nothing.
    QVERIFY(cells->selectedCell() >= 0);
    QCOMPARE(node->focusChild(), node->child(cells->selectedCell()));
    QVERIFY(node->focusChild()->state().focused && node->focusChild()->state().selected);
    // Makes the shared main window active again, so any later test can observe the focus.
    QVERIFY(guitest::showActive(main.get()));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
