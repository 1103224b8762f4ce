// What a screen reader gets from the windows: every element a user can act on, and every
// picture, has a name; only what acts is a button; cells say element and number and describe
// their state and the current scheme's class.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "windows/AboutWindow.h"
#include "windows/MoreInfoWindow.h"
#include "windows/NoxWindow.h"
#include "windows/ReportWindow.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QtTest>

#include <memory>
#include <vector>

using guitest::control;

namespace {

// Roles a user acts on (what a screen reader offers to press, choose, type or read in a box)
// and pictures.
bool mustBeNamed(const QAccessibleInterface *node)
{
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
    if (node->role() == QAccessible::ComboBox) {
        const auto labels = node->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    }
    return node->text(QAccessible::Name);
}

} // namespace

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

private:
    QWidget *window(const QString &name) const;

    std::unique_ptr<MainWindow> main;
    std::vector<std::unique_ptr<QDialog>> secondary;
};

void TestAccessibility::initTestCase()
{
    guitest::setUpApplication();
    main = std::make_unique<MainWindow>();
    main->show();
    secondary.push_back(std::make_unique<zelmora::ReportWindow>(nullptr));
    secondary.push_back(std::make_unique<zelmora::MoreInfoWindow>(nullptr));
    secondary.push_back(std::make_unique<zelmora::NoxWindow>(nullptr));
    secondary.push_back(std::make_unique<zelmora::AboutWindow>(nullptr));
    // Side by side rather than modal; the About window builds its boxes when first shown.
    for (const auto &dialog : secondary) {
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
    }
}

void TestAccessibility::cleanupTestCase()
{
    secondary.clear();
    main.reset();
}

QWidget *TestAccessibility::window(const QString &name) const
{
    for (const auto &dialog : secondary)
        if (dialog->objectName() == name)
            return dialog.get();
    return main.get();
}

void TestAccessibility::noUnnamedElement_data()
{
    QTest::addColumn<QString>("windowName");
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
    QVERIFY2(visited > (windowName == QLatin1String("frm1") ? MainWindow::kCellCount : 2),
             qPrintable(QString::number(visited)));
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
    const auto row = [](const char *window, const char *name, QAccessible::Role role, const char *heard) {
        QTest::addRow("%s %s", window, name) << QString::fromLatin1(window) << QString::fromUtf8(name) << role
                                             << QString::fromUtf8(heard);
    };
    using A = QAccessible;
    row("frm1", "cmdA", A::Button, "Elemento anterior");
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
    row("frm1", "lblLegenda_0", A::Button, "Metais Alcalinos");
    row("frm1", "lblLegenda_10", A::Button, "Série dos Actinídeos");
    row("frm1", "lblLegenda_2", A::Graphic, "Metais de Transição");
    row("frm1", "lblLegenda_11", A::Graphic, "Hidrogênio");
    row("frm1", "lblLegenda_12", A::Graphic, "Essencial");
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
    QWidget *widget = control(window(windowName), name);
    QVERIFY(widget);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(node);
    QCOMPARE(node->role(), role);
    QCOMPARE(heardName(node), accessibleName);
    const QStringList actions = node->actionInterface() ? node->actionInterface()->actionNames() : QStringList();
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
    schemes->setCurrentIndex(schemes->findText(scheme));
    QCOMPARE(schemes->currentText(), scheme);

    QWidget *cell = control(main.get(), QStringLiteral("lbl_%1").arg(atomicNumber - 1));
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(cell);
    QVERIFY(node);
    QCOMPARE(node->role(), QAccessible::Button);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->text(QAccessible::Description), description);
}

void TestAccessibility::pressingACellSelectsIt()
{
    auto *elements = control<QComboBox>(main.get(), QStringLiteral("cmbN"));
    QVERIFY(elements);
    elements->setCurrentIndex(0);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control(main.get(), QStringLiteral("lbl_25")));
    QVERIFY(node && node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(elements->currentText(), QStringLiteral("Ferro - 026"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
