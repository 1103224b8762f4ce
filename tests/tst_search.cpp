// The element search as the user meets it: text typed into the box, then Enter or the button;
// what gets selected, or which window or box opens, or that nothing happens. Then Enter itself,
// the keyword windows (the demo keeps running, the focus stays), the accent folding, and nasty
// text pasted in, which may change the selection and nothing else.

#include "GuiTest.h"
#include "NastyTexts.h"

#include "mainwindow/search/ElementSearch.h"
#include "mainwindow/MainWindow.h"
#include "windows/Windows1252.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

using guitest::control;
using zelmora::search::Action;

Q_DECLARE_METATYPE(Qt::Key)

namespace {

enum class Trigger { Enter, Button };

// What a search did, as seen from outside.
enum class Seen { Nothing, Selected, MoreInfo, About, Warning };

struct Modal {
    QString name;
    bool modal = false;
    QString title;
    QString text;
    QString details;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QRect frame;      // where the window stands
    QRect available;  // the screen's room for windows
};

// What a modal window shows.
Modal modalOf(const QWidget *window)
{
    Modal modal{window->objectName(), window->isModal(), window->windowTitle(), {}, {}, {}, {},
                window->frameGeometry(), window->screen()->availableGeometry()};
    if (const auto *box = qobject_cast<const QMessageBox *>(window)) {
        modal.text = box->text();
        modal.details = box->detailedText();
        modal.icon = box->icon();
        modal.buttons = box->standardButtons();
    }
    return modal;
}

const QString kNotFoundText = QStringLiteral("Nenhuma ocorrência encontrada para: \r\n");

// The warning for a search of `typed`: the text named whole, or, when too long for the
// screen, its start with an ellipsis and the whole in the details. The box fits the screen.
void checkNotFound(const Modal &modal, const QString &typed)
{
    QCOMPARE(modal.title, QStringLiteral("Zelmora - Localizar"));
    QCOMPARE(modal.icon, QMessageBox::Warning);
    QCOMPARE(modal.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY2(modal.available.contains(modal.frame), qPrintable(QDebug::toString(modal.frame)));
    if (modal.details.isEmpty()) {
        QCOMPARE(modal.text, kNotFoundText + typed);
        return;
    }
    // The details box shows plain text: its line and blank characters become plain ones.
    QString plain = typed;
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n')).replace(QChar::Nbsp, QLatin1Char(' '));
    QCOMPARE(modal.details, plain);
    QVERIFY(modal.text.startsWith(kNotFoundText));
    const QString shown = modal.text.mid(kNotFoundText.size());
    QVERIFY2(shown.endsWith(QChar(0x2026)) && typed.startsWith(shown.chopped(1)), qPrintable(shown));
}

} // namespace

Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Seen)

class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void search_data();
    void search();
    void enterIsTakenByTheBox_data();
    void enterIsTakenByTheBox();
    void keywordWindowsKeepDemoAndFocus_data();
    void keywordWindowsKeepDemoAndFocus();
    void foldAccents_data();
    void foldAccents();
    void foldLeavesOtherCodes();
    void nastyTextChangesOnlyTheSelection_data();
    void nastyTextChangesOnlyTheSelection();
    void decideIsTotal();
    void longSearchTextIsElided_data();
    void longSearchTextIsElided();

private:
    std::vector<Modal> run(Trigger trigger);
    void enter(const QString &text);
    QStringList unrelatedState() const;
    int selected() const { return cmbN->currentIndex() + 1; }

    std::unique_ptr<MainWindow> window;
    QLineEdit *txtBusca = nullptr;
    QAbstractButton *cmdBusca = nullptr;
    QComboBox *cmbN = nullptr;
    QComboBox *cmbTab = nullptr;
    QTimer *tmp = nullptr;
};

void TestSearch::initTestCase()
{
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(window.get()));
    txtBusca = control<QLineEdit>(window.get(), QStringLiteral("txtBusca"));
    cmdBusca = control<QAbstractButton>(window.get(), QStringLiteral("cmdBusca"));
    cmbN = control<QComboBox>(window.get(), QStringLiteral("cmbN"));
    cmbTab = control<QComboBox>(window.get(), QStringLiteral("cmbTab"));
    tmp = window->findChild<QTimer *>(QStringLiteral("tmp"));
    QVERIFY(txtBusca && cmdBusca && cmbN && cmbTab && tmp);
}

void TestSearch::cleanupTestCase() { window.reset(); }

// Runs the search on what the box holds; gives the modal windows it opened.
std::vector<Modal> TestSearch::run(Trigger trigger)
{
    std::vector<Modal> seen;
    const auto watch = guitest::ModalWatch::every([&seen](QWidget *window) { seen.push_back(modalOf(window)); });
    if (trigger == Trigger::Enter)
        QTest::keyClick(txtBusca, Qt::Key_Return);
    else
        QTest::mouseClick(cmdBusca, Qt::LeftButton);
    return seen;
}

// Types `text` into the emptied box as a user would. Latin-1 letters have key codes of their
// own (the upper-case letter's code), which the test library's typing does not know.
void TestSearch::enter(const QString &text)
{
    txtBusca->clear();
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(txtBusca, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, txtBusca, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
}

void TestSearch::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<Seen>("expected");
    QTest::addColumn<int>("atomicNumber");
    struct Row {
        const char *text;
        Seen seen;
        int z = 0;
        const char *why;
    };
    const Seen sel = Seen::Selected;
    const Row rows[] = {
        // Pass 1.
        {"h", sel, 1, "symbol, lower case"},
        {"H", sel, 1, "symbol"},
        {"1", sel, 1, "number"},
        {"fe", sel, 26, "symbol"},
        {"26", sel, 26, "number"},
        {"118", sel, 118, "number"},
        {"og", sel, 118, "symbol of oganesson"},
        {"fl", sel, 114, "symbol Fl in pass 1 beats Flúor (9) in pass 4"},
        {"nihonio", sel, 113, "NIHON of Nihonium: the Portuguese name is NIHÔN"},
        {"ferroso", sel, 26, "five letters of Ferro"},
        {"FERRO", sel, 26, "name"},
        {"magnetita", sel, 12, "MAGNE of Magnesium: the Portuguese name is MAGNÉ"},
        {"ítrio", sel, 39, "í upper-cased to Í"},
        {"fósforo", sel, 15, "ó upper-cased to Ó"},
        {"boro", sel, 5, "a name shorter than five letters"},
        // Passes 2 to 4.
        {"cobr", sel, 27, "pass 2: Cobalto before Cobre"},
        {"itrio", sel, 39, "pass 3: Í folded"},
        {"niq", sel, 28, "pass 3: Í of Níquel folded"},
        {"zi", sel, 30, "pass 4: zinc before zirconium"},
        // Precedence.
        {"cobre", sel, 29, "pass 1 beats Cobalto (27) of pass 2"},
        {"ca", sel, 20, "symbol in pass 1 beats Carbono (6) in pass 4"},
        {"chu", sel, 82, "pass 2 beats Chlorine (17) in pass 4"},
        {"tal", sel, 81, "pass 3 (Tálio) beats Tantalum (73) in pass 4"},
        {"cal", sel, 20, "Calcium (English) beats Califórnio (98) in the same pass"},
        {"cop", sel, 29, "Copper (English) beats Copernício (112)"},
        {"ch", sel, 17, "Chlorine (English) beats Chumbo (82) in pass 4"},
        // Keywords: whole text only, any case.
        {"info", Seen::MoreInfo, 0, ""},
        {"Info", Seen::MoreInfo, 0, ""},
        {"INFO", Seen::MoreInfo, 0, ""},
        {"sobre", Seen::About, 0, ""},
        {"SoBrE", Seen::About, 0, ""},
        {"informação", sel, 49, "searched: IN of Indium in pass 4"},
        {"info ", sel, 49, "searched: the blank counts"},
        {"sobre o", sel, 11, "searched: SO of Sodium in pass 4"},
        // Nothing found.
        {"fosforo", Seen::Warning, 0, "Ó is not folded"},
        {" fe", Seen::Warning, 0, "not trimmed"},
        {"h ", Seen::Warning, 0, "not trimmed"},
        {"fe ", sel, 26, "not trimmed, yet FE in pass 4"},
        {"01", Seen::Warning, 0, "no leading zeros"},
        {"0", Seen::Warning, 0, ""},
        {"119", Seen::Warning, 0, ""},
        {"v.e.l.k.a.r.n.", Seen::Warning, 0, "case counts for the reserved text"},
        // Nothing at all.
        {"", Seen::Nothing, 0, "empty box"},
        {"V.E.L.K.A.R.N.", Seen::Nothing, 0, "the reserved text"},
    };
    for (const Row &row : rows) {
        for (const Trigger trigger : {Trigger::Enter, Trigger::Button}) {
            QTest::addRow("\"%s\" %s%s%s", row.text, trigger == Trigger::Enter ? "Enter" : "button",
                          *row.why ? ": " : "", row.why)
                << QString::fromUtf8(row.text) << trigger << row.seen << row.z;
        }
    }
}

void TestSearch::search()
{
    QFETCH(QString, text);
    QFETCH(Trigger, trigger);
    QFETCH(Seen, expected);
    QFETCH(int, atomicNumber);

    // Start from an element the row does not expect, so that any selection shows.
    const int before = atomicNumber == 2 ? 3 : 2;
    cmbN->setCurrentIndex(before - 1);
    enter(text);
    QCOMPARE(txtBusca->text(), text);

    const std::vector<Modal> modals = run(trigger);

    QVERIFY(modals.size() <= 1);
    Seen seen = selected() != before ? Seen::Selected : Seen::Nothing;
    if (!modals.empty()) {
        QCOMPARE(selected(), before);
        const Modal &modal = modals.front();
        QVERIFY(modal.modal);
        if (modal.name == QLatin1String("frm2")) {
            seen = Seen::MoreInfo;
        } else if (modal.name == QLatin1String("frmSobre")) {
            seen = Seen::About;
        } else {
            seen = Seen::Warning;
            checkNotFound(modal, text);
            QVERIFY2(modal.details.isEmpty(), "a short text is named whole");
        }
    }
    QCOMPARE(seen, expected);
    if (expected == Seen::Selected)
        QCOMPARE(selected(), atomicNumber);
    QCOMPARE(txtBusca->text(), text);
}

void TestSearch::enterIsTakenByTheBox_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// Enter runs the search and goes no further: nothing typed, nothing passed on to the window.
// Other keys edit as usual.
void TestSearch::enterIsTakenByTheBox()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    struct EnterSpy : QObject {
        int reached = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress) {
                const int k = static_cast<QKeyEvent *>(event)->key();
                reached += k == Qt::Key_Return || k == Qt::Key_Enter;
            }
            return false;
        }
    } spy;
    txtBusca->parentWidget()->installEventFilter(&spy);
    window->installEventFilter(&spy);

    cmbN->setCurrentIndex(0);
    txtBusca->setFocus();
    enter(QStringLiteral("fex"));
    QTest::keyClick(txtBusca, Qt::Key_Backspace);
    QTest::keyClick(txtBusca, Qt::Key_Left);
    QTest::keyClick(txtBusca, key, modifiers);

    QCOMPARE(selected(), 26);
    QCOMPARE(txtBusca->text(), QStringLiteral("fe"));
    QCOMPARE(txtBusca->cursorPosition(), 1);
    QCOMPARE(window->focusWidget(), txtBusca);
    QCOMPARE(spy.reached, 0);
}

void TestSearch::keywordWindowsKeepDemoAndFocus_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("opened");
    QTest::newRow("info, Enter") << QStringLiteral("info") << Trigger::Enter << QStringLiteral("frm2");
    QTest::newRow("info, button") << QStringLiteral("info") << Trigger::Button << QStringLiteral("frm2");
    QTest::newRow("sobre, Enter") << QStringLiteral("sobre") << Trigger::Enter << QStringLiteral("frmSobre");
    QTest::newRow("sobre, button") << QStringLiteral("sobre") << Trigger::Button << QStringLiteral("frmSobre");
}

// Unlike the buttons that open the same windows, the keywords leave the demo running and the
// focus in the box.
void TestSearch::keywordWindowsKeepDemoAndFocus()
{
    QFETCH(QString, text);
    QFETCH(Trigger, trigger);
    QFETCH(QString, opened);

    txtBusca->setFocus();
    enter(text);
    tmp->start();
    std::vector<Modal> modals = run(trigger);
    const bool demoRan = tmp->isActive();
    tmp->stop();

    QCOMPARE(modals.size(), std::size_t(1));
    QCOMPARE(modals.front().name, opened);
    QVERIFY(modals.front().modal);
    QVERIFY(demoRan);
    QCOMPARE(window->focusWidget(), txtBusca);

    // Opened again, it is there again.
    modals = run(trigger);
    QCOMPARE(modals.size(), std::size_t(1));
    QCOMPARE(modals.front().name, opened);
}

void TestSearch::foldAccents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("A") << QStringLiteral("ÀÁÂÃÄÅ") << QStringLiteral("AAAAAA");
    QTest::newRow("a") << QStringLiteral("àáâãäå") << QStringLiteral("aaaaaa");
    QTest::newRow("E") << QStringLiteral("ÈÉÊË") << QStringLiteral("EEEE");
    QTest::newRow("e") << QStringLiteral("èéêë") << QStringLiteral("eeee");
    QTest::newRow("I") << QStringLiteral("ÌÍÎÏ") << QStringLiteral("IIII");
    QTest::newRow("i") << QStringLiteral("ìíîï") << QStringLiteral("iiii");
    QTest::newRow("C-cedilla") << QStringLiteral("Çç") << QStringLiteral("Cc");
    QTest::newRow("O and U stay") << QStringLiteral("ÒÓÔÕÖòóôõöÙÚÛÜùúûü") << QStringLiteral("ÒÓÔÕÖòóôõöÙÚÛÜùúûü");
    QTest::newRow("others stay") << QStringLiteral("ÑñÝýÿÆæØøÐÞß") << QStringLiteral("ÑñÝýÿÆæØøÐÞß");
    QTest::newRow("in a word") << QStringLiteral("ÍTRIO ÇÃO") << QStringLiteral("ITRIO CAO");
    QTest::newRow("outside the code page") << QStringLiteral("Āē€🧪") << QStringLiteral("Āē€🧪");
    QTest::newRow("lone surrogate") << QString(QChar(0xDC00)) + QStringLiteral("É")
                                    << QString(QChar(0xDC00)) + QStringLiteral("E");
}

void TestSearch::foldAccents()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(zelmora::search::FoldAccents(text), folded);
}

// Only the thirty letters above change, of all 256 codes.
void TestSearch::foldLeavesOtherCodes()
{
    const QString folding = QStringLiteral("ÀÁÂÃÄÅàáâãäåÈÉÊËèéêëÌÍÎÏìíîïÇç");
    int changed = 0;
    for (int code = 0; code < 256; ++code) {
        const QString character(QChar(char16_t(zelmora::cp1252::toUnicode(zelmora::cp1252::Code(code)))));
        const bool folds = zelmora::search::FoldAccents(character) != character;
        QVERIFY2(folds == folding.contains(character), qPrintable(QString::number(code)));
        changed += folds;
    }
    QCOMPARE(changed, folding.size());
}

// Everything a search must leave alone, whatever it finds.
QStringList TestSearch::unrelatedState() const
{
    QStringList state;
    state << QStringLiteral("scheme %1").arg(cmbTab->currentIndex()) << window->windowTitle()
          << QStringLiteral("demo %1").arg(tmp->isActive()) << QStringLiteral("box %1").arg(txtBusca->text());
    const QWidget *focus = window->focusWidget();
    state << QStringLiteral("focus %1").arg(focus ? focus->objectName() : QStringLiteral("none"));
    for (const QAbstractButton *option : window->findChildren<QAbstractButton *>())
        if (option->isCheckable())
            state << option->objectName() + QStringLiteral(" %1").arg(option->isChecked());
    for (const QWidget *topLevel : QApplication::topLevelWidgets())
        if (topLevel->isVisible())
            state << QStringLiteral("shown ") + topLevel->objectName();
    return state;
}

void TestSearch::nastyTextChangesOnlyTheSelection_data()
{
    QTest::addColumn<QString>("text");
    for (const auto &[name, text] : nasty::namedTexts())
        QTest::newRow(name) << text;
}

void TestSearch::nastyTextChangesOnlyTheSelection()
{
    QFETCH(QString, text);

    cmbN->setCurrentIndex(1);
    txtBusca->clear();
    txtBusca->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(txtBusca, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(txtBusca->text(), text.left(txtBusca->maxLength()));
    const QStringList before = unrelatedState();

    for (const Trigger trigger : {Trigger::Enter, Trigger::Button}) {
        const std::vector<Modal> modals = run(trigger);
        QVERIFY(modals.size() <= 1);
        if (!modals.empty())
            checkNotFound(modals.front(), txtBusca->text());
        QVERIFY(cmbN->currentIndex() >= 0 && cmbN->currentIndex() < MainWindow::kCellCount);
        QCOMPARE(unrelatedState(), before);
    }
}

// As long a text as the box takes, without blanks, where no line can break: the warning names
// its start and holds the whole in its details.
void TestSearch::longSearchTextIsElided_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("elided");
    QTest::newRow("255 wide letters") << QString(255, QLatin1Char('W')) << true;
    QTest::newRow("255 digits and letters") << QStringLiteral("0x").repeated(127) + QLatin1Char('9') << true;
    QTest::newRow("a short text") << QStringLiteral("Qqqqq") << false;
}

void TestSearch::longSearchTextIsElided()
{
    QFETCH(QString, text);
    QFETCH(bool, elided);
    enter(text);
    const std::vector<Modal> modals = run(Trigger::Enter);
    QCOMPARE(modals.size(), std::size_t(1));
    checkNotFound(modals.front(), text);
    QCOMPARE(!modals.front().details.isEmpty(), elided);
}

// The decision alone, on the nasty texts whole (the box would cut them), on every single
// Windows-1252 character, and with fewer symbols than elements: always an answer in range.
void TestSearch::decideIsTotal()
{
    const QString symbols[] = {QStringLiteral("H"), QStringLiteral("He"), QStringLiteral("Li")};
    std::vector<QString> texts;
    for (const auto &entry : nasty::namedTexts())
        texts.push_back(entry.second);
    for (int code = 0; code < 256; ++code)
        texts.emplace_back(QChar(char16_t(zelmora::cp1252::toUnicode(zelmora::cp1252::Code(code)))));

    for (const QString &text : texts) {
        for (const std::span<const QString> known : {std::span<const QString>(symbols), std::span<const QString>()}) {
            const zelmora::search::Outcome outcome = zelmora::search::decide(text, known);
            if (outcome.action == Action::Select)
                QVERIFY(outcome.atomicNumber >= 1 && outcome.atomicNumber <= MainWindow::kCellCount);
            else
                QCOMPARE(outcome.atomicNumber, std::int16_t(0));
        }
    }
    // With three symbols known, the symbol of lithium still finds it; beryllium's, unknown, is
    // found only by its name in pass 4.
    using zelmora::search::Outcome;
    QCOMPARE(zelmora::search::decide(QStringLiteral("li"), symbols), (Outcome{Action::Select, 3}));
    QCOMPARE(zelmora::search::decide(QStringLiteral("be"), symbols), (Outcome{Action::Select, 4}));
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"
