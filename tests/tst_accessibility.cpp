// What a screen reader gets from the main window: every element a user can act on has a
// name, cells say element and number and describe their state and the current scheme's class.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QtTest>

#include <memory>

using guitest::control;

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

private:
    std::unique_ptr<MainWindow> window;
};

void TestAccessibility::initTestCase()
{
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    window->show();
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

    QWidget *cell = control(window.get(), QStringLiteral("lbl_%1").arg(atomicNumber - 1));
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(cell);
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
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control(window.get(), QStringLiteral("lbl_25")));
    QVERIFY(node && node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(elements->currentText(), QStringLiteral("Ferro - 026"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
