// What a screen reader gets from the main window: every element a user can act on has a
// name; the table has one child per cell, which says element and number, describes its state
// and the current scheme's class, stands where the cell is and carries the selection, whoever
// makes it. The events a selection sends are checked over AT-SPI by
// tools/screen_reader_check.py (the offscreen platform has no accessibility bridge).

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"
#include "mainwindow/RandomPick.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

using guitest::control;
using zelmora::PeriodicTable;

namespace {

enum class Route { LeftPress, RightPress, ArrowKey, StepButton, ElementList, Search, DemoStep, ScreenReaderPress };

} // namespace

Q_DECLARE_METATYPE(Route)

namespace {

// Roles a user acts on: what a screen reader offers to press, choose, type or read in a box.
bool isInteractive(const QAccessibleInterface *node)
{
    switch (node->role()) {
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

QString describe(const QAccessibleInterface *node)
{
    const QObject *object = node->object();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("%1 (role %2, class %3)")
        .arg(name.isEmpty() ? QStringLiteral("<no objectName>") : name)
        .arg(int(node->role()), 0, 16)
        .arg(object ? QLatin1String(object->metaObject()->className()) : QLatin1String("-"));
}

void collectUnnamed(QAccessibleInterface *node, QStringList &unnamed, int &visited)
{
    ++visited;
    if (isInteractive(node) && node->text(QAccessible::Name).trimmed().isEmpty())
        unnamed.append(describe(node));
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            collectUnnamed(child, unnamed, visited);
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void noUnnamedInteractiveElement();
    void cellsSayElementAndClass_data();
    void cellsSayElementAndClass();
    void pressingACellSelectsIt();
    void tableHasOneChildPerCell();
    void selectedCellIsMarked();
    void everyRouteMovesTheSelectedCell_data();
    void everyRouteMovesTheSelectedCell();
    void startElementHasTheFocus();

private:
    PeriodicTable *table() const { return control<PeriodicTable>(window.get(), QStringLiteral("pctTabela")); }
    QComboBox *elements() const { return control<QComboBox>(window.get(), QStringLiteral("cmbN")); }

    QAccessibleInterface *cellNode(int index) const
    {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(control(window.get(), QStringLiteral("pctTabela")));
        return table ? table->child(index) : nullptr;
    }

    std::unique_ptr<MainWindow> window;
};

void TestAccessibility::initTestCase()
{
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(window.get()));
}

void TestAccessibility::cleanupTestCase() { window.reset(); }

void TestAccessibility::noUnnamedInteractiveElement()
{
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(root);
    QStringList unnamed;
    int visited = 0;
    collectUnnamed(root, unnamed, visited);
    QVERIFY2(visited > MainWindow::kCellCount, qPrintable(QString::number(visited)));
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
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

    auto *schemes = control<QComboBox>(window.get(), QStringLiteral("cmbTab"));
    QVERIFY(schemes);
    schemes->setCurrentIndex(schemes->findText(scheme));
    QCOMPARE(schemes->currentText(), scheme);

    QAccessibleInterface *node = cellNode(atomicNumber - 1);
    QVERIFY(node);
    QCOMPARE(node->role(), QAccessible::Button);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), description);
}

void TestAccessibility::pressingACellSelectsIt()
{
    auto *elements = control<QComboBox>(window.get(), QStringLiteral("cmbN"));
    QVERIFY(elements);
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
    QVERIFY(node->childCount() > PeriodicTable::kCellCount);
    for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
        QAccessibleInterface *cell = node->child(i);
        QVERIFY(cell);
        QVERIFY2(cell->text(QAccessible::Name).endsWith(QStringLiteral(", %1").arg(i + 1)),
                 qPrintable(cell->text(QAccessible::Name)));
        QCOMPARE(node->indexOfChild(cell), i);
        QCOMPARE(cell->parent(), node);
        QCOMPARE(cell->child(0), nullptr);
        const QRect onScreen(cells->mapToGlobal(cells->cellRect(i).topLeft()), cells->cellRect(i).size());
        QCOMPARE(cell->rect(), onScreen);
        QCOMPARE(node->childAt(onScreen.center().x(), onScreen.center().y()), cell);
        QCOMPARE(cell->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    QCOMPARE(node->child(0), node->child(0)); // the same object every time

    QAccessibleInterface *symbol = QAccessible::queryAccessibleInterface(control(window.get(), QStringLiteral("lblSimb")));
    const int symbolIndex = node->indexOfChild(symbol);
    QVERIFY(symbolIndex >= PeriodicTable::kCellCount);
    QCOMPARE(node->child(symbolIndex), symbol);
    QCOMPARE(node->child(-1), nullptr);
    QCOMPARE(node->child(node->childCount()), nullptr);
}

// The highlighted cell is the selected child; while the table has the keyboard focus it is
// the focused one too.
void TestAccessibility::selectedCellIsMarked()
{
    elements()->setCurrentIndex(25);
    table()->setFocus();
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(table());
    QCOMPARE(node->focusChild(), node->child(25));
    for (int i = 0; i < PeriodicTable::kCellCount; ++i) {
        const QAccessible::State state = node->child(i)->state();
        QVERIFY(state.selectable && state.focusable);
        QCOMPARE(bool(state.selected), i == 25);
        QCOMPARE(bool(state.focused), i == 25);
    }
    elements()->setFocus();
    QVERIFY(node->child(25)->state().selected);
    QVERIFY(!node->child(25)->state().focused);
}

void TestAccessibility::everyRouteMovesTheSelectedCell_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<int>("target"); // atomic number
    QTest::addColumn<bool>("tableFocused");
    QTest::newRow("left press on a cell") << Route::LeftPress << 26 << true;
    QTest::newRow("right press on a cell") << Route::RightPress << 79 << true;
    QTest::newRow("arrow key") << Route::ArrowKey << 51 << true;
    QTest::newRow("step button") << Route::StepButton << 51 << true;
    QTest::newRow("element list") << Route::ElementList << 8 << false;
    QTest::newRow("search") << Route::Search << 92 << false;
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
    constexpr int kStart = 50;
    PeriodicTable *cells = table();
    elements()->setCurrentIndex(kStart - 1);
    cells->setFocus();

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
        QTest::mouseClick(control<QAbstractButton>(window.get(), QStringLiteral("cmdP")), Qt::LeftButton);
        break;
    case Route::ElementList:
        elements()->setFocus();
        elements()->setCurrentIndex(target - 1);
        break;
    case Route::Search: {
        auto *box = control<QLineEdit>(window.get(), QStringLiteral("txtBusca"));
        box->setFocus();
        box->setText(QString::number(target));
        QTest::keyClick(box, Qt::Key_Return);
        break;
    }
    case Route::DemoStep:
        window->setDemoDraw([] { return 0.3; });
        QVERIFY(QMetaObject::invokeMethod(control<QTimer>(window.get(), QStringLiteral("tmp")), "timeout"));
        window->setDemoDraw({});
        break;
    case Route::ScreenReaderPress:
        cellNode(target - 1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    QCoreApplication::processEvents();

    QCOMPARE(elements()->currentIndex(), target - 1);
    QCOMPARE(cells->hasFocus(), tableFocused);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(cells);
    QVERIFY(!node->child(kStart - 1)->state().selected);
    const QAccessible::State now = node->child(target - 1)->state();
    QVERIFY(now.selected);
    QCOMPARE(bool(now.focused), tableFocused);
    QCOMPARE(node->focusChild() == node->child(target - 1), tableFocused);
}

// Start-up selects while the window is hidden; once shown, the table has the focus and the
// start element is its focused child.
void TestAccessibility::startElementHasTheFocus()
{
    MainWindow fresh;
    QVERIFY(guitest::showActive(&fresh));
    auto *cells = control<PeriodicTable>(&fresh, QStringLiteral("pctTabela"));
    QVERIFY(cells->hasFocus());
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(cells);
    QVERIFY(cells->selectedCell() >= 0);
    QCOMPARE(node->focusChild(), node->child(cells->selectedCell()));
    QVERIFY(node->focusChild()->state().focused && node->focusChild()->state().selected);
    QVERIFY(guitest::showActive(window.get()));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
