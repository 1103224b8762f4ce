// GetElementRecord: which numbers have a record, that each call hands out its own copy, the
// rows whose every slot is known exactly, and texts checked against a published reference.

#include "elementdata/ElementData.h"

#include <QtTest>

using namespace ElementData;

// Checks GetElementRecord on its own, with no application object, covering which numbers yield a
// record, copies that stay apart, whole rows of slot texts, and single texts with the reference
// they are checked against.
class TestElementRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void range_data();
    void range();
    void atomicNumberSlotIsTheNumber();
    void eachCallHandsOutAFreshCopy();
    void fullRows_data();
    void fullRows();
    void referencedTexts_data();
    void referencedTexts();
};

// The rows that should have no record include both ends of std::int16_t (-32768 and 32767), zero,
// a negative number, and 119 and 120 just past 118. The rows that should have one are the two
// lowest numbers and the two highest.
void TestElementRecords::range_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<bool>("exists");
    for (int z : {-32768, -1, 0, 119, 120, 32767})
        QTest::addRow("Z=%d", z) << z << false;
    for (int z : {1, 2, 117, 118})
        QTest::addRow("Z=%d", z) << z << true;
}

void TestElementRecords::range()
{
    QFETCH(int, z);
    QFETCH(bool, exists);
    // Every z in the data fits in std::int16_t, so the cast never wraps and 32767 is really asked
    // for.
    QCOMPARE(GetElementRecord(std::int16_t(z)).has_value(), exists);
}

void TestElementRecords::atomicNumberSlotIsTheNumber()
{
    // The atomic-number slot holds the plain decimal text of z, so element 26 must read "26", with
    // no padding and no sign.
    for (std::int16_t z = 1; z <= kElementCount; ++z)
        QCOMPARE(GetElementRecord(z)->at(AtomicNumber), std::to_string(z));
}

// The test changes one copy and then asks again. If the second answer showed "changed" or an empty
// CAS text, the two calls would share one record.
void TestElementRecords::eachCallHandsOutAFreshCopy()
{
    auto first = GetElementRecord(26);
    QVERIFY(first);
    const std::string original = first->at(Name);
    first->at(Name) = "changed";
    first->at(CasNumber).clear();

    const auto second = GetElementRecord(26);
    QCOMPARE(second->at(Name), original);
    // This is iron's CAS text, the same one its full row in fullRows_data expects.
    QCOMPARE(second->at(CasNumber), std::string("7439-89-6"));
    // The first copy keeps its own change, so the record handed out is writable and belongs to the
    // caller.
    QCOMPARE(first->at(Name), std::string("changed"));
}

// Each list gives the record's slots in order, so a text's position in the list is its slot index.
// Each row has 21 texts.
void TestElementRecords::fullRows_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("carbon") << 6 << QStringList{
        "Carbono", "6", "12.0107(8)", "2,4", "1s2,2s2,2p2", "2p2", "3500 °C", "4827 °C", "2.26 g/cm³",
        "0.77 Å", "2.60E-4 / 0.15E+4", "0.91 Å", "5.3 cm³/mol", "2.55", "11.26 eV", "0.07",
        "Do latim Carbonium, 'carvão de madeira'", "Antes de Cristo", "Carbon", "7440-44-0", "Carbono"};
    QTest::newRow("iron") << 26 << QStringList{
        "Ferro", "26", "55.845(2)", "2,8,14,2", "[Ar] 3d6,4s2", "3d6", "1535 °C", "2750 °C", "7.86 g/cm³",
        "1.17 Å", "0.76E+2 / 0.64E+3", "1.26 Å", "7.1 cm³/mol", "1.83", "7.87 eV", "11.2", "---",
        "Na Antiguidade", "Iron", "7439-89-6", "Hierro"};
    QTest::newRow("mercury") << 80 << QStringList{
        "Mercúrio (Hydrargyrum)", "80", "200.59(2)", "2,8,18,32,18,2", "[Xe] 4f14,5d10,6s2", "5d10",
        "-38.87 °C", "356.58 °C", "13.53 g/cm³", "1.49 Å", "1.10E+2", "1.46 Å", "14.8 cm³/mol", "2.00",
        "10.437 eV", "1.04",
        "Do mitônimo Mercúrio, o mensageiro dos deuses, deus do comércio, da eloquência e dos ladrões, "
        "entre os romanos",
        "Na Antiguidade", "Mercury", "7439-97-6", "Mercurio"};
    // The ionisation slot is "--- " with a trailing space. The comparison is exact, so that space
    // must be in the record too.
    QTest::newRow("darmstadtium") << 110 << QStringList{
        "Darmstádio", "110", "281.162*", "2,8,18,32,32,16,2", "([Rn] 5f14,6d8,7s2)", "6d8", "---", "---",
        "---", "---", "---", "---", "---", "---", "--- ", "---", "Homenagem à cidade de Darmstadt - Alemanha",
        "Laboratório GSI de Darmstadt - Alemanha / 1994", "Darmstadtium", "54083-77-1", "Darmstadtio"};
}

void TestElementRecords::fullRows()
{
    QFETCH(int, z);
    QFETCH(QStringList, texts);
    const auto record = GetElementRecord(std::int16_t(z));
    QVERIFY(record);
    // The sizes are compared first, so a record with more slots than the list stops here and the
    // loop never indexes past the end of texts.
    QCOMPARE(qsizetype(record->size()), texts.size());
    for (std::size_t slot = 0; slot < record->size(); ++slot)
        QCOMPARE(QString::fromStdString(record->at(slot)), texts.at(qsizetype(slot)));
}

// Texts that once were wrong, each with where its value comes from.
void TestElementRecords::referencedTexts_data()
{
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("reference");
    // The slot is held as the Slot enumerator and turned into an int only for the data column. The
    // reference text is carried along purely for the failure message.
    const struct {
        const char *tag;
        int z;
        Slot slot;
        const char *expected;
        const char *reference;
    } rows[] = {
        {"mercury conductivity", 80, ElectricalConductivity, "1.04",
         "CRC Handbook, resistivity of pure metals: liquid Hg about 96 µΩ·cm at 20-25 °C, so 1/(96e-8 Ω·m) = "
         "1.04e6 S/m; the international ohm of 1908 (106.3 cm of Hg of 1 mm² at 0 °C) gives 1.063e6 S/m at 0 °C"},
        {"darmstadtium discovery", 110, Discovery, "Laboratório GSI de Darmstadt - Alemanha / 1994",
         "IUPAC naming of element 110 (Pure Appl. Chem. 75 (2003) 1613): made at GSI, Darmstadt, in "
         "November 1994; bodr elements.xml: discoveryDate 1994, discoveryCountry de"},
        {"hydrogen atomic radius", 1, AtomicRadius, "0.79 Å",
         "the atomic-radius set of this column (C 0.91, N 0.75, O 0.65 Å) gives H 0.79 Å"},
        {"hydrogen ionic radius", 1, IonicRadius, "2.08E-1",
         "Pauling, The Nature of the Chemical Bond: the hydride ion H⁻ is 2.08 Å, the value the atomic "
         "radius used to carry"},
        {"mercury name", 80, Name, "Mercúrio (Hydrargyrum)",
         "Latin hydrargyrum, from Greek hydrárgyros 'water-silver', whence the symbol Hg"},
        {"krypton name", 36, Name, "Criptônio (Krypton)", "IUPAC name Krypton, from Greek kryptós 'hidden'"},
        {"element 118 name", 118, Name, "Oganessônio",
         "IUPAC name oganesson, 2016 (Pure Appl. Chem. 88 (2016) 1225), which replaced the systematic "
         "Ununoctium (un-un-oct-ium, 1979 rules)"},
    };
    // The expected texts contain accented letters and Å, so they are decoded as UTF-8. Decoding
    // them any other way would make them differ from the record's own text.
    for (const auto &row : rows)
        QTest::newRow(row.tag) << row.z << int(row.slot) << QString::fromUtf8(row.expected)
                               << QString::fromUtf8(row.reference);
}

void TestElementRecords::referencedTexts()
{
    QFETCH(int, z);
    QFETCH(int, slot);
    QFETCH(QString, expected);
    QFETCH(QString, reference);
    const auto record = GetElementRecord(std::int16_t(z));
    QVERIFY(record);
    const QString actual = QString::fromStdString(record->at(std::size_t(slot)));
    // The message shows the actual text, then the wanted one, then the reference in brackets. With
    // "1.063" read for mercury's conductivity, for example, it would begin "\"1.063\", want
    // \"1.04\" (CRC Handbook…".
    const QString failure = QStringLiteral("\"%1\", want \"%2\" (%3)").arg(actual, expected, reference);
    // QVERIFY2 is used instead of QCOMPARE so that the reference appears in the failure output.
    QVERIFY2(actual == expected, qPrintable(failure));
}

// No QApplication is made, because only data functions are called.
QTEST_APPLESS_MAIN(TestElementRecords)
#include "tst_elementrecords.moc"
