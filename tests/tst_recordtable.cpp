// Rules that every row of the element table keeps: the text grammar of each slot, the exact
// shape counts, electron bookkeeping, CAS numbers, the character set, density units, and
// agreement with the Blue Obelisk reference data where that package is installed.

#include "elementdata/ElementData.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <map>
#include <optional>

using namespace ElementData;

namespace {

// Expected text of the Name slot for each element, indexed by Z - 1. slotGrammar compares each
// Name cell with its entry exactly, and where() prints the entry in failure messages; more
// initializers than kElementCount would not compile.
const char *const kNames[kElementCount] = {
    "Hidrogênio", "Hélio", "Lítio", "Berílio", "Boro", "Carbono", "Nitrogênio", "Oxigênio", "Flúor", "Neônio",
    "Sódio (Natrium)", "Magnésio", "Alumínio", "Silício", "Fósforo (Phosphorus)", "Enxofre (Sulfur)", "Cloro",
    "Argônio", "Potássio (Kalium)", "Cálcio",
    "Escândio (Scandium)", "Titânio", "Vanádio", "Crômio", "Manganês", "Ferro", "Cobalto", "Níquel",
    "Cobre (Cuprum)", "Zinco",
    "Gálio", "Germânio", "Arsênio", "Selênio", "Bromo", "Criptônio (Krypton)", "Rubídio",
    "Estrôncio (Strontium)", "Ítrio (Yttrium)", "Zircônio",
    "Nióbio", "Molibdênio", "Tecnécio", "Rutênio", "Ródio (Rhodium)", "Paládio", "Prata (Argentum)", "Cádmio",
    "Índio", "Estanho (Stannum)",
    "Antimônio (Stibium)", "Telúrio", "Iodo", "Xenônio", "Césio", "Bário", "Lantânio", "Cério", "Praseodímio",
    "Neodímio",
    "Promécio", "Samário", "Európio", "Gadolínio", "Térbio", "Disprósio (Dysprosium)", "Hólmio", "Érbio",
    "Túlio (Thulium)", "Itérbio (Ytterbium)",
    "Lutécio", "Háfnio", "Tântalo", "Tungstênio (Wolframium)", "Rênio", "Ósmio", "Irídio", "Platina",
    "Ouro (Aurum)", "Mercúrio (Hydrargyrum)",
    "Tálio", "Chumbo (Plumbum)", "Bismuto", "Polônio", "Astato", "Radônio", "Frâncio", "Rádio", "Actínio",
    "Tório (Thorium)",
    "Protactínio", "Urânio", "Netúnio (Neptunium)", "Plutônio", "Amerício", "Cúrio (Curium)",
    "Berquélio (Berkelium)", "Califórnio", "Einstênio", "Férmio",
    "Mendelévio", "Nobélio", "Laurêncio", "Rutherfórdio", "Dúbnio", "Seabórgio", "Bóhrio", "Hássio",
    "Meitnério", "Darmstádio",
    "Roentgênio", "Copernício", "Nihônio", "Fleróvio", "Moscóvio", "Livermório", "Tenessino", "Oganessônio",
};

// Indexed by the Slot enumeration's integer value, so the order here must follow that enumeration.
// It supplies the data-row tags and the slot names in messages.
const char *const kSlotNames[SlotCount] = {
    "Name", "AtomicNumber", "AtomicMass", "Shells", "Configuration", "OuterOrbital", "MeltingPoint",
    "BoilingPoint", "Density", "CovalentRadius", "IonicRadius", "AtomicRadius", "AtomicVolume",
    "Electronegativity", "IonizationEnergy", "ElectricalConductivity", "NameOrigin", "Discovery",
    "EnglishName", "CasNumber", "SpanishName",
};

// Read only by referenceValues; when this file cannot be opened, that test is skipped rather than
// failed.
const QString kBodrElements = QStringLiteral("/usr/share/bodr/elements.xml");

// Tolerances against the reference data: wide enough for handbook-to-handbook variation, narrow
// enough that a wrong row, a wrong unit or a misplaced digit stands out.
// IUPAC revisions since 2005 moved standard atomic weights by at most 0.03 u.
constexpr double kStandardMassTolerance = 0.05;
// Sources pick different longest-lived isotopes, up to two mass numbers apart.
constexpr double kIsotopeMassTolerance = 3.0;
// Handbooks differ by up to ~100 °C for reactive and refractory metals; a kelvin value is 273 off.
constexpr double kTemperatureTolerance = 120.0;
// Pauling values vary by a few hundredths between compilations.
constexpr double kElectronegativityTolerance = 0.15;
// Older and newer spectroscopic first ionisation energies differ by a few hundredths of a volt.
constexpr double kIonizationTolerance = 0.15;
// bodr's newer covalent radii run up to ~20 % above the older handbook set (transition metals);
// picometres or a shifted digit are off by far more.
constexpr double kCovalentRadiusRelativeTolerance = 0.30;

// Density sanity ranges. Gases in g/L at 0 °C: hydrogen 0.0899 .. radon 9.73 (in g/cm³ they
// would be ~1000x smaller). Solids and liquids in g/cm³: lithium 0.534 .. osmium 22.6 (in g/L or
// kg/m³ they would be ~1000x larger).
constexpr double kGasDensityMin = 0.05;
constexpr double kGasDensityMax = 10.0;
constexpr double kCondensedDensityMin = 0.4;
constexpr double kCondensedDensityMax = 25.0;
// Number of elements that GetStateAtCNTP reports as "Gasoso". densityUnits compares its own count
// with this, so a change in that state list fails the test even when every density looks right.
constexpr int kGasCount = 11;

// Builds the whole table on first call through a function-local static, which C++ initializes once
// and thread-safely. Every later call returns the same list, where row z - 1 holds element z's
// slot texts converted from std::string.
const QList<QStringList> &table()
{
    static const QList<QStringList> rows = [] {
        QList<QStringList> all;
        for (std::int16_t z = 1; z <= kElementCount; ++z) {
            const std::optional<ElementRecord> record = GetElementRecord(z);
            QStringList row;
            // value() throws std::bad_optional_access if GetElementRecord returns no record for
            // some Z in 1..kElementCount, so a gap aborts the run instead of producing a short
            // row.
            for (const std::string &text : record.value())
                row << QString::fromStdString(text);
            all << row;
        }
        return all;
    }();
    return rows;
}

// z is 1-based and slot is the enumeration value, so cell(6, CasNumber) reads
// table()[5][CasNumber]; QList::at asserts on an out-of-range index in debug builds.
const QString &cell(int z, int slot)
{
    return table().at(z - 1).at(slot);
}

// Message prefix such as "Z=3 (Lítio) slot <n> AtomicMass", where <n> is the slot's integer value,
// so each failure names the element and the column.
QString where(int z, int slot)
{
    return QStringLiteral("Z=%1 (%2) slot %3 %4")
        .arg(z)
        .arg(QString::fromUtf8(kNames[z - 1]))
        .arg(slot)
        .arg(QLatin1String(kSlotNames[slot]));
}

// The table writes missing data in two ways; the trailing-blank form "--- " is the one the
// IonizationEnergy grammar and shapeCounts expect.
bool isNoData(const QString &text)
{
    return text == u"---" || text == u"--- ";
}

// Returns the first decimal in the text, with an optional leading minus, and ignores units and
// anything after it. For example, "-38.83 °C" gives -38.83, and both "6.941(2)" and "[6.941(2)]"
// give 6.941. An exponent form such as "5.96E+07" would give only 5.96, and text without digits
// gives nullopt.
std::optional<double> firstNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(-?\d+(?:\.\d+)?)"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured().toDouble();
}

// Inclusive range: span(104, 118) holds 15 numbers, and first > last gives an empty list.
QList<int> span(int first, int last)
{
    QList<int> numbers;
    for (int z = first; z <= last; ++z)
        numbers << z;
    return numbers;
}

QString zList(const QList<int> &numbers)
{
    QStringList parts;
    for (int z : numbers)
        parts << QString::number(z);
    return parts.join(QLatin1Char(' '));
}

// Each test gathers all its offending cells and reports them here in one check, so a run lists
// every bad cell instead of stopping at the first. QVERIFY2 returns only from this helper, which
// is why callers make it their last step.
void reportFailures(const QStringList &failures)
{
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// Electrons per shell of the noble-gas cores.
const std::map<QString, QList<int>> kCores = {
    {QStringLiteral("He"), {2}},
    {QStringLiteral("Ne"), {2, 8}},
    {QStringLiteral("Ar"), {2, 8, 8}},
    {QStringLiteral("Kr"), {2, 8, 18, 8}},
    {QStringLiteral("Xe"), {2, 8, 18, 18, 8}},
    {QStringLiteral("Rn"), {2, 8, 18, 32, 18, 8}},
};

using ReferenceAtom = QHash<QString, double>;

// bodr's scalar values by atomic number and key ("mass", "meltingpoint", ...).
std::map<int, ReferenceAtom> readReferenceData(QFile &file, QString &error)
{
    // Result keyed by atomic number; each entry maps a dictRef key to its numeric value.
    std::map<int, ReferenceAtom> atoms;
    QXmlStreamReader xml(&file);
    // Reused for every atom element and cleared at each start, so scalars from one atom never
    // carry over into the next.
    ReferenceAtom atom;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"atom") {
            atom.clear();
        } else if (xml.isStartElement() && xml.name() == u"scalar") {
            // A dictRef such as "bo:mass" becomes "mass", the part after the first colon; a
            // dictRef without a colon gives an empty key.
            const QString key = xml.attributes().value(QStringLiteral("dictRef")).toString().section(QLatin1Char(':'), 1);
            bool ok = false;
            // readElementText advances the reader past the scalar's end tag. Text that does not
            // parse as a double is dropped, so only numeric scalars are stored.
            const double value = xml.readElementText().trimmed().toDouble(&ok);
            if (ok)
                atom.insert(key, value);
        } else if (xml.isEndElement() && xml.name() == u"atom" && atom.contains(QStringLiteral("atomicNumber"))) {
            atoms[int(atom.value(QStringLiteral("atomicNumber")))] = atom;
        }
    }
    // On a parse error, the atoms read so far are still returned; the caller decides by checking
    // error.
    if (xml.hasError())
        error = xml.errorString();
    return atoms;
}

} // namespace

// QTEST_APPLESS_MAIN runs these private slots in declaration order, and each slot named X_data
// supplies the rows for the test slot X.
class TestRecordTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slotGrammar_data();
    void slotGrammar();
    void shapeCounts_data();
    void shapeCounts();
    void electronBookkeeping();
    void casNumbers();
    void onlyLatin1Characters();
    void densityUnits();
    void referenceValues_data();
    void referenceValues();
};

// One row per slot, holding a regex that the whole cell text must match for all elements; the
// named parts below are shared by several slots.
void TestRecordTable::slotGrammar_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("pattern");

    const QString decimal = QStringLiteral(R"(\d+(?:\.\d+)?)");
    // Accepts text such as "-259.14 °C", "3500 ± 10 °C" or "4489 °C a 10 atm".
    const QString temperature = QStringLiteral(R"(-?%1(?: ± %1)? °C(?: a %1 atm)?)").arg(decimal);
    // Shell digit 1 to 7, subshell letter and a one- or two-digit count, e.g. "4f14".
    const QString term = QStringLiteral(R"([1-7][spdf]\d{1,2})");
    // An optional noble-gas core followed by comma-separated terms without spaces, e.g. "[Ar]
    // 3d10,4s2".
    const QString configuration =
        QStringLiteral(R"((?:\[(?:He|Ne|Ar|Kr|Xe|Rn)\] )?%1(?:,%1)*)").arg(term);
    const QString ion = QStringLiteral(R"(\d\.\d{2}E[+-]\d)");
    // Words separated by single blanks, starting with a capital, with balanced single quotes.
    const QString phrase = QStringLiteral(R"((?=[^']*(?:'[^']*'[^']*)*$)\p{Lu}\S*(?: \S+)*)");
    // Discoverer text may not contain a slash, so Discovery splits unambiguously at the single " /
    // " that introduces the date.
    const QString withoutSlash = QStringLiteral(R"(\p{Lu}[^ /]*(?: [^ /]+)*)");
    // Accepts forms such as "12 de maio de 1898", "1898 e 1899" or "1774 - [note]".
    const QString date = QStringLiteral(R"((?:\d\d de \p{Ll}+ de )?\d{4}(?: e \d{4})?(?: - \[[^\]]+\])?)");

    auto add = [](int slot, const QString &pattern) {
        QTest::addRow("%d %s", slot, kSlotNames[slot]) << slot << pattern;
    };
    // An anchored empty pattern would match only empty text, so slotGrammar handles Name by a
    // separate branch.
    add(Name, QString()); // compared with the list of names instead
    add(AtomicNumber, QStringLiteral(R"([1-9]\d*)"));
    // Allows "1.008(1)", "232.04(1)*", "209.0*", "[6.941(2)]" or "---"; shapeCounts pins how many
    // rows use each form.
    add(AtomicMass, QStringLiteral(R"(\d+\.\d+\(\d+\)\*?|\d+\.\d+\*|\[\d+\.\d+\(\d+\)\]|---)"));
    add(Shells, QStringLiteral(R"([1-9]\d*(?:,[1-9]\d*)*)"));
    add(Configuration, QStringLiteral(R"(%1|\(%1\)|---)").arg(configuration));
    add(OuterOrbital, QStringLiteral("%1|---").arg(term));
    add(MeltingPoint, QStringLiteral("%1|---").arg(temperature));
    add(BoilingPoint, QStringLiteral("%1|Sublima a -?%2 °C|---").arg(temperature, decimal));
    add(Density, QStringLiteral("%1 g/cm³|%1 g/L|---").arg(decimal));
    add(CovalentRadius, QStringLiteral(R"(\d\.\d+ Å|---)"));
    add(IonicRadius, QStringLiteral("%1(?: / %1)*|---").arg(ion));
    add(AtomicRadius, QStringLiteral(R"(\d\.\d+ Å|---)"));
    add(AtomicVolume, QStringLiteral("%1 cm³/mol|---").arg(decimal));
    add(Electronegativity, QStringLiteral(R"(\d(?:\.\d{1,2})?|---)"));
    // Here the no-data form must carry the trailing blank; a bare "---" fails this slot.
    add(IonizationEnergy, QStringLiteral("%1 eV|--- ").arg(decimal));
    add(ElectricalConductivity, QStringLiteral(R"(%1(?:E[+-]\d{2})?|---)").arg(decimal));
    add(NameOrigin, QStringLiteral("%1|---").arg(phrase));
    add(Discovery, QStringLiteral("%1(?: / %2)?|---").arg(withoutSlash, date));
    // EnglishName and CasNumber offer no "---" alternative, so every element must have both.
    add(EnglishName, QStringLiteral(R"(\p{Lu}\p{Ll}+(?: \(\p{Lu}\p{Ll}+\))?)"));
    add(CasNumber, QStringLiteral(R"([1-9]\d{1,6}-\d{2}-\d)"));
    add(SpanishName, QStringLiteral(R"(\p{Lu}\p{Ll}+|---)"));
}

void TestRecordTable::slotGrammar()
{
    QFETCH(int, slot);
    QFETCH(QString, pattern);
    // anchoredPattern wraps the whole alternation in one group, so each alternative must span the
    // entire cell.
    const QRegularExpression grammar(QRegularExpression::anchoredPattern(pattern));
    QVERIFY2(grammar.isValid(), qPrintable(grammar.errorString()));

    QStringList failures;
    for (int z = 1; z <= kElementCount; ++z) {
        const QString &text = cell(z, slot);
        // The Name cell must equal the kNames entry decoded from UTF-8, character for character.
        const bool ok = slot == int(Name) ? text == QString::fromUtf8(kNames[z - 1]) : grammar.match(text).hasMatch();
        if (!ok)
            failures << QStringLiteral("%1: \"%2\" breaks the slot's form").arg(where(z, slot), text);
    }
    reportFailures(failures);
}

// Each row counts the cells of one slot that match a pattern, from fromZ to the last element, and
// can also fix exactly which elements those are.
void TestRecordTable::shapeCounts_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("fromZ");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("rows"); // when given, exactly these elements match

    // The defaults are fromZ = 1 and an empty rows list, which means only the count is checked.
    auto add = [](const char *name, int slot, const QString &pattern, int count, const QList<int> &rows = {},
                  int fromZ = 1) { QTest::newRow(name) << slot << pattern << fromZ << count << rows; };
    const QString none = QStringLiteral("---");
    const QString ion = QStringLiteral(R"(\d\.\d{2}E[+-]\d)");

    // 1 + 1 + 6 + 23 = 31 elements, the count required by the next row.
    const QList<int> isotopeMasses = span(43, 43) + span(61, 61) + span(84, 89) + span(93, 115);
    // The five mass forms split all rows: 80 + 31 + 3 + 1 + 3 = 118, with 0 rows starting with a
    // parenthesis.
    add("mass with uncertainty only", AtomicMass, QStringLiteral(R"(\d+\.\d+\(\d+\))"), 80);
    add("mass of the longest-lived isotope", AtomicMass, QStringLiteral(R"(\d+\.\d+\*)"), 31, isotopeMasses);
    add("mass with uncertainty and isotope mark", AtomicMass, QStringLiteral(R"(\d+\.\d+\(\d+\)\*)"), 3,
        span(90, 92));
    add("mass in brackets", AtomicMass, QStringLiteral(R"(\[.*)"), 1, {3});
    add("lithium's commercial mass", AtomicMass, QStringLiteral(R"(\[6\.941\(2\)\])"), 1, {3});
    add("mass starting with a parenthesis", AtomicMass, QStringLiteral(R"(\(.*)"), 0);
    add("mass without data", AtomicMass, none, 3, span(116, 118));

    const std::pair<Slot, int> noData[] = {
        {Configuration, 5},  {OuterOrbital, 10},     {MeltingPoint, 21},      {BoilingPoint, 25},
        {Density, 24},       {CovalentRadius, 31},   {IonicRadius, 33},       {AtomicRadius, 24},
        {AtomicVolume, 23},  {Electronegativity, 23}, {IonizationEnergy, 17}, {ElectricalConductivity, 37},
        {NameOrigin, 15},
    };
    for (const auto &[slot, count] : noData) {
        // Ionization energy's no-data text is "--- " with a blank, matching its grammar.
        const QString text = slot == int(IonizationEnergy) ? QStringLiteral("--- ") : none;
        QTest::addRow("no data in %s", kSlotNames[slot]) << int(slot) << text << 1 << count << QList<int>();
    }

    // Together with the 33 IonicRadius cells without data, 41 + 44 + 33 accounts for all 118 rows.
    add("two ions", IonicRadius, QStringLiteral("%1 / %1").arg(ion), 41);
    add("one ion", IonicRadius, ion, 44);
    add("conductivity in exponent form", ElectricalConductivity, QStringLiteral(".*E.*"), 9);
    add("discoverer and year", Discovery, QStringLiteral(".* / .*"), 103);
    add("known since antiquity", Discovery, QStringLiteral("Na Antiguidade"), 10);
    add("known before Christ", Discovery, QStringLiteral("Antes de Cristo"), 1, {6});
    add("no discovery data", Discovery, none, 0);
    add("second name in parentheses", Name, QStringLiteral(R"(.+ \(.+\))"), 24);

    // "--- ?" matches both no-data spellings, so a count of 0 means these slots are never empty.
    for (int slot : {Name, AtomicNumber, Shells, EnglishName, CasNumber})
        QTest::addRow("%s always given", kSlotNames[slot]) << slot << QStringLiteral("--- ?") << 1 << 0 << QList<int>();
    // Iterates over enumeration values and so relies on MeltingPoint..ElectricalConductivity being
    // contiguous. Each of these slots must lack data in exactly the 15 rows from 104 to 118.
    for (int slot = int(MeltingPoint); slot <= int(ElectricalConductivity); ++slot)
        QTest::addRow("%s without data from 104 on", kSlotNames[slot])
            << slot << QStringLiteral("--- ?") << 104 << 15 << span(104, 118);
}

void TestRecordTable::shapeCounts()
{
    QFETCH(int, slot);
    QFETCH(QString, pattern);
    QFETCH(int, fromZ);
    QFETCH(int, count);
    QFETCH(QList<int>, rows);
    const QRegularExpression shape(QRegularExpression::anchoredPattern(pattern));
    QVERIFY2(shape.isValid(), qPrintable(shape.errorString()));

    QList<int> matching;
    // Rows below fromZ are not examined at all.
    for (int z = fromZ; z <= kElementCount; ++z)
        if (shape.match(cell(z, slot)).hasMatch())
            matching << z;

    // Built before either check and listing the matching Z, so a wrong count shows which rows
    // moved.
    const QString found = QStringLiteral("slot %1 %2: %3 rows match \"%4\", want %5; matching Z: %6")
                              .arg(slot)
                              .arg(QLatin1String(kSlotNames[slot]))
                              .arg(matching.size())
                              .arg(pattern)
                              .arg(count)
                              .arg(zList(matching));
    QVERIFY2(matching.size() == count, qPrintable(found));
    // matching is built in ascending Z, so an expected rows list must also be ascending to compare
    // equal.
    if (!rows.isEmpty())
        QVERIFY2(matching == rows, qPrintable(found + QStringLiteral("; want Z: ") + zList(rows)));
}

// Three checks per element: the Shells counts must sum to Z; the Configuration, expanded per
// shell, must hold Z electrons and reproduce Shells; and OuterOrbital must be one of the written
// terms.
void TestRecordTable::electronBookkeeping()
{
    static const QRegularExpression withCore(QStringLiteral(R"(\[(\w+)\] (.*))"));
    QStringList failures;
    for (int z = 1; z <= kElementCount; ++z) {
        QList<int> shells;
        int shellSum = 0;
        // "2,8,1" gives shells {2, 8, 1} and a sum of 11.
        for (const QString &count : cell(z, Shells).split(QLatin1Char(','))) {
            shells << count.toInt();
            shellSum += shells.last();
        }
        if (shellSum != z)
            failures << QStringLiteral("%1: shells add up to %2").arg(where(z, Shells)).arg(shellSum);

        QString configuration = cell(z, Configuration);
        const QString &orbital = cell(z, OuterOrbital);
        // Without a configuration, the outer orbital must be missing too; nothing else can be
        // checked, so the element is skipped.
        if (configuration == u"---") {
            if (orbital != u"---")
                failures << QStringLiteral("%1: \"%2\" without a configuration").arg(where(z, OuterOrbital), orbital);
            continue;
        }
        // The grammar allows a parenthesised configuration, which is checked in the same way once
        // the parentheses are stripped.
        if (configuration.startsWith(QLatin1Char('(')) && configuration.endsWith(QLatin1Char(')')))
            configuration = configuration.mid(1, configuration.size() - 2);

        QList<int> perShell;
        QString terms = configuration;
        // "[Ne] 3s2,3p1" captures the core "Ne" and the terms "3s2,3p1"; the core seeds perShell
        // from kCores.
        const QRegularExpressionMatch core = withCore.match(configuration);
        if (core.hasMatch()) {
            const auto known = kCores.find(core.captured(1));
            if (known == kCores.end()) {
                failures << QStringLiteral("%1: unknown core [%2]").arg(where(z, Configuration), core.captured(1));
                continue;
            }
            perShell = known->second;
            terms = core.captured(2);
        }
        const QStringList written = terms.split(QLatin1Char(','));
        for (const QString &term : written) {
            // The first character is the shell and the rest after the letter is the count. For Ga,
            // "[Ar] 3d10,4s2,4p1" starts from {2,8,8}, adds 10 to shell 3 and 2 + 1 to shell 4,
            // giving {2,8,18,3} with 31 electrons. resize fills new shells with zeros.
            const int shell = term.left(1).toInt();
            if (perShell.size() < shell)
                perShell.resize(shell);
            perShell[shell - 1] += term.mid(2).toInt();
        }
        // Shells has no zero entries by its grammar, so trailing empty shells are removed before
        // the lists are compared.
        while (!perShell.isEmpty() && perShell.last() == 0)
            perShell.removeLast();

        int electrons = 0;
        for (int count : perShell)
            electrons += count;
        // The shape is compared only when the total is right, so each element gets one message for
        // its main fault.
        if (electrons != z)
            failures << QStringLiteral("%1: \"%2\" holds %3 electrons")
                            .arg(where(z, Configuration), cell(z, Configuration))
                            .arg(electrons);
        else if (perShell != shells)
            failures << QStringLiteral("%1: \"%2\" disagrees with the shells \"%3\"")
                            .arg(where(z, Configuration), cell(z, Configuration), cell(z, Shells));
        // The orbital must appear verbatim among the written terms; terms inside the core do not
        // count.
        if (orbital != u"---" && !written.contains(orbital))
            failures << QStringLiteral("%1: \"%2\" is not a term of \"%3\"")
                            .arg(where(z, OuterOrbital), orbital, cell(z, Configuration));
    }
    reportFailures(failures);
}

// CAS check digit: drop the hyphens, weight the other digits 1, 2, 3, ... from the right, and the
// sum mod 10 must equal the last digit. For example, 7732-18-5 gives 8·1+1·2+2·3+3·4+7·5+7·6 =
// 105, which ends in 5. Each CAS number must also belong to one element only.
void TestRecordTable::casNumbers()
{
    QStringList failures;
    QHash<QString, int> firstHolder;
    for (int z = 1; z <= kElementCount; ++z) {
        const QString &cas = cell(z, CasNumber);
        QString digits = cas;
        digits.remove(QLatin1Char('-'));
        int weighted = 0;
        for (int i = 1; i < digits.size(); ++i)
            weighted += i * digits.at(digits.size() - 1 - i).digitValue();
        // The isEmpty check guards back(); a non-digit gives digitValue -1 and so skews the sum.
        if (digits.isEmpty() || weighted % 10 != digits.back().digitValue())
            failures << QStringLiteral("%1: \"%2\" fails its check digit").arg(where(z, CasNumber), cas);
        // A duplicate is reported at the later element, naming the first holder.
        if (firstHolder.contains(cas))
            failures << QStringLiteral("%1: \"%2\" is also Z=%3's").arg(where(z, CasNumber), cas).arg(firstHolder[cas]);
        else
            firstHolder.insert(cas, z);
    }
    reportFailures(failures);
}

// Every character of every cell must fit in one byte; the message shows the code point as four hex
// digits.
void TestRecordTable::onlyLatin1Characters()
{
    QStringList failures;
    for (int z = 1; z <= kElementCount; ++z)
        for (int slot = 0; slot < int(SlotCount); ++slot)
            for (QChar c : cell(z, slot)) // invalid UTF-8 decodes to U+FFFD and fails here too
                if (c.unicode() > 0xFF)
                    failures << QStringLiteral("%1: U+%2 in \"%3\"")
                                    .arg(where(z, slot))
                                    .arg(uint(c.unicode()), 4, 16, QLatin1Char('0'))
                                    .arg(cell(z, slot));
    reportFailures(failures);
}

void TestRecordTable::densityUnits()
{
    QStringList failures;
    int gases = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        const QString &density = cell(z, Density);
        // The state decides the expected unit: gases use g/L, everything else g/cm³.
        const bool gas = GetStateAtCNTP(std::int16_t(z)) == "Gasoso";
        // Counted before the no-data skip, so a gas without a density still counts toward
        // kGasCount.
        gases += gas ? 1 : 0;
        if (isNoData(density))
            continue;
        // A cell without a number yields -1, which fails both value ranges.
        const double value = firstNumber(density).value_or(-1);
        if (!density.endsWith(gas ? QStringLiteral(" g/L") : QStringLiteral(" g/cm³")))
            failures << QStringLiteral("%1: \"%2\" has the wrong unit for its state").arg(where(z, Density), density);
        if (gas && !(value > kGasDensityMin && value < kGasDensityMax))
            failures << QStringLiteral("%1: gas density \"%2\" is not in g/L at 0 °C").arg(where(z, Density), density);
        if (!gas && !(value > kCondensedDensityMin && value < kCondensedDensityMax))
            failures << QStringLiteral("%1: \"%2\" is not a plausible g/cm³ value").arg(where(z, Density), density);
    }
    // On a mismatch, QCOMPARE returns at once, so density failures are not printed in that run.
    QCOMPARE(gases, kGasCount);
    reportFailures(failures);
}

// Each row names a table slot, its reference key, an optional filter on the cell text, and an
// offset and tolerance, absolute or relative to the expected value.
void TestRecordTable::referenceValues_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("key");         // bodr's dictRef without the "bo:" prefix
    QTest::addColumn<QString>("onlyWhere");   // rows whose text matches this, or all rows if empty
    QTest::addColumn<double>("offset");       // added to bodr's value to reach the table's unit
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<bool>("relative");

    // The reference temperatures are in kelvin, so 1000 K becomes 726.85 °C.
    const double kelvinToCelsius = -273.15;
    // Covers every mass with a parenthesised uncertainty, including "[6.941(2)]" and the three
    // marked "(n)*".
    QTest::newRow("standard atomic weight") << int(AtomicMass) << QStringLiteral("mass")
                                            << QStringLiteral(R"(.*\(\d+\).*)") << 0.0 << kStandardMassTolerance
                                            << false;
    // A star with no parenthesis before it, i.e. the isotope masses only; the three masses with
    // both marks use the tighter tolerance above.
    QTest::newRow("isotope mass") << int(AtomicMass) << QStringLiteral("mass") << QStringLiteral(R"([^(]*\*)")
                                  << 0.0 << kIsotopeMassTolerance << false;
    QTest::newRow("melting point") << int(MeltingPoint) << QStringLiteral("meltingpoint") << QString()
                                   << kelvinToCelsius << kTemperatureTolerance << false;
    QTest::newRow("boiling point") << int(BoilingPoint) << QStringLiteral("boilingpoint") << QString()
                                   << kelvinToCelsius << kTemperatureTolerance << false;
    QTest::newRow("electronegativity") << int(Electronegativity) << QStringLiteral("electronegativityPauling")
                                       << QString() << 0.0 << kElectronegativityTolerance << false;
    QTest::newRow("first ionisation energy") << int(IonizationEnergy) << QStringLiteral("ionization") << QString()
                                             << 0.0 << kIonizationTolerance << false;
    // Relative: a reference of 1.50 allows 1.50 ± 0.45.
    QTest::newRow("covalent radius") << int(CovalentRadius) << QStringLiteral("radiusCovalent") << QString() << 0.0
                                     << kCovalentRadiusRelativeTolerance << true;
}

void TestRecordTable::referenceValues()
{
    QFETCH(int, slot);
    QFETCH(QString, key);
    QFETCH(QString, onlyWhere);
    QFETCH(double, offset);
    QFETCH(double, tolerance);
    QFETCH(bool, relative);

    QFile file(kBodrElements);
    // A missing reference file is skipped rather than failed.
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("reference data not installed (Debian package bodr)");
    QString error;
    const std::map<int, ReferenceAtom> reference = readReferenceData(file, error);
    QVERIFY2(error.isEmpty(), qPrintable(kBodrElements + QStringLiteral(": ") + error));

    // An anchored empty pattern matches only empty text, which is why the filter is applied only
    // when onlyWhere is non-empty.
    const QRegularExpression filter(QRegularExpression::anchoredPattern(onlyWhere));
    QStringList failures;
    int compared = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        const QString &text = cell(z, slot);
        const auto atom = reference.find(z);
        // Skips cells without data, elements missing from the reference, and atoms lacking this
        // key.
        if (isNoData(text) || atom == reference.end() || !atom->second.contains(key))
            continue;
        if (!onlyWhere.isEmpty() && !filter.match(text).hasMatch())
            continue;
        const double raw = atom->second.value(key);
        const std::optional<double> ours = firstNumber(text);
        if (raw <= 0 || !ours)
            continue; // bodr writes unknown values as 0
        const double expected = raw + offset;
        // For example, a melting point of 1811 K gives an expected 1537.85 °C; with an allowance
        // of 120, table values from 1417.85 to 1657.85 pass.
        const double allowed = relative ? tolerance * expected : tolerance;
        ++compared;
        if (std::abs(*ours - expected) > allowed)
            failures << QStringLiteral("%1: \"%2\" against bodr %3 (allowed %4)")
                            .arg(where(z, slot), text)
                            .arg(expected)
                            .arg(allowed);
    }
    // Guards against a silent pass when changed keys or file structure make every row skip.
    QVERIFY2(compared > 0, "no row was compared: the reference file has an unexpected shape");
    reportFailures(failures);
}

// Test main without an application object; the moc include is needed because the Q_OBJECT class is
// defined in this .cpp.
QTEST_APPLESS_MAIN(TestRecordTable)
#include "tst_recordtable.moc"
