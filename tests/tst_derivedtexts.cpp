// Lattice, state and origin texts for every atomic number, the boundaries of each list and
// the answers outside 1..118.

#include "elementdata/ElementData.h"

#include <QtTest>

#include <map>

using namespace ElementData;

namespace {
using TextFunction = std::string (*)(std::int16_t);

// Pairs a function's name, as written in the "function" data column, with the function that the
// name stands for.
struct NamedFunction {
    const char *name;
    TextFunction function;
};

// Lists every function the text rows can name. A name missing here makes functionNamed return
// null, and the test then fails at QVERIFY rather than crashing.
constexpr NamedFunction kFunctions[] = {
    {"GetLatticeName", GetLatticeName},
    {"GetStateAtCNTP", GetStateAtCNTP},
    {"GetOriginName", GetOriginName},
};

// Looks up a function by a linear search of kFunctions, comparing names exactly. It returns
// nullptr when no entry matches.
TextFunction functionNamed(const QString &name)
{
    for (const NamedFunction &entry : kFunctions)
        if (name == QLatin1String(entry.name))
            return entry.function;
    return nullptr;
}
} // namespace

// Holds three data-driven tests. QtTest runs each slot once per row that its matching _data slot
// adds.
class TestDerivedTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void classSizes_data();
    void classSizes();
    void ionicRadiusText_data();
    void ionicRadiusText();
};

// Each row names a function, an atomic number and the exact text expected. The rows cover the ends
// of each run of equal answers, such as 61 against 60 and 62 for GetOriginName. Outside 1..118,
// GetLatticeName and GetOriginName give an empty string, while GetStateAtCNTP still gives
// "Sólido".
void TestDerivedTexts::texts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("expected");
    const struct {
        const char *function;
        int z;
        const char *text;
    } rows[] = {
        {"GetLatticeName", 1, "Hexagonal Compacta"}, {"GetLatticeName", 2, "Cúbica de Face Centrada"},
        {"GetLatticeName", 3, "Cúbica de Corpo Centrado"}, {"GetLatticeName", 5, "Romboédrica"},
        // The crystal systems monoclinic and triclinic (Greek klínein, "to incline"), in Portuguese
        // "monoclínico" and "triclínico"; the lattice names take the feminine.
        {"GetLatticeName", 8, "Monoclínica"}, {"GetLatticeName", 14, "Diamante"},
        {"GetLatticeName", 15, "Triclínica"}, {"GetLatticeName", 16, "Ortorrômbica"},
        {"GetLatticeName", 25, "Cúbica"}, {"GetLatticeName", 33, "Trigonal"},
        {"GetLatticeName", 49, "Tetragonal"}, {"GetLatticeName", 61, "Hexagonal"},
        {"GetLatticeName", 62, "Trigonal"}, {"GetLatticeName", 63, "Cúbica de Corpo Centrado"},
        {"GetLatticeName", 64, "Hexagonal Compacta"}, {"GetLatticeName", 69, "Hexagonal Compacta"},
        {"GetLatticeName", 70, "Cúbica de Face Centrada"}, {"GetLatticeName", 84, "Cúbica"},
        {"GetLatticeName", 85, "---"}, {"GetLatticeName", 87, "---"},
        {"GetLatticeName", 88, "Cúbica de Corpo Centrado"}, {"GetLatticeName", 94, "Monoclínica"},
        {"GetLatticeName", 95, "Hexagonal Compacta"}, {"GetLatticeName", 97, "Hexagonal Compacta"},
        {"GetLatticeName", 98, "Hexagonal Compacta"}, {"GetLatticeName", 99, "---"},
        {"GetLatticeName", 102, "---"}, {"GetLatticeName", 103, "Cúbica de Face Centrada"},
        {"GetLatticeName", 104, "---"}, {"GetLatticeName", 118, "---"},
        {"GetLatticeName", 0, ""}, {"GetLatticeName", -1, ""}, {"GetLatticeName", 119, ""},
        {"GetLatticeName", 32767, ""}, {"GetLatticeName", -32768, ""},

        {"GetStateAtCNTP", 1, "Gasoso"}, {"GetStateAtCNTP", 3, "Sólido"}, {"GetStateAtCNTP", 6, "Sólido"},
        {"GetStateAtCNTP", 7, "Gasoso"}, {"GetStateAtCNTP", 10, "Gasoso"}, {"GetStateAtCNTP", 11, "Sólido"},
        {"GetStateAtCNTP", 17, "Gasoso"}, {"GetStateAtCNTP", 35, "Líquido"}, {"GetStateAtCNTP", 36, "Gasoso"},
        {"GetStateAtCNTP", 80, "Líquido"}, {"GetStateAtCNTP", 86, "Gasoso"}, {"GetStateAtCNTP", 99, "Sólido"},
        {"GetStateAtCNTP", 100, "Sólido (?)"}, {"GetStateAtCNTP", 111, "Sólido (?)"},
        {"GetStateAtCNTP", 112, "Líquido (?)"}, {"GetStateAtCNTP", 113, "Sólido (?)"},
        {"GetStateAtCNTP", 117, "Sólido (?)"}, {"GetStateAtCNTP", 118, "Gasoso (?)"},
        {"GetStateAtCNTP", 0, "Sólido"}, {"GetStateAtCNTP", -5, "Sólido"}, {"GetStateAtCNTP", 119, "Sólido"},

        {"GetOriginName", 1, "Natural"}, {"GetOriginName", 60, "Natural"}, {"GetOriginName", 61, "Artificial"},
        {"GetOriginName", 62, "Natural"}, {"GetOriginName", 94, "Natural"}, {"GetOriginName", 95, "Artificial"},
        {"GetOriginName", 93, "Natural"}, {"GetOriginName", 96, "Artificial"}, {"GetOriginName", 97, "Artificial"}, {"GetOriginName", 118, "Artificial"},
        {"GetOriginName", 0, ""}, {"GetOriginName", 119, ""}, {"GetOriginName", -1, ""},
    };
    // Row tags read like a call, for example "GetLatticeName(85)". The text is decoded as UTF-8
    // because the expected values carry accents.
    for (const auto &row : rows)
        QTest::addRow("%s(%d)", row.function, row.z)
            << QString::fromLatin1(row.function) << row.z << QString::fromUtf8(row.text);
}

void TestDerivedTexts::texts()
{
    QFETCH(QString, function);
    QFETCH(int, z);
    QFETCH(QString, expected);
    const TextFunction text = functionNamed(function);
    QVERIFY(text);
    // z is narrowed to std::int16_t. The rows 32767 and -32768 are the two ends of that type, so
    // they reach the function unchanged.
    QCOMPARE(QString::fromStdString(text(std::int16_t(z))), expected);
}

// The sizes of the classes over 1..118 catch a number moved between lists.
void TestDerivedTexts::classSizes_data()
{
    // Each row's counts add up to 118: 34+22+15+5+2+1+1+7+2+3+3+1+22 for the lattice,
    // 11+2+17+1+1+86 for the state, and 93+25 for the origin.
    QTest::addColumn<QString>("function");
    // The strings must match the counted ones character for character, including the single space
    // after the colon.
    QTest::addColumn<QStringList>("sizes"); // "text: count"
    QTest::newRow("GetLatticeName") << "GetLatticeName"
                                    << QStringList{"Hexagonal Compacta: 34", "Cúbica de Face Centrada: 22",
                                                   "Cúbica de Corpo Centrado: 15", "Monoclínica: 5",
                                                   "Romboédrica: 2", "Diamante: 1", "Triclínica: 1",
                                                   "Ortorrômbica: 7", "Cúbica: 2", "Trigonal: 3",
                                                   "Tetragonal: 3", "Hexagonal: 1", "---: 22"};
    QTest::newRow("GetStateAtCNTP") << "GetStateAtCNTP"
                                    << QStringList{"Gasoso: 11", "Líquido: 2", "Sólido (?): 17", "Gasoso (?): 1",
                                                   "Líquido (?): 1", "Sólido: 86"};
    QTest::newRow("GetOriginName") << "GetOriginName" << QStringList{"Natural: 93", "Artificial: 25"};
}

void TestDerivedTexts::classSizes()
{
    QFETCH(QString, function);
    QFETCH(QStringList, sizes);
    const TextFunction text = functionNamed(function);
    QVERIFY(text);
    // The map gives one entry per distinct text, so a text that appears in the output but not in
    // the expected list also fails the comparison.
    std::map<std::string, int> counts;
    for (std::int16_t z = 1; z <= kElementCount; ++z)
        ++counts[text(z)];
    QStringList counted;
    for (const auto &[name, count] : counts)
        counted.append(QStringLiteral("%1: %2").arg(QString::fromStdString(name)).arg(count));
    // std::map orders its keys by bytes, while the expected list is in free order. Sorting both
    // lists with the same QStringList ordering makes the comparison depend only on their contents.
    counted.sort();
    sizes.sort();
    QCOMPARE(counted, sizes);
}

// An entry such as "0.76E+2" is a radius, then E, then the ion's sign and charge, which gives
// "Fe2+ 0.76". Entries are separated by " / ", joined with "; ", and " Å" follows the last one. A
// charge of one shows only its sign. A negative sign is written as U+2212, not as a hyphen.
void TestDerivedTexts::ionicRadiusText_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two cations") << "0.76E+2 / 0.64E+3" << "Fe" << "Fe2+ 0.76; Fe3+ 0.64 Å";
    QTest::newRow("a charge of one: the sign alone") << "0.97E+1" << "Na" << "Na+ 0.97 Å";
    QTest::newRow("anion and cation, with a minus sign")
        << "2.60E-4 / 0.15E+4" << "C" << "C4\u2212 2.60; C4+ 0.15 Å";
    QTest::newRow("hydride") << "2.08E-1" << "H" << "H\u2212 2.08 Å";
    QTest::newRow("seven") << "0.80E+2 / 0.46E+7" << "Mn" << "Mn2+ 0.80; Mn7+ 0.46 Å";
    QTest::newRow("no data") << "---" << "He" << "---";
    // Entries outside that pattern pass through as written, yet they are still joined and get the
    // Å suffix.
    QTest::newRow("another form kept") << "0.76 / 0.64E" << "Fe" << "0.76; 0.64E Å";
    // "---" and the empty string come back unchanged, without the unit.
    QTest::newRow("empty") << "" << "Fe" << "";
}

void TestDerivedTexts::ionicRadiusText()
{
    QFETCH(QString, entries);
    QFETCH(QString, symbol);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(IonicRadiusText(entries.toStdString(), symbol.toStdString())), expected);
}

// The tests call plain functions only, so no QApplication object is created.
QTEST_APPLESS_MAIN(TestDerivedTexts)
#include "tst_derivedtexts.moc"
