// The numbers read from the records, the scales and colours of the value gradients, and the
// state of matter at any temperature.

#include "elementdata/ElementData.h"
#include "elementdata/ElementValues.h"
#include "elementdata/PhysicalState.h"
#include "elementdata/ValueGradients.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

using namespace ElementData;

Q_DECLARE_METATYPE(ElementData::Property)
Q_DECLARE_METATYPE(ElementData::PhysicalState)

namespace {

constexpr Property kProperties[] = {
    Property::AtomicMass,     Property::MeltingPoint, Property::BoilingPoint,      Property::Density,
    Property::CovalentRadius, Property::AtomicRadius, Property::AtomicVolume,      Property::Electronegativity,
    Property::IonizationEnergy, Property::ElectricalConductivity,
};

QString recordText(std::int16_t z, Slot slot) { return QString::fromStdString((*GetElementRecord(z))[slot]); }

bool near(double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b)); }

// The value at `fraction` of the scale, worked out here on its own: GradientFraction's inverse.
double GradientValueAt(const GradientScale &scale, double fraction)
{
    if (scale.scale != Scale::Logarithmic)
        return scale.minimum + fraction * (scale.maximum - scale.minimum);
    return std::pow(10.0, std::log10(scale.minimum) + fraction * (std::log10(scale.maximum) - std::log10(scale.minimum)));
}

// WCAG's relative luminance and contrast ratio.
double luminance(ColorValue bgr)
{
    const auto channel = [](unsigned c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(bgr & 0xFF) + 0.7152 * channel((bgr >> 8) & 0xFF) + 0.0722 * channel(bgr >> 16);
}
double contrast(ColorValue a, ColorValue b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
double lightness(ColorValue bgr) // CIE L*
{
    const double y = luminance(bgr);
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

} // namespace

class TestElementValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyRecordReadsAsItsTextSays();
    void oddForms_data();
    void oddForms();
    void outsideTheTable();

    void scaleEnds_data();
    void scaleEnds();
    void logarithmicScale();
    void colourMap();

    void stateAt_data();
    void stateAt();
    void agreesWithTheStateSchemes_data();
    void agreesWithTheStateSchemes();
};

// Every numeric slot of every record is either the no-data text or read, and what was read is
// what the text says, found again here by a pattern of its own.
void TestElementValues::everyRecordReadsAsItsTextSays()
{
    static const QRegularExpression number(
        QStringLiteral(R"(^(Sublima a )?(\[)?(-?\d+(?:\.\d+)?(?:E[-+]\d+)?)(?:\((\d+)\))?\]?(\*)?)"));
    static const QRegularExpression tolerance(QStringLiteral(" ± (\\d+) °C"));
    static const QRegularExpression pressure(QStringLiteral(" a (\\d+) atm$"));
    int read = 0;
    for (std::int16_t z = 1; z <= kElementCount; ++z) {
        for (Property property : kProperties) {
            const QString text = recordText(z, SlotOf(property));
            const std::optional<Reading> &reading = ElementValue(property, z);
            const QByteArray where = QStringLiteral("element %1, \"%2\"").arg(z).arg(text).toUtf8();
            if (text.startsWith(QLatin1String("---"))) {
                QVERIFY2(!reading, where);
                continue;
            }
            QVERIFY2(reading, where);
            const QRegularExpressionMatch m = number.match(text);
            QVERIFY2(m.hasMatch(), where);
            const double unit = text.endsWith(QLatin1String(" g/L")) ? 0.001 : 1;
            QVERIFY2(near(reading->value, m.captured(3).toDouble() * unit), where);
            QCOMPARE(reading->convertedUnit, unit != 1);
            QCOMPARE(reading->sublimes, m.hasCaptured(1));
            QCOMPARE(reading->variesInSamples, m.hasCaptured(2));
            QCOMPARE(reading->longestLivedIsotope, m.hasCaptured(5));
            const QRegularExpressionMatch tol = tolerance.match(text);
            if (tol.hasMatch())
                QCOMPARE(reading->uncertainty, tol.captured(1).toDouble());
            else if (!m.hasCaptured(4))
                QCOMPARE(reading->uncertainty, 0.0);
            const QRegularExpressionMatch atm = pressure.match(text);
            QCOMPARE(reading->pressureAtm, atm.hasMatch() ? atm.captured(1).toDouble() : 1.0);
            ++read;
        }
    }
    // The no-data counts of the records: 3, 21, 25, 24, 31, 24, 23, 23, 17 and 37 of 118.
    QCOMPARE(read, 1180 - (3 + 21 + 25 + 24 + 31 + 24 + 23 + 23 + 17 + 37));
}

void TestElementValues::oddForms_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("uncertainty");

    const auto row = [](const char *tag, Slot slot, const char *text, double value, double uncertainty = 0) {
        QTest::newRow(tag) << int(slot) << QString::fromUtf8(text) << true << value << uncertainty;
    };
    const auto none = [](const char *tag, Slot slot, const char *text) {
        QTest::newRow(tag) << int(slot) << QString::fromUtf8(text) << false << 0.0 << 0.0;
    };
    row("mass with its last digits' uncertainty", AtomicMass, "1.00794(7)", 1.00794, 0.00007);
    row("mass of the longest-lived isotope", AtomicMass, "98.9063*", 98.9063);
    row("both", AtomicMass, "238.02891(3)*", 238.02891, 0.00003);
    row("lithium's mass in brackets", AtomicMass, "[6.941(2)]", 6.941, 0.002);
    none("an open bracket", AtomicMass, "[6.941(2)");
    none("a bracket that was never opened", AtomicMass, "6.941(2)]");
    row("melting point", MeltingPoint, "-259.14 °C", -259.14);
    row("with a tolerance", MeltingPoint, "1890 ± 10 °C", 1890, 10);
    row("under pressure", MeltingPoint, "-272 °C a 26 atm", -272);
    row("sublimation as the boiling point", BoilingPoint, "Sublima a 613 °C", 613);
    none("sublimation is no melting point", MeltingPoint, "Sublima a 613 °C");
    none("a temperature without its unit", MeltingPoint, "1535");
    none("in kelvin", MeltingPoint, "1808 K");
    row("a gas's density in g/L", Density, "0.0899 g/L", 0.0000899);
    row("a solid's in g/cm³", Density, "7.86 g/cm³", 7.86);
    none("an unknown unit", Density, "7.86 kg/m³");
    row("radius", AtomicRadius, "0.79 Å", 0.79);
    row("volume without decimals", AtomicVolume, "5 cm³/mol", 5);
    row("electronegativity", Electronegativity, "2.20", 2.2);
    row("ionisation energy", IonizationEnergy, "13.598 eV", 13.598);
    none("ionisation energy's no-data text", IonizationEnergy, "--- ");
    row("conductivity", ElectricalConductivity, "11.2", 11.2);
    row("conductivity with an exponent", ElectricalConductivity, "0.05E-10", 0.05e-10);
    row("an exponent with its plus", ElectricalConductivity, "0.05E+10", 0.05e10);
    none("an exponent only conductivity takes", Electronegativity, "0.05E-10");
    none("no-data text", Density, "---");
    none("empty", Density, "");
    none("a point without digits", Electronegativity, ".5");
    none("a point too many", Electronegativity, "1.2.3");
    none("trailing text", MeltingPoint, "1535 °C (?)");
    none("a slot of text", Name, "Ferro");
    none("the ionic radii, more than one number", IonicRadius, "0.76E+2 / 0.64E+3");
}

void TestElementValues::oddForms()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(double, value);
    QFETCH(double, uncertainty);
    const std::optional<Reading> reading = ReadRecordValue(Slot(slot), text.toStdString());
    QCOMPARE(bool(reading), read);
    if (!reading)
        return;
    QVERIFY2(near(reading->value, value), qPrintable(QString::number(reading->value, 'g', 17)));
    QVERIFY2(near(reading->uncertainty, uncertainty), qPrintable(QString::number(reading->uncertainty, 'g', 17)));
}

void TestElementValues::outsideTheTable()
{
    for (std::int16_t z : {std::int16_t(0), std::int16_t(-1), std::int16_t(119)}) {
        QVERIFY(!ElementValue(Property::Density, z));
        QCOMPARE(ColorByValue(Property::Density, z), NotInClassColor);
        QCOMPARE(StateAt(z, 300), PhysicalState::NoData);
    }
    // Helium's melting point is read, with its pressure: it is not its melting point at 1 atm.
    QCOMPARE(ElementValue(Property::MeltingPoint, 2)->pressureAtm, 26.0);
    QVERIFY(ElementValue(Property::BoilingPoint, 33)->sublimes);
}

// The legend's ends against the records, written out here from the record texts.
void TestElementValues::scaleEnds_data()
{
    QTest::addColumn<Property>("property");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("highest");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QString>("unit");

    QTest::newRow("mass: H 1.00794(7), Fl 289.1873*")
        << Property::AtomicMass << 1.00794 << 1 << 289.1873 << 114 << false << "u";
    QTest::newRow("melting: He -272 °C a 26 atm, C 3500 °C")
        << Property::MeltingPoint << -272.0 << 2 << 3500.0 << 6 << false << "°C";
    QTest::newRow("boiling: He -268.93 °C, Re 5596 °C")
        << Property::BoilingPoint << -268.93 << 2 << 5596.0 << 75 << false << "°C";
    QTest::newRow("density: H 0.0899 g/L, Os 22.59 g/cm³")
        << Property::Density << 0.0000899 << 1 << 22.59 << 76 << true << "g/cm³";
    QTest::newRow("covalent radius: H 0.32 Å, Cs 2.35 Å")
        << Property::CovalentRadius << 0.32 << 1 << 2.35 << 55 << false << "Å";
    QTest::newRow("atomic radius: Ne 0.51 Å, Cs 2.72 Å")
        << Property::AtomicRadius << 0.51 << 10 << 2.72 << 55 << false << "Å";
    QTest::newRow("atomic volume: B 4.6, Cs 70.0 cm³/mol")
        << Property::AtomicVolume << 4.6 << 5 << 70.0 << 55 << false << "cm³/mol";
    QTest::newRow("electronegativity: Fr 0.7, F 3.98")
        << Property::Electronegativity << 0.7 << 87 << 3.98 << 9 << false << "";
    QTest::newRow("ionisation: Cs 3.894 eV, He 24.587 eV")
        << Property::IonizationEnergy << 3.894 << 55 << 24.587 << 2 << false << "eV";
    QTest::newRow("conductivity: S 0.5E-21, Ag 63.0")
        << Property::ElectricalConductivity << 0.5e-21 << 16 << 63.0 << 47 << true << "10⁶/(Ω·m)";
}

void TestElementValues::scaleEnds()
{
    QFETCH(Property, property);
    QFETCH(double, minimum);
    QFETCH(int, lowest);
    QFETCH(double, maximum);
    QFETCH(int, highest);
    QFETCH(bool, logarithmic);
    QFETCH(QString, unit);
    const GradientScale &scale = GradientOf(property);
    QVERIFY(near(scale.minimum, minimum));
    QVERIFY(near(scale.maximum, maximum));
    QCOMPARE(scale.scale == Scale::Logarithmic, logarithmic);
    QCOMPARE(QString::fromUtf8(scale.unit.data(), qsizetype(scale.unit.size())), unit);
    // The ends of the scale are the ends of the colour map.
    QCOMPARE(ColorByValue(property, std::int16_t(lowest)), GradientColor(0));
    QCOMPARE(ColorByValue(property, std::int16_t(highest)), GradientColor(1));
    QCOMPARE(GradientFraction(scale, minimum - std::abs(minimum) - 1), 0.0);
    QCOMPARE(GradientFraction(scale, maximum * 2 + 1), 1.0);
    QVERIFY(near(GradientValueAt(scale, 0.5), GradientValueAt(scale, GradientFraction(scale, GradientValueAt(scale, 0.5)))));
    // Elements without a value keep the no-data grey: the last superheavy ones have none.
    QCOMPARE(ColorByValue(property, 118), NotInClassColor);
}

void TestElementValues::logarithmicScale()
{
    const GradientScale &density = GradientOf(Property::Density);
    // 1 g/cm³ lies where its logarithm does between those of 0.0000899 and 22.59.
    const double expected = (0 - std::log10(0.0000899)) / (std::log10(22.59) - std::log10(0.0000899));
    QVERIFY(near(GradientFraction(density, 1.0), expected));
    QVERIFY(near(GradientValueAt(density, expected), 1.0));
    // Hydrogen (a gas, in g/L) and lithium (0.534 g/cm³) compared in one unit: lithium is
    // denser, though its number is the larger one only after the gas's is converted.
    QVERIFY(GradientFraction(density, ElementValue(Property::Density, 3)->value)
            > GradientFraction(density, ElementValue(Property::Density, 1)->value));
    QCOMPARE(GradientFraction(density, 0), 0.0);
    QCOMPARE(GradientFraction(density, -5), 0.0);
    QCOMPARE(GradientFraction(density, std::nan("")), 0.0);
}

void TestElementValues::colourMap()
{
    // The map's two ends: viridis at 0.65 and at 1.
    QCOMPARE(GradientColor(0), ColorValue(0x7CB42F));
    QCOMPARE(GradientColor(1), ColorValue(0x25E7FD));
    QCOMPARE(GradientColor(-1), GradientColor(0));
    QCOMPARE(GradientColor(7), GradientColor(1));
    QCOMPARE(GradientColor(std::nan("")), GradientColor(0));

    // Lightness rises evenly along the map (a mistyped sample would break the step), and every
    // state text colour of the cells reads on every colour of it at least as well as the dark
    // grey of the cells without data does on the table's own "Sólido" pink (3.9:1).
    double previous = lightness(GradientColor(0));
    for (int step = 1; step <= 70; ++step) {
        const double l = lightness(GradientColor(step / 70.0));
        QVERIFY2(l > previous && l - previous < 1.0, qPrintable(QString::number(step)));
        previous = l;
    }
    for (int step = 0; step <= 70; ++step)
        for (ColorValue text : {0x000000u, 0x000080u, 0xC00000u, 0x404040u})
            QVERIFY2(contrast(GradientColor(step / 70.0), text) >= 3.9,
                     qPrintable(QStringLiteral("step %1, text %2").arg(step).arg(text, 6, 16)));
    // The no-data grey is none of the map's colours.
    for (int step = 0; step <= 70; ++step)
        QVERIFY(GradientColor(step / 70.0) != NotInClassColor);
}

void TestElementValues::stateAt_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<PhysicalState>("state");
    const auto row = [](const char *tag, int z, double kelvin, PhysicalState state) {
        QTest::newRow(tag) << z << kelvin << state;
    };
    using S = PhysicalState;
    // Iron: melts at 1535 °C (1808.15 K), boils at 2750 °C (3023.15 K).
    row("Fe at 0 K", 26, 0, S::Solid);
    row("Fe exactly at its melting point", 26, 1808.15, S::Solid);
    row("Fe just above it", 26, 1808.16, S::Liquid);
    row("Fe exactly at its boiling point", 26, 3023.15, S::Liquid);
    row("Fe just above it, boiling", 26, 3023.16, S::Gas);
    row("Fe at 6000 K", 26, 6000, S::Gas);
    // Hydrogen: -259.14 °C (14.01 K) and -252.87 °C (20.28 K).
    row("H solid", 1, 14.01, S::Solid);
    row("H liquid", 1, 14.02, S::Liquid);
    row("H gas", 1, 20.29, S::Gas);
    // Helium melts only under 26 atm: at 1 atm liquid down to 0 K, gas above -268.93 °C.
    row("He at 0 K", 2, 0, S::Liquid);
    row("He at its boiling point", 2, 4.22, S::Liquid);
    row("He above it", 2, 4.23, S::Gas);
    // Arsenic sublimes at 613 °C (886.15 K): never liquid at 1 atm.
    row("As at its sublimation point", 33, 886.15, S::Solid);
    row("As above it", 33, 886.16, S::Gas);
    row("As where its melting point under 28 atm lies", 33, 1090.15, S::Gas);
    // Mercury and gallium around room temperature.
    row("Hg at 25 °C", 80, 298.15, S::Liquid);
    row("Ga at its melting point, 29.76 °C", 31, 302.91, S::Solid);
    row("Ga a hundredth above", 31, 302.92, S::Liquid);
    // Radium melts at 700 °C: solid at 973.15 K, as the 700 °C table has it.
    row("Ra at 700 °C", 88, 973.15, S::Solid);
    // Missing data: protactinium has no boiling point, astatine neither point.
    row("Pa without a boiling point", 91, 298.15, S::NoData);
    row("At without either", 85, 298.15, S::NoData);
    row("Og", 118, 100, S::NoData);
    row("not a temperature", 26, std::nan(""), S::NoData);
    row("an infinite one", 26, HUGE_VAL, S::NoData);
    row("a finite one past any count", 26, 1e300, S::Gas);
    row("below absolute zero: solid, as at 0 K", 26, -1e300, S::Solid);
}

void TestElementValues::stateAt()
{
    QFETCH(int, z);
    QFETCH(double, kelvin);
    QFETCH(PhysicalState, state);
    QCOMPARE(StateAt(std::int16_t(z), kelvin), state);
    const ColorValue colors[] = {0x8A68FF, 0xEAA76A, 0x00D189, 0xD1C9B8}; // Sólido, Líquido, Gasoso, Sem dados
    QCOMPARE(ColorStateAtTemperature(std::int16_t(z), kelvin), colors[int(state)]);
}

void TestElementValues::agreesWithTheStateSchemes_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<bool>("at25C");
    QTest::newRow("298 K and Estado a 25 °C") << 298.0 << true;
    QTest::newRow("298.15 K and Estado a 25 °C") << 298.15 << true;
    QTest::newRow("973 K and Estado a 700 °C") << 973.0 << false;
    QTest::newRow("973.15 K and Estado a 700 °C") << 973.15 << false;
}

// Every element whose record gives both points is in the same class at 298 K as in the 25 °C
// scheme, and at 973 K as in the 700 °C one.
void TestElementValues::agreesWithTheStateSchemes()
{
    QFETCH(double, kelvin);
    QFETCH(bool, at25C);
    int compared = 0;
    for (std::int16_t z = 1; z <= kElementCount; ++z) {
        if (!ElementValue(Property::MeltingPoint, z) || !ElementValue(Property::BoilingPoint, z))
            continue;
        const ColorValue scheme = at25C ? ColorStateAt25C(z) : ColorStateAt700C(z);
        QVERIFY2(ColorStateAtTemperature(z, kelvin) == scheme, qPrintable(QStringLiteral("element %1").arg(z)));
        ++compared;
    }
    QCOMPARE(compared, 93);
}

QTEST_APPLESS_MAIN(TestElementValues)

#include "tst_elementvalues.moc"
