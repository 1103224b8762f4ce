// What the application set-up decides for every window: window placement, readable option
// marks and scroll bars on the dark colours, wrapped tool tips and Qt's own texts in Portuguese.

#include "GuiTest.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/startup/ScaleFactorCheck.h"
#include "widgets/ToolTipWrap.h"
#include "widgets/WindowPlacement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QToolTip>
#include <QtTest>

#include <cstdio>
#include <memory>

using guitest::control;

namespace {

// A menu entry as the user reads it: without the access-key marker and the shortcut.
QString entryText(const QAction *action)
{
    return action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
}

// The option mark of `button` drawn on the colour behind it, unchecked or checked; the luma
// of the middle of the mark: the centre of an option's dot, the darkest pixel of the middle
// of a check box, where its tick runs.
int markCentre(QAbstractButton *button, bool checked)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.state |= checked ? QStyle::State_On : QStyle::State_Off;
    const bool radio = qobject_cast<QRadioButton *>(button) != nullptr;
    const QStyle *style = button->style();
    option.rect = style->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                        &option, button);
    QImage picture(button->size(), QImage::Format_RGB32);
    picture.fill(button->palette().color(button->backgroundRole()));
    QPainter painter(&picture);
    style->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option, &painter,
                         button);
    painter.end();
    if (radio)
        return qGray(picture.pixel(option.rect.center() + QPoint(1, 1)));
    const QRect middle = option.rect.adjusted(option.rect.width() / 4, option.rect.height() / 4,
                                              -option.rect.width() / 4, -option.rect.height() / 4);
    int darkest = 255;
    for (int y = middle.top(); y <= middle.bottom(); ++y)
        for (int x = middle.left(); x <= middle.right(); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    return darkest;
}

} // namespace

class TestAppSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void centredTopLeft_data();
    void centredTopLeft();

    void wrapToolTip_data();
    void wrapToolTip();
    void shownToolTipsWrap();

    void optionMarksReadOnDarkColours_data();
    void optionMarksReadOnDarkColours();
    void scrollBarArrowsShow_data();
    void scrollBarArrowsShow();

    void qtTextsInPortuguese();

    void unusableScaleFactorDropped_data();
    void unusableScaleFactorDropped();

private:
    std::unique_ptr<MainWindow> window;
};

// Runs once before every test: the application set-up must come before the window is built, and a
// failed QVERIFY here fails the whole run, since every test reads controls or tool tips of this
// one shown window.
void TestAppSetup::initTestCase()
{
    guitest::setUpApplication();
    window = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(window.get()));
}

// Destroys the shared window here, while the QApplication created by QTEST_MAIN still exists.
void TestAppSetup::cleanupTestCase() { window.reset(); }

void TestAppSetup::centredTopLeft_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");

    // Each expected corner centres the frame's size in the available area. For the first row:
    // (1024 - 730) / 2 = 147 and (768 - 560) / 2 = 104.
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("fits: centred") << QRect(0, 0, 730, 560) << screen << QPoint(147, 104);
    // Centring works within the area's own origin, so the first row's 147 becomes 1920 + 147 =
    // 2067.
    QTest::newRow("fits, on a second screen") << QRect(0, 0, 730, 560) << QRect(1920, 0, 1024, 768)
                                              << QPoint(2067, 104);
    // The area starts at y 32 and is 736 high, so y = 32 + (736 - 560) / 2 = 32 + 88 = 120.
    QTest::newRow("fits below a top panel") << QRect(0, 0, 730, 560) << QRect(0, 32, 1024, 736) << QPoint(147, 120);
    // At twice the scale the window is 1460 x 1120.
    QTest::newRow("taller: top stays on screen") << QRect(0, 0, 900, 1120) << screen << QPoint(62, 0);
    // Only the oversized direction is clamped to the area's edge. Here x becomes 0, while y still
    // centres: (768 - 600) / 2 = 84.
    QTest::newRow("wider: left stays on screen") << QRect(0, 0, 1460, 600) << screen << QPoint(0, 84);
    // The frame's own position (500, 500) plays no part. Only its size counts, and with both sides
    // too large the corner is the area's top-left, (0, 32).
    QTest::newRow("both: top-left corner of the area") << QRect(500, 500, 1460, 1120) << QRect(0, 32, 1024, 736)
                                                       << QPoint(0, 32);
    QTest::newRow("both, second screen") << QRect(0, 0, 1460, 1120) << QRect(1920, 0, 1024, 768)
                                         << QPoint(1920, 0);
}

void TestAppSetup::centredTopLeft()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    // A pure calculation on rectangles, so no screen or window is involved.
    QCOMPARE(zelmora::centredTopLeft(frame, available), topLeft);
}

void TestAppSetup::wrapToolTip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines"); // 1: left as it is

    QTest::newRow("short") << "Selecione a tabela que deseja ver" << 1;
    // A text of exactly this length is expected back unchanged, just like the short one.
    QTest::newRow("exactly 60") << QString(60, QLatin1Char('x')) << 1;
    QTest::newRow("group numbering, 215 characters")
        << "Sistema de numeração dos grupos de 1 a 18, proposto para superar o uso desigual, de país para país, das "
           "letras A e B na designação dos subgrupos (FLUCK, E. New notations in the periodic table. Pure & "
           "Applied Chemistry, v. 60, p. 431, 1988)."
        << 5;
    QTest::newRow("mass, 140 characters")
        << "Valores incertos estão entre parênteses. Com asterisco, valores do isótopo mais estável. Os valores têm "
           "como referência o isótopo 12 do carbono"
        << 3;
    // The 70-letter word cannot be broken, so it takes a line of its own between "curto" and
    // "fim", giving three lines.
    QTest::newRow("a word longer than a line") << "curto " + QString(70, QLatin1Char('y')) + " fim" << 3;
    // Text in tags is expected back untouched even though it is longer than a line.
    QTest::newRow("rich text is left to Qt") << "<b>" + QString(80, QLatin1Char('z')) + "</b>" << 1;
    // A text that already has a line break is returned as it is, even though its two lines
    // together pass the limit.
    QTest::newRow("own line breaks are kept") << QString(50, QLatin1Char('a')) + "\n" + QString(50, QLatin1Char('b'))
                                              << 1;
}

void TestAppSetup::wrapToolTip()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    const QString wrapped = zelmora::wrapToolTip(text);
    // A row with 1 line expects the very same string back, not just one line.
    if (lines == 1) {
        QCOMPARE(wrapped, text);
        return;
    }
    const QStringList shown = wrapped.split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), lines);
    // Every word kept, in order; no line longer than the limit unless it is one long word.
    QCOMPARE(shown.join(QLatin1Char(' ')), text);
    for (const QString &line : shown)
        QVERIFY2(line.size() <= zelmora::kToolTipLineLength || !line.contains(QLatin1Char(' ')), qPrintable(line));
}

// Whoever sets a tool tip, it shows wrapped: the group-label option's long one, for instance.
void TestAppSetup::shownToolTipsWrap()
{
    // The test needs a control whose tool tip is long enough to wrap to at least three lines; this
    // option is expected to have one.
    auto *option = control<QRadioButton>(window.get(), QStringLiteral("optCol_1"));
    QVERIFY(option);
    const QPoint inside = option->rect().center();
    // Builds the same help event that hovering would send, at the option's centre, with both local
    // and global positions.
    QHelpEvent event(QEvent::ToolTip, inside, option->mapToGlobal(inside));
    QApplication::sendEvent(option, &event);
    // The tip can appear after the event is handled, so this waits for it instead of checking
    // once.
    QTRY_VERIFY(QToolTip::isVisible());
    // The widget's toolTip property still holds the unwrapped text; only the text on screen is
    // wrapped. So the shown text must equal the wrap of the property.
    QCOMPARE(QToolTip::text(), zelmora::wrapToolTip(option->toolTip()));
    // Two or more breaks means at least three lines.
    QVERIFY(QToolTip::text().count(QLatin1Char('\n')) >= 2);
    // Hides the tip so it does not stay over the window during later tests.
    QToolTip::hideText();
}

void TestAppSetup::optionMarksReadOnDarkColours_data()
{
    QTest::addColumn<QString>("name");
    // One control of each kind on each dark background: the canvas, the lower area and the button
    // bar.
    QTest::newRow("group-label option on the canvas") << "optCol_0";
    QTest::newRow("panel option on the lower area") << "optPropriedades_2";
    QTest::newRow("check box on the button bar") << "chkOnTop";
}

// Unchecked: an empty light mark. Checked: a solid dark dot or tick in its middle (a
// translucent dot reads as a ring on the dark strips).
void TestAppSetup::optionMarksReadOnDarkColours()
{
    QFETCH(QString, name);
    auto *button = control<QAbstractButton>(window.get(), name);
    QVERIFY(button);
    // Both states are drawn for the same button, whatever its real check state.
    const int unchecked = markCentre(button, false);
    const int checked = markCentre(button, true);
    // Luma runs from 0 to 255. An unchecked mark must stay light all through its middle, above
    // 200, and a checked one must reach below 60 somewhere in it.
    QVERIFY2(unchecked > 200, qPrintable(QString::number(unchecked)));
    QVERIFY2(checked < 60, qPrintable(QString::number(checked)));
}

void TestAppSetup::scrollBarArrowsShow_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("physical note") << "txtInfoF";
    QTest::newRow("references") << "txtRefBibliografica";
}

// The arrow of the scroll bar's up button stands out from the button.
void TestAppSetup::scrollBarArrowsShow()
{
    QFETCH(QString, box);
    auto *text = control<QPlainTextEdit>(window.get(), box);
    QVERIFY(text);
    QScrollBar *bar = text->verticalScrollBar();
    // The box may sit in a hidden panel that has never been laid out, so the bar is sized by hand.
    // The height of 120 leaves room for both arrow buttons and the groove between them.
    bar->resize(bar->sizeHint().width(), 120); // a hidden panel's box has not been laid out
    // The option copies the bar's range and position so the style places its buttons as it would
    // when painting this bar.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    // SC_ScrollBarSubLine is the decrease button, which on a vertical bar is the top one.
    const QRect button = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar);
    // grab paints the bar into an image in the bar's own coordinates, the same ones subControlRect
    // returns, so the rectangle can index the image directly.
    const QImage picture = bar->grab().toImage();
    const QRect inside = button.adjusted(3, 3, -3, -3); // the arrow, without the button's outline
    // Starting at the opposite ends of 0 to 255 lets the first pixel set both bounds.
    int darkest = 255, lightest = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
            lightest = std::max(lightest, qGray(picture.pixel(x, y)));
        }
    // A plain button with no visible arrow gives a spread near 0. An arrow that shows must differ
    // from its button by more than 100 in luma.
    QVERIFY2(lightest - darkest > 100, qPrintable(QStringLiteral("%1..%2").arg(darkest).arg(lightest)));
}

void TestAppSetup::qtTextsInPortuguese()
{
    // The context menu of a value box and of the CAS box.
    for (const char *name : {"txtValor_2", "txtValor_0"}) {
        // txtValor_0 is the CAS box and txtValor_2 a plain value box; both must give the
        // translated standard menu.
        auto *box = control<QLineEdit>(window.get(), QLatin1String(name));
        QVERIFY(box);
        // createStandardContextMenu hands the new menu to the caller, so the unique_ptr deletes it
        // at the end of each pass.
        const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries.append(entryText(action));
        // On failure the message lists every entry found, separated by '|'.
        QVERIFY2(entries.contains(QStringLiteral("Copiar")), qPrintable(entries.join(QLatin1Char('|'))));
        QVERIFY2(entries.contains(QStringLiteral("Selecionar tudo")), qPrintable(entries.join(QLatin1Char('|'))));
    }
    // Standard dialog buttons.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Zelmora"), QString(),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // The '&' access-key marker is removed because a translated button text may carry one.
    QCOMPARE(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
}

// QT_SCALE_FACTOR is checked before the application exists: one that is no number from 0.25
// to 8 is removed with one line on standard error, a usable one is left alone.
void TestAppSetup::unusableScaleFactorDropped_data()
{
    // The bounds 0.25 and 8 are accepted. Leading and trailing blanks and a plus sign are accepted
    // too. A decimal comma, nan, inf, an embedded line break, and anything outside the bounds is
    // rejected.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("usable");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("1.5") << QByteArray("1.5") << true;
    QTest::newRow("blanks and a plus") << QByteArray(" +3 ") << true;
    QTest::newRow("a quarter") << QByteArray("0.25") << true;
    QTest::newRow("eight") << QByteArray("8") << true;
    QTest::newRow("zero: no window") << QByteArray("0") << false;
    QTest::newRow("negative: a huge window") << QByteArray("-1") << false;
    QTest::newRow("huge") << QByteArray("1e9") << false;
    QTest::newRow("just above eight") << QByteArray("8.01") << false;
    QTest::newRow("too small") << QByteArray("0.2") << false;
    QTest::newRow("nonsense") << QByteArray("grande") << false;
    QTest::newRow("decimal comma") << QByteArray("1,5") << false;
    QTest::newRow("not a number") << QByteArray("nan") << false;
    QTest::newRow("infinite") << QByteArray("inf") << false;
    QTest::newRow("a line break") << QByteArray("1\n2") << false;
    QTest::newRow("very long") << QByteArray(5000, '9') << false;
}

void TestAppSetup::unusableScaleFactorDropped()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, usable);
    // qgetenv gives a null array for an unset variable. That lets the restore below remove the
    // variable again instead of leaving it set to an empty value.
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    qputenv("QT_SCALE_FACTOR", value);
    // A temporary stream takes the place of standard error so the warning can be read back. It is
    // removed when closed.
    std::FILE *warnings = std::tmpfile();
    QVERIFY(warnings);
    zelmora::dropUnusableScaleFactor(warnings);
    // The stream is still positioned after the written text, so it is rewound before reading.
    std::rewind(warnings);
    // Reads up to 16384 bytes, then shrinks the array to what fread actually returned; with no
    // warning that is 0 bytes, an empty array.
    QByteArray written(1 << 14, '\0');
    written.resize(qsizetype(std::fread(written.data(), 1, std::size_t(written.size()), warnings)));
    std::fclose(warnings);
    // The result is read before restoring the variable, which would overwrite it.
    const QByteArray after = qgetenv("QT_SCALE_FACTOR");
    const bool wasSet = qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
    // Restores the environment before any check, because a failed QCOMPARE or QVERIFY returns from
    // the function and would otherwise leave this row's value set for the next row.
    before.isNull() ? qunsetenv("QT_SCALE_FACTOR") : qputenv("QT_SCALE_FACTOR", before);

    // The verdict of the checking function itself is compared as well, with no environment
    // involved.
    QCOMPARE(zelmora::isUsableScaleFactor(value.toStdString()), usable);
    if (usable) {
        QVERIFY(written.isEmpty());
        QCOMPARE(after, value);
        return;
    }
    // An unusable value must be removed, not just emptied.
    QVERIFY(!wasSet);
    QCOMPARE(written.count('\n'), 1);
    QVERIFY(written.endsWith('\n'));
    QVERIFY(written.startsWith("Zelmora: QT_SCALE_FACTOR=\""));
    // Staying under 200 bytes even for the 5000-digit row means the message does not repeat a long
    // value in full.
    QVERIFY2(written.size() < 200, written.constData());
}

QTEST_MAIN(TestAppSetup)
#include "tst_appsetup.moc"
