// The value schemes in the main window: where they stand in the scheme list, the cells and
// legends of the value gradients, the state at any temperature driven by its slider and boxes,
// and what tool tips, screen readers and the keyboard get of them.

#include "GuiTest.h"

#include "elementdata/ElementData.h"
#include "elementdata/SchemeLegends.h"
#include "elementdata/ValueGradients.h"
#include "mainwindow/GradientBar.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PeriodicTable.h"
#include "widgets/Palette.h"

#include <QAccessible>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QtTest>

#include <memory>

using namespace ElementData;
using zelmora::PeriodicTable;

// Tests the main window's value schemes through its widgets. init builds and shows a fresh
// MainWindow before each test and cleanup destroys it, so no slider position or chosen scheme
// carries from one test to the next. Controls are found by object name and driven as a user drives
// them: the scheme combo box, the step buttons, the element list, the temperature slider and its
// two spin boxes. Each test then reads back cell colours, tool tips, accessible descriptions,
// visible legends or focus. Declaring Property as a metatype lets barNumbers_data use it as a
// QTest data column.
Q_DECLARE_METATYPE(ElementData::Property)

namespace {

// Number of schemes that come before the value schemes in the combo box. followTheSortedSchemes
// expects the last of them at index 25.
constexpr int kSortedSchemes = 26;
constexpr int kTemperaturePosition = 26;

// The value schemes in the order they follow the 26 sorted ones, with what they paint.
struct ValueScheme {
    const char *name;
    std::optional<Property> property; // none: the state at any temperature
};
// Entry k is expected at combo index kSortedSchemes + k. Entry 0 must stay the temperature scheme:
// gradientCells_data skips it, and the temperature tests open it as kValueSchemes[0].
const ValueScheme kValueSchemes[] = {
    {"Estado a Qualquer Temperatura", std::nullopt},
    {"Massa Atômica", Property::AtomicMass},
    {"Densidade", Property::Density},
    {"Ponto de Fusão", Property::MeltingPoint},
    {"Ponto de Ebulição", Property::BoilingPoint},
    {"Volume Atômico", Property::AtomicVolume},
    {"Raio Atômico (Contínuo)", Property::AtomicRadius},
    {"Raio Covalente", Property::CovalentRadius},
    {"Eletronegatividade", Property::Electronegativity},
    {"1ª Energia de Ionização", Property::IonizationEnergy},
    {"Condutividade Elétrica", Property::ElectricalConductivity},
};
// 26 sorted schemes plus 11 value schemes gives 37, the combo count checked in
// followTheSortedSchemes and the last index (36) used by the step-button rows.
constexpr int kSchemes = kSortedSchemes + int(std::size(kValueSchemes));

// Background colours compared exactly against cellBackColor. kNoData is expected both for gradient
// cells without a value and for state cells lacking a point.
constexpr ColorValue kGas = 0x00D189, kLiquid = 0xEAA76A, kSolid = 0x8A68FF, kNoData = 0xD1C9B8;

} // namespace

// Each slot works on the window that init has just created. The private helpers look controls up
// again on every call instead of keeping pointers across tests.
class TestValueSchemes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void followTheSortedSchemes();
    void stepButtonsWalkOn_data();
    void stepButtonsWalkOn();
    void gradientCells_data();
    void gradientCells();
    void gradientLegend_data();
    void gradientLegend();
    void barShowsTheMapsEnds();
    void barNumbers_data();
    void barNumbers();
    void toolTipsAndDescriptions_data();
    void toolTipsAndDescriptions();

    void temperatureControls();
    void statesAtTemperatures_data();
    void statesAtTemperatures();
    void sliderAgreesWithTheStateSchemes_data();
    void sliderAgreesWithTheStateSchemes();
    void slidingRepaintsOnlyWhatChanged();
    void keyboard();

private:
    // Looked up on each call because m_window is replaced before every test, so a stored pointer
    // would dangle.
    QComboBox *schemes() const { return guitest::control<QComboBox>(m_window.get(), QStringLiteral("cmbTab")); }
    PeriodicTable *cells() const { return guitest::control<PeriodicTable>(m_window.get(), QStringLiteral("pctTabela")); }
    QSlider *slider() const { return guitest::control<QSlider>(m_window.get(), QStringLiteral("sldTemperatura")); }
    QDoubleSpinBox *box(const char *name) const
    {
        return guitest::control<QDoubleSpinBox>(m_window.get(), QLatin1String(name));
    }
    void choose(const QString &name);
    void select(int atomicNumber);
    QList<int> shownLegends() const;

    // Owned here. It is reset in cleanup so that the next init starts with the slider back at 298
    // K and the default scheme.
    std::unique_ptr<MainWindow> m_window;
};

void TestValueSchemes::initTestCase() { guitest::setUpApplication(); }

void TestValueSchemes::init()
{
    m_window = std::make_unique<MainWindow>();
    // The window must really be shown and active: later checks depend on isVisible and on keyboard
    // focus.
    QVERIFY(guitest::showActive(m_window.get()));
}

void TestValueSchemes::cleanup() { m_window.reset(); }

void TestValueSchemes::choose(const QString &name)
{
    // QVERIFY2 fails the test when the name is missing, but it returns from choose only, so the
    // caller continues with whatever scheme was current.
    const int position = schemes()->findText(name);
    QVERIFY2(position >= 0, qPrintable(name));
    schemes()->setCurrentIndex(position);
}

void TestValueSchemes::select(int atomicNumber)
{
    // The element list holds elements in atomic-number order from index 0, so atomic number 26
    // selects index 25.
    guitest::control<QComboBox>(m_window.get(), QStringLiteral("cmbN"))->setCurrentIndex(atomicNumber - 1);
}

// Collects the numbers of the pctLeg_N widgets that are visible. The gradient schemes expect only
// 12, and the temperature scheme expects only 11.
QList<int> TestValueSchemes::shownLegends() const
{
    QList<int> shown;
    for (int n = 0; n < kLegendCount; ++n)
        if (guitest::control(m_window.get(), QStringLiteral("pctLeg_%1").arg(n))->isVisible())
            shown << n;
    return shown;
}

void TestValueSchemes::followTheSortedSchemes()
{
    QCOMPARE(schemes()->count(), kSchemes);
    // Index 25 is the last of the sorted schemes, so the value schemes begin right after it at 26.
    QCOMPARE(schemes()->itemText(kSortedSchemes - 1), QStringLiteral("Transférmios"));
    QStringList names;
    for (int k = 0; k < schemes()->count(); ++k)
        names << schemes()->itemText(k);
    for (int k = 0; k < int(std::size(kValueSchemes)); ++k)
        QCOMPARE(names[kSortedSchemes + k], QString::fromUtf8(kValueSchemes[k].name));
    // A set no larger than the list means no name repeats. That matters because findText in choose
    // returns only the first match.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), kSchemes); // no name twice
}

void TestValueSchemes::stepButtonsWalkOn_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    // The rows cover the seam between indexes 25 and 26 and the last index 36, where the next
    // button leaves the choice unchanged.
    QTest::newRow("from the last sorted scheme into the value schemes") << 25 << "cmdP2" << 26;
    QTest::newRow("back out of them") << 26 << "cmdA2" << 25;
    QTest::newRow("previous from the last") << kSchemes - 1 << "cmdA2" << kSchemes - 2;
    QTest::newRow("next at the last does nothing") << kSchemes - 1 << "cmdP2" << kSchemes - 1;
}

void TestValueSchemes::stepButtonsWalkOn()
{
    QFETCH(int, from);
    QFETCH(QString, button);
    QFETCH(int, expected);
    schemes()->setCurrentIndex(from);
    QTest::mouseClick(guitest::control<QAbstractButton>(m_window.get(), button), Qt::LeftButton);
    QCOMPARE(schemes()->currentIndex(), expected);
    // The title must follow the combo after each step, whether the button moved it or not.
    QCOMPARE(m_window->windowTitle(), QStringLiteral(" Zelmora - ") + schemes()->itemText(expected));
}

void TestValueSchemes::gradientCells_data()
{
    QTest::addColumn<int>("scheme");
    for (int k = 1; k < int(std::size(kValueSchemes)); ++k)
        QTest::newRow(kValueSchemes[k].name) << k;
}

// Every cell in the colour of its value on the map, the cells without one in the no-data grey,
// and the legend of the gradients shown.
void TestValueSchemes::gradientCells()
{
    QFETCH(int, scheme);
    const Property property = *kValueSchemes[scheme].property;
    choose(QString::fromUtf8(kValueSchemes[scheme].name));
    int withValue = 0;
    for (int i = 0; i < MainWindow::kCellCount; ++i) {
        const auto z = std::int16_t(i + 1);
        // An element with a value must get exactly ColorByValue for it. One with no value must get
        // the no-data grey.
        const ColorValue expected = ElementValue(property, z) ? ColorByValue(property, z) : kNoData;
        QVERIFY2(cells()->cellBackColor(i) == expected, qPrintable(QStringLiteral("element %1").arg(z)));
        // Adds 1 for each element with a value, 0 otherwise.
        withValue += ElementValue(property, z).has_value();
    }
    // More than half the cells must carry a value, so a scheme cannot pass by painting nearly
    // everything grey.
    QVERIFY(withValue > MainWindow::kCellCount / 2);
    QCOMPARE(shownLegends(), QList<int>{12});
    // Text colours stay the state ones whatever the scheme.
    QCOMPARE(cells()->cellTextColor(0), 0x000080u);
    QCOMPARE(cells()->cellTextColor(79), 0xC00000u);
}

void TestValueSchemes::gradientLegend_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("selectedText");
    // The ends as the records give them: the smallest and the largest value of any element.
    QTest::newRow("electronegativity, Fr to F") << "Eletronegatividade" << 26 << "0,7" << "3,98" << "Fe: 1,83";
    QTest::newRow("mass, H to Fl") << "Massa Atômica" << 1 << "1,00794" << "289,1873" << "H: 1,00794(7)";
    QTest::newRow("density, H (g/L) to Os") << "Densidade" << 1 << "8,99×10^-5" << "22,59" << "H: 0,0899 g/L";
    QTest::newRow("melting, He under pressure to C")
        << "Ponto de Fusão" << 2 << "-272" << "3500" << "He: -272 °C a 26 atm";
    QTest::newRow("boiling, He to Re; arsenic sublimes")
        << "Ponto de Ebulição" << 33 << "-268,93" << "5596" << "As: Sublima a 613 °C";
    QTest::newRow("conductivity, S to Ag") << "Condutividade Elétrica" << 16 << "5×10^-22" << "63"
                                           << "S: 0,5E-21 E6/ohms/m";
    QTest::newRow("atomic radius, an element without one")
        << "Raio Atômico (Contínuo)" << 118 << "0,51" << "2,72" << "Og: sem dados";
}

void TestValueSchemes::gradientLegend()
{
    QFETCH(QString, scheme);
    QFETCH(int, selected);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(QString, selectedText);
    choose(scheme);
    select(selected);
    QWidget *legend = guitest::control(m_window.get(), QStringLiteral("picGradiente"));
    QVERIFY(legend && legend->isVisible());
    // Every row's scheme is a gradient entry of kValueSchemes, so the search finds it and the
    // property holds a value.
    const std::optional<Property> property = std::find_if(std::begin(kValueSchemes), std::end(kValueSchemes),
                                                          [&](const ValueScheme &s) {
                                                              return QString::fromUtf8(s.name) == scheme;
                                                          })->property;
    const GradientScale &scale = GradientOf(*property);
    // The ends come from the gradient's own minimum and maximum through endLabel, checked against
    // the row's text.
    QCOMPARE(zelmora::endLabel(scale.minimum).plainText(), minimum);
    QCOMPARE(zelmora::endLabel(scale.maximum).plainText(), maximum);
    // What a screen reader hears of the legend names the ends and the selected value.
    const QString description = legend->accessibleDescription();
    // The description is "<scheme>. Escala ", then both ends, and finishes with the selected
    // element's text, such as "Fe: 1,83".
    QVERIFY2(description.startsWith(scheme + QStringLiteral(". Escala ")), qPrintable(description));
    QVERIFY2(description.contains(minimum) && description.contains(maximum), qPrintable(description));
    QVERIFY2(description.endsWith(selectedText), qPrintable(description));
}

// The bar as drawn: the map's lightest colour at its top, its darkest at its bottom.
void TestValueSchemes::barShowsTheMapsEnds()
{
    choose(QStringLiteral("Eletronegatividade"));
    QWidget *legend = guitest::control(m_window.get(), QStringLiteral("picGradiente"));
    // The grab is in device pixels, so positions and lengths below are scaled by the ratio.
    const QImage picture = legend->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // Accepts up to 4 of difference in each channel between a drawn pixel and a gradient colour.
    const auto near = [](const QColor &a, ColorValue b) {
        const QColor c = zelmora::toQColor(b);
        return std::abs(a.red() - c.red()) <= 4 && std::abs(a.green() - c.green()) <= 4
               && std::abs(a.blue() - c.blue()) <= 4;
    };
    // Down the middle of the bar: 16 px in, past the marker's room and the bar's edge.
    int top = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        // Reads one column 16 logical pixels in; at a ratio of 2 that is column 32.
        const QColor pixel = picture.pixelColor(qRound(16 * ratio), y);
        // top is the first row matching GradientColor(1), and bottom is the last row matching
        // GradientColor(0). With this ordering the bar runs from colour 1 at the top to colour 0
        // at the bottom.
        if (top < 0 && near(pixel, GradientColor(1)))
            top = y;
        if (near(pixel, GradientColor(0)))
            bottom = y;
    }
    QVERIFY(top >= 0 && bottom >= 0);
    // The span must exceed 90 logical pixels, which is 180 image rows at a ratio of 2.
    QVERIFY(bottom - top > 90 * ratio);
}

// The numbers between the bar's ends: round steps or powers of ten, none crowding another or an
// end, fewer on a shorter bar.
void TestValueSchemes::barNumbers_data()
{
    QTest::addColumn<Property>("property");
    QTest::addColumn<double>("length");
    QTest::addColumn<QStringList>("expected");
    // On a 100-long bar from 0,7 to 3,98, only whole steps fit, giving 2 and 3. A 200-long bar
    // fits half steps.
    QTest::newRow("electronegativity 0,7 to 3,98") << Property::Electronegativity << 100.0 << QStringList{"2", "3"};
    QTest::newRow("longer, halves") << Property::Electronegativity << 200.0
                                    << QStringList{"1,5", "2", "2,5", "3", "3,5"}; // 1 would crowd 0,7
    QTest::newRow("melting -272 to 3500 °C") << Property::MeltingPoint << 100.0 << QStringList{"1000", "2000"};
    // Density spans decades, so the labels are powers of ten rather than even steps.
    QTest::newRow("density, decades of 0,0000899 to 22,59") << Property::Density << 100.0
                                                          << QStringList{"0,01", "1"};
    QTest::newRow("conductivity, 23 decades") << Property::ElectricalConductivity << 100.0
                                            << QStringList{"10^-15", "10^-10", "10^-5"};
    // At length 30 with 13-high labels, no inner label fits between the two ends.
    QTest::newRow("too short for any") << Property::AtomicMass << 30.0 << QStringList{};
}

void TestValueSchemes::barNumbers()
{
    QFETCH(Property, property);
    QFETCH(double, length);
    QFETCH(QStringList, expected);
    // Height passed to innerLabels for each label, used in deciding how many fit the given length.
    constexpr double kLabelHeight = 13;
    QStringList shown;
    for (const zelmora::ScaleLabel &label : zelmora::innerLabels(GradientOf(property), length, kLabelHeight))
        shown << label.plainText();
    QCOMPARE(shown, expected);
}

void TestValueSchemes::toolTipsAndDescriptions_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("description");
    // The tool tip is "z - name", a newline, then the value. The description is the element's
    // state, then "property: value". A gas's density keeps its record's unit (g/L).
    QTest::newRow("iron's density") << "Densidade" << 26 << "26 - Ferro\n7,86 g/cm³" << "Sólido; Densidade: 7,86 g/cm³";
    QTest::newRow("a gas's density, in its record's unit")
        << "Densidade" << 1 << "1 - Hidrogênio\n0,0899 g/L" << "Gasoso; Densidade: 0,0899 g/L";
    QTest::newRow("no value") << "Eletronegatividade" << 2 << "2 - Hélio\nsem dados" << "Gasoso; Eletronegatividade: sem dados";
    QTest::newRow("conductivity with its unit")
        << "Condutividade Elétrica" << 26 << "26 - Ferro\n11,2 E6/ohms/m" << "Sólido; Condutividade Elétrica: 11,2 E6/ohms/m";
    QTest::newRow("state at the starting 25 °C")
        << "Estado a Qualquer Temperatura" << 80 << "80 - Mercúrio (Hydrargyrum)\nLíquido a 298,15 K (25 °C)"
        << "Líquido; Líquido a 298,15 K (25 °C)";
    QTest::newRow("state without data") << "Estado a Qualquer Temperatura" << 91 << "91 - Protactínio\nSem dados"
                                        << "Sólido; Sem dados";
    // A scheme that is not a value scheme puts nothing under the name in the tool tip, and its
    // description repeats the state.
    QTest::newRow("a class scheme adds nothing") << "Estado a 25 °C" << 26 << "26 - Ferro" << "Sólido; Sólido";
}

void TestValueSchemes::toolTipsAndDescriptions()
{
    QFETCH(QString, scheme);
    QFETCH(int, z);
    QFETCH(QString, toolTip);
    QFETCH(QString, description);
    choose(scheme);
    QCOMPARE(cells()->cellToolTip(z - 1), toolTip);
    QCOMPARE(cells()->cellDescription(z - 1), description);
    // The caption stays symbol and number.
    QVERIFY(cells()->cellText(z - 1).endsWith(QString::number(z)));
}

void TestValueSchemes::temperatureControls()
{
    QSlider *sld = slider();
    QVERIFY(sld);
    // The slider stays hidden until the temperature scheme is chosen.
    QVERIFY(!sld->isVisible()); // only with its scheme
    choose(QString::fromUtf8(kValueSchemes[0].name));
    QCOMPARE(shownLegends(), QList<int>{11});
    QVERIFY(sld->isVisible());
    QCOMPARE(sld->minimum(), 0);
    QCOMPARE(sld->maximum(), 6000);
    // The slider holds whole kelvins, so 298.15 K shows as 298 while the boxes keep the
    // hundredths.
    QCOMPARE(sld->value(), 298); // it opens at 25 °C
    QCOMPARE(box("txtKelvin")->value(), 298.15);
    QCOMPARE(box("txtCelsius")->value(), 25.0);
    QCOMPARE(box("txtKelvin")->text(), QStringLiteral("298,15 K"));
    for (QWidget *control : {static_cast<QWidget *>(sld), static_cast<QWidget *>(box("txtKelvin")),
                             static_cast<QWidget *>(box("txtCelsius"))})
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));

    // The three follow each other.
    sld->setValue(1000);
    QCOMPARE(box("txtKelvin")->value(), 1000.0);
    // 1000 K less 273.15 is 726.85 °C.
    QCOMPARE(box("txtCelsius")->value(), 726.85);
    // -273.15 °C is 0 K, which brings both the slider and the Kelvin box to 0.
    box("txtCelsius")->setValue(-273.15);
    QCOMPARE(sld->value(), 0);
    QCOMPARE(box("txtKelvin")->value(), 0.0);
    // 5999.5 K puts the integer slider at 6000, while the Celsius box follows 5999.5: 5999.5 -
    // 273.15 = 5726.35.
    box("txtKelvin")->setValue(5999.5);
    QCOMPARE(sld->value(), 6000);
    QCOMPARE(box("txtCelsius")->value(), 5726.35);

    // The selected element's state and its two points below them.
    select(26);
    sld->setValue(2000);
    // 2000 K lies between Fe's melting point (1808.15 K) and its boiling point (3023.15 K), so Fe
    // is shown as liquid.
    QCOMPARE(guitest::textOf(m_window.get(), QStringLiteral("lblEstadoElemento")),
             QStringLiteral("Fe: Líquido\nFusão: 1535 °C\nEbulição: 2750 °C"));
}

void TestValueSchemes::statesAtTemperatures_data()
{
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("z");
    QTest::addColumn<uint>("color");
    // At exactly the melting point Fe stays solid, and at exactly the boiling point it stays
    // liquid. One hundredth past either point, 1808.16 K (1535.01 °C) or 2750.01 °C, changes the
    // state.
    QTest::newRow("Fe exactly at its melting point") << "txtCelsius" << "1535" << 26 << uint(kSolid);
    QTest::newRow("Fe a hundredth above") << "txtKelvin" << "1808,16" << 26 << uint(kLiquid);
    QTest::newRow("Fe at its boiling point") << "txtCelsius" << "2750" << 26 << uint(kLiquid);
    QTest::newRow("Fe above it") << "txtCelsius" << "2750,01" << 26 << uint(kGas);
    QTest::newRow("Ra at 700 °C, its melting point") << "txtCelsius" << "700" << 88 << uint(kSolid);
    QTest::newRow("Hg at 0 °C") << "txtCelsius" << "0" << 80 << uint(kLiquid);
    QTest::newRow("He at absolute zero") << "txtKelvin" << "0" << 2 << uint(kLiquid);
    QTest::newRow("As past its sublimation") << "txtCelsius" << "614" << 33 << uint(kGas);
    // Pa lacks a boiling point, so its cell takes the no-data grey.
    QTest::newRow("Pa without a boiling point") << "txtKelvin" << "300" << 91 << uint(kNoData);
    // Typed values are clamped to the range: 99999 K becomes 6000 K. Below absolute zero, -500 °C
    // becomes 0 K, where H is solid.
    QTest::newRow("typing past the top gives 6000 K") << "txtKelvin" << "99999" << 75 << uint(kGas);
    QTest::newRow("below absolute zero gives 0 K") << "txtCelsius" << "-500" << 1 << uint(kSolid);
}

// Typed as a user types, Enter to apply.
void TestValueSchemes::statesAtTemperatures()
{
    QFETCH(QString, typedInto);
    QFETCH(QString, typed);
    QFETCH(int, z);
    QFETCH(uint, color);
    choose(QString::fromUtf8(kValueSchemes[0].name));
    QDoubleSpinBox *target = guitest::control<QDoubleSpinBox>(m_window.get(), typedInto);
    target->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the box's current text so that the typed text replaces it rather than adding
    // to it.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, typed);
    // Return applies the typed value.
    QTest::keyClick(target, Qt::Key_Return);
    // Compared as QColor so that a failure prints readable colours.
    QCOMPARE(zelmora::toQColor(cells()->cellBackColor(z - 1)), zelmora::toQColor(color));
}

void TestValueSchemes::sliderAgreesWithTheStateSchemes_data()
{
    QTest::addColumn<int>("kelvin");
    QTest::addColumn<QString>("stateScheme");
    // The slider's 298 K and 973 K are compared with the fixed schemes at 25 °C (298.15 K) and 700
    // °C (973.15 K), each 0.15 K apart.
    QTest::newRow("298 K") << 298 << "Estado a 25 °C";
    QTest::newRow("973 K") << 973 << "Estado a 700 °C";
}

// Every element whose record gives both points is painted alike by the slider and by the fixed
// state scheme.
void TestValueSchemes::sliderAgreesWithTheStateSchemes()
{
    QFETCH(int, kelvin);
    QFETCH(QString, stateScheme);
    choose(stateScheme);
    QList<ColorValue> fixed;
    for (int i = 0; i < MainWindow::kCellCount; ++i)
        fixed << cells()->cellBackColor(i);
    choose(QString::fromUtf8(kValueSchemes[0].name));
    slider()->setValue(kelvin);
    int compared = 0;
    for (int i = 0; i < MainWindow::kCellCount; ++i) {
        const auto z = std::int16_t(i + 1);
        // Elements lacking either point are skipped.
        if (!ElementValue(Property::MeltingPoint, z) || !ElementValue(Property::BoilingPoint, z))
            continue;
        QVERIFY2(cells()->cellBackColor(i) == fixed[i], qPrintable(QStringLiteral("element %1").arg(z)));
        ++compared;
    }
    // Exactly 93 elements must have both points, so a change in the records shows up here too.
    QCOMPARE(compared, 93);
}

// Moving the slider changes only the temperature scheme's cells; under another scheme it
// leaves the cells alone.
void TestValueSchemes::slidingRepaintsOnlyWhatChanged()
{
    choose(QStringLiteral("Eletronegatividade"));
    QList<ColorValue> before;
    for (int i = 0; i < MainWindow::kCellCount; ++i)
        before << cells()->cellBackColor(i);
    // At 5000 K under the electronegativity scheme, every cell must keep its colour.
    slider()->setValue(5000);
    for (int i = 0; i < MainWindow::kCellCount; ++i)
        QCOMPARE(cells()->cellBackColor(i), before[i]);
    // Coming back to the temperature scheme paints it at the temperature set meanwhile.
    choose(QString::fromUtf8(kValueSchemes[0].name));
    // Index 25 is Fe. 5000 K is above its boiling point of 3023.15 K, so coming back to the
    // temperature scheme shows it as gas.
    QCOMPARE(cells()->cellBackColor(25), kGas); // iron boils at 3023.15 K
}

void TestValueSchemes::keyboard()
{
    choose(QString::fromUtf8(kValueSchemes[0].name));
    QSlider *sld = slider();
    // Tab comes round to the slider and the two boxes, in that order.
    QList<QWidget *> reached;
    QWidget *start = QApplication::focusWidget();
    // Presses Tab at most 80 times, stopping once all three controls are reached or focus comes
    // back to where it began.
    for (int press = 0; press < 80 && reached.size() < 3; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        if (now == sld || now == box("txtKelvin") || now == box("txtCelsius"))
            if (!reached.contains(now))
                reached << now;
        if (now == start)
            break;
    }
    // The order of first arrival must be slider, Kelvin box, Celsius box.
    QCOMPARE(reached, (QList<QWidget *>{sld, box("txtKelvin"), box("txtCelsius")}));

    // Arrows move by a kelvin, Page Up by a hundred; each step repaints at once.
    sld->setFocus(Qt::TabFocusReason);
    // 1808 K is just below Fe's 1808.15 K melting point, so Fe is solid. One Right press gives
    // 1809 K, which is liquid.
    sld->setValue(1808);
    QCOMPARE(cells()->cellBackColor(25), kSolid);
    QTest::keyClick(sld, Qt::Key_Right);
    QCOMPARE(sld->value(), 1809);
    QCOMPARE(cells()->cellBackColor(25), kLiquid);
    QTest::keyClick(sld, Qt::Key_PageUp);
    // Page Up adds 100 kelvins: 1809 becomes 1909.
    QCOMPARE(sld->value(), 1909);
    QTest::keyClick(sld, Qt::Key_End);
    // End moves the slider to its 6000 maximum, and the Kelvin box follows.
    QCOMPARE(box("txtKelvin")->value(), 6000.0);
    QCOMPARE(cells()->cellBackColor(25), kGas);

    // The access key reaches the slider from anywhere in the window.
    box("txtCelsius")->setFocus(Qt::TabFocusReason);
    // Alt+P must move focus to the slider even from the Celsius box.
    QTest::keyClick(m_window.get(), Qt::Key_P, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), sld);

    // Hidden with another scheme's legend: Tab passes it by.
    choose(QStringLiteral("Eletronegatividade"));
    // With the slider hidden, none of 80 Tab presses may land on it.
    for (int press = 0; press < 80; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != sld);
    }
}

QTEST_MAIN(TestValueSchemes)

#include "tst_valueschemes.moc"
