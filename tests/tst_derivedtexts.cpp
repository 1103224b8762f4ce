// Lattice, state and origin texts for every atomic number, the boundaries of each list and
// the answers outside 1..118.

#include "elementdata/ElementData.h"

#include <QtTest>

#include <map>

using namespace ElementData;

namespace {
using TextFunction = std::string (*)(std::int16_t);

std::map<std::string, int> countTexts(TextFunction function)
{
    std::map<std::string, int> counts;
    for (std::int16_t z = 1; z <= kElementCount; ++z)
        ++counts[function(z)];
    return counts;
}

QString q(const std::string &text) { return QString::fromStdString(text); }
} // namespace

class TestDerivedTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void latticeName_data();
    void latticeName();
    void stateAtCntp_data();
    void stateAtCntp();
    void originName_data();
    void originName();
    void classSizes();
};

void TestDerivedTexts::latticeName_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("expected");
    const std::pair<int, const char *> rows[] = {
        {1, "Hexagonal Compacta"}, {2, "Cúbica de Face Centrada"}, {3, "Cúbica de Corpo Centrado"},
        {5, "Romboédrica"}, {8, "Monocíclica"}, {14, "Diamante"}, {15, "Tricíclica"}, {16, "Ortorrômbica"},
        {25, "Cúbica"}, {33, "Trigonal"}, {49, "Tetragonal"}, {61, "Hexagonal"}, {62, "Trigonal"},
        {63, "Cúbica de Corpo Centrado"}, {64, "Hexagonal Compacta"}, {69, "Hexagonal Compacta"},
        {70, "Cúbica de Face Centrada"}, {84, "Cúbica"}, {85, "---"}, {87, "---"}, {88, "Cúbica de Corpo Centrado"},
        {94, "Monocíclica"}, {95, "Hexagonal Compacta"}, {97, "Hexagonal Compacta"}, {98, "Hexagonal Compacta"},
        {99, "---"}, {102, "---"}, {103, "Cúbica de Face Centrada"}, {104, "---"}, {118, "---"},
        {0, ""}, {-1, ""}, {119, ""}, {32767, ""}, {-32768, ""},
    };
    for (const auto &[z, text] : rows)
        QTest::addRow("Z=%d", z) << z << QString::fromUtf8(text);
}

void TestDerivedTexts::latticeName()
{
    QFETCH(int, z);
    QFETCH(QString, expected);
    QCOMPARE(q(GetLatticeName(std::int16_t(z))), expected);
}

void TestDerivedTexts::stateAtCntp_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("expected");
    const std::pair<int, const char *> rows[] = {
        {1, "Gasoso"}, {3, "Sólido"}, {6, "Sólido"}, {7, "Gasoso"}, {10, "Gasoso"}, {11, "Sólido"},
        {17, "Gasoso"}, {35, "Líquido"}, {36, "Gasoso"}, {80, "Líquido"}, {86, "Gasoso"}, {99, "Sólido"},
        {100, "Sólido (?)"}, {111, "Sólido (?)"}, {112, "Líquido (?)"}, {113, "Sólido (?)"},
        {117, "Sólido (?)"}, {118, "Gasoso (?)"}, {0, "Sólido"}, {-5, "Sólido"}, {119, "Sólido"},
    };
    for (const auto &[z, text] : rows)
        QTest::addRow("Z=%d", z) << z << QString::fromUtf8(text);
}

void TestDerivedTexts::stateAtCntp()
{
    QFETCH(int, z);
    QFETCH(QString, expected);
    QCOMPARE(q(GetStateAtCNTP(std::int16_t(z))), expected);
}

void TestDerivedTexts::originName_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QString>("expected");
    const std::pair<int, const char *> rows[] = {
        {1, "Natural"}, {60, "Natural"}, {61, "Artificial"}, {62, "Natural"}, {94, "Natural"},
        {95, "Artificial"}, {96, "Natural"}, {97, "Artificial"}, {118, "Artificial"}, {0, ""}, {119, ""}, {-1, ""},
    };
    for (const auto &[z, text] : rows)
        QTest::addRow("Z=%d", z) << z << QString::fromUtf8(text);
}

void TestDerivedTexts::originName()
{
    QFETCH(int, z);
    QFETCH(QString, expected);
    QCOMPARE(q(GetOriginName(std::int16_t(z))), expected);
}

// The sizes of the classes over 1..118 catch a number moved between lists.
void TestDerivedTexts::classSizes()
{
    const std::map<std::string, int> lattices = {
        {"Hexagonal Compacta", 34}, {"Cúbica de Face Centrada", 22}, {"Cúbica de Corpo Centrado", 15},
        {"Monocíclica", 5}, {"Romboédrica", 2}, {"Diamante", 1}, {"Tricíclica", 1}, {"Ortorrômbica", 7},
        {"Cúbica", 2}, {"Trigonal", 3}, {"Tetragonal", 3}, {"Hexagonal", 1}, {"---", 22}};
    QVERIFY(countTexts(GetLatticeName) == lattices);

    const std::map<std::string, int> states = {{"Gasoso", 11}, {"Líquido", 2}, {"Sólido (?)", 17},
                                               {"Gasoso (?)", 1}, {"Líquido (?)", 1}, {"Sólido", 86}};
    QVERIFY(countTexts(GetStateAtCNTP) == states);

    const std::map<std::string, int> origins = {{"Natural", 94}, {"Artificial", 24}};
    QVERIFY(countTexts(GetOriginName) == origins);
}

QTEST_APPLESS_MAIN(TestDerivedTexts)
#include "tst_derivedtexts.moc"
