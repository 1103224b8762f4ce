// Printing and saving from the windows, as a user does it: the table's menu at the right
// button's release and from the keyboard, Ctrl+P to the preview with the demo stopped, Ctrl+S
// through the save dialog to a file or to the message that says why there is none, and the
// report printed with the element's name as its title.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"
#include "windows/ReportWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

using namespace guitest;
using zelmora::PeriodicTable;

namespace {

constexpr int kIron = 25;

QMenu *openMenu() { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }

QStringList actionNames(const QMenu *menu)
{
    QStringList names;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            names << action->objectName();
    return names;
}

} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { main.reset(); }
    void init() { QVERIFY(showActive(main.get())); } // the shortcuts are the active window's

    void tableMenu_data();
    void tableMenu();
    void printPreviewStopsTheDemo();
    void saveThroughTheDialog_data();
    void saveThroughTheDialog();
    void reportPrints();

private:
    PeriodicTable *table() const { return control<PeriodicTable>(main.get(), QStringLiteral("pctTabela")); }

    std::unique_ptr<MainWindow> main;
};

void TestPrinting::initTestCase()
{
    setUpApplication();
    main = std::make_unique<MainWindow>();
    QVERIFY(showActive(main.get()));
}

void TestPrinting::tableMenu_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("right button") << "mouse";
    QTest::newRow("Shift+F10") << "shift+f10";
    QTest::newRow("menu key") << "menu";
}

// The right button selects at its press and opens the menu at its release; the keyboard opens
// it too. The menu offers printing, saving, copying and black and white.
void TestPrinting::tableMenu()
{
    QFETCH(QString, way);
    PeriodicTable *pct = table();
    pct->setFocus();
    const QPoint iron = pct->cellRect(kIron).center();
    if (way == QLatin1String("mouse")) {
        QTest::mousePress(pct, Qt::RightButton, Qt::NoModifier, iron);
        QCOMPARE(pct->selectedCell(), kIron);
        QVERIFY(!openMenu());
        QTest::mouseRelease(pct, Qt::RightButton, Qt::NoModifier, iron);
    } else if (way == QLatin1String("shift+f10")) {
        QTest::keyClick(pct, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QTest::keyClick(pct, Qt::Key_Menu);
    }
    QTRY_VERIFY(openMenu());
    QMenu *menu = openMenu();
    QCOMPARE(menu->objectName(), QStringLiteral("mnuTabela"));
    QCOMPARE(actionNames(menu),
             (QStringList{"mnuImprimir", "mnuSalvar", "mnuCopiar", "mnuPretoBranco"}));
    menu->close();
    QTRY_VERIFY(!openMenu());
}

// Ctrl+P stops the demo and opens the preview of the scheme's page, with the black-and-white
// option that the table's menu shares.
void TestPrinting::printPreviewStopsTheDemo()
{
    auto *demo = control<QTimer>(main.get(), QStringLiteral("tmp"));
    auto *schemes = control<QComboBox>(main.get(), QStringLiteral("cmbTab"));
    schemes->setCurrentIndex(schemes->findText(QStringLiteral("Data da Descoberta")));
    table()->setFocus();
    demo->start();
    QString title;
    bool demoStopped = false;
    QCheckBox *option = nullptr;
    ModalWatch watch([&](QWidget *preview) {
        title = preview->windowTitle();
        demoStopped = !demo->isActive();
        option = preview->findChild<QCheckBox *>(QStringLiteral("chkPretoBranco"));
        if (option)
            option->setChecked(true);
    });
    QTest::keyClick(main.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(watch.handled());
    QCOMPARE(title, QStringLiteral(" Zelmora - Imprimir: Data da Descoberta"));
    QVERIFY(demoStopped);
    QVERIFY(option);
    auto *blackAndWhite = main->findChild<QAction *>(QStringLiteral("mnuPretoBranco"));
    QVERIFY(blackAndWhite->isChecked());
    blackAndWhite->setChecked(false);
}

void TestPrinting::saveThroughTheDialog_data()
{
    QTest::addColumn<QString>("typed");  // the name typed, under the temporary folder
    QTest::addColumn<int>("filter");     // the type chosen in the dialog
    QTest::addColumn<QString>("written"); // the file there afterwards; empty: none
    QTest::addColumn<QString>("message"); // what the message says; empty: none
    QTest::newRow("SVG by its suffix") << "tabela.svg" << 0 << "tabela.svg" << "";
    QTest::newRow("no suffix: the type chosen") << "tabela" << 2 << "tabela.png" << "";
    QTest::newRow("a folder that does not exist")
        << "falta/tabela.pdf" << 0 << ""
        << "Não foi possível salvar “tabela.pdf”: a pasta “%1/falta” não existe. Nenhum arquivo foi gravado.";
}

// Ctrl+S asks for the file; what cannot be written leaves nothing and says why.
void TestPrinting::saveThroughTheDialog()
{
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QString, message);
    QTemporaryDir folder;
    auto *demo = control<QTimer>(main.get(), QStringLiteral("tmp"));
    demo->start();
    table()->setFocus();

    std::optional<ModalWatch> messageWatch;
    QString said;
    QString dialogName;
    bool demoStopped = false;
    ModalWatch dialogWatch([&](QWidget *modal) {
        dialogName = modal->objectName();
        demoStopped = !demo->isActive();
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        messageWatch.emplace([&](QWidget *box) {
            if (auto *messageBox = qobject_cast<QMessageBox *>(box))
                said = messageBox->text();
        });
        dialog->selectNameFilter(dialog->nameFilters().value(filter));
        Q_EMIT dialog->filterSelected(dialog->selectedNameFilter());
        dialog->setDirectory(folder.path());
        // Typed into the name box, as a user does: a name chosen by selectFile() may yet give
        // way to the dialog's own while it reads its first folder.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(typed);
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
    });
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(dialogWatch.handled());
    QCOMPARE(dialogName, QStringLiteral("frmSalvar"));
    QVERIFY(demoStopped);
    QCOMPARE(said, message.contains(QLatin1String("%1")) ? message.arg(folder.path()) : message);
    QCOMPARE(messageWatch->handled(), !message.isEmpty());
    const QStringList files = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QCOMPARE(files, written.isEmpty() ? QStringList{} : QStringList{written});
    if (!written.isEmpty())
        QVERIFY(QFileInfo(folder.filePath(written)).size() > 0);
}

// Ctrl+P in the report previews it under the element's name; on paper the name leads, each
// caption stands beside its value, and the foot line closes it.
void TestPrinting::reportPrints()
{
    auto *list = control<QComboBox>(main.get(), QStringLiteral("cmbN"));
    list->setCurrentIndex(kIron);
    QString previewTitle;
    ModalWatch report([&](QWidget *window) {
        QWidget *text = control(window, QStringLiteral("txtRel"));
        QVERIFY(text);
        // Its keys reach the box's actions once the window is active and the box has the focus.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(text->hasFocus());
        ModalWatch preview([&](QWidget *dialog) { previewTitle = dialog->windowTitle(); });
        QTest::keyClick(text, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(preview.handled());
    });
    QTest::mouseClick(control(main.get(), QStringLiteral("cmdRel")), Qt::LeftButton);
    QVERIFY(report.handled());
    QCOMPARE(previewTitle, QStringLiteral(" Zelmora - Imprimir: Ferro"));

    const std::unique_ptr<QTextDocument> document =
        zelmora::reportDocument(QStringLiteral("Ferro"), QStringLiteral("Símbolo = Fe\r\nNúmero Atômico = 26\r\nSem valor"));
    const QStringList lines = document->toPlainText().split(QChar::ParagraphSeparator).join(u'\n').split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("Ferro"));
    const QString text = lines.join(u'\n');
    QVERIFY2(text.contains(QStringLiteral("Símbolo\nFe\nNúmero Atômico\n26\nSem valor")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral(" = ")));
    QVERIFY(lines.last().startsWith(QStringLiteral("Zelmora ")));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
