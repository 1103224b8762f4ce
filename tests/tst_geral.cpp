// The Windows-1252 table, the scrambler EncodeText/DecodeText and the stored credit texts.
// Expected texts are written as UTF-8 bytes and were worked out by hand.

#include "windows/CreditTexts.h"
#include "windows/Windows1252.h"
#include "windows/geral.h"

#include <QtTest>

#include <numeric>

using namespace zelmora;

namespace {

// Bridges the std::string used by cp1252 and geral to the QByteArray that QCOMPARE prints on
// failure: s goes to std::string and b comes back.
std::string s(const QByteArray &bytes) { return bytes.toStdString(); }
QByteArray b(const std::string &text) { return QByteArray::fromStdString(text); }
// This overload copies by data and size rather than up to a terminator, so a NUL byte inside the
// view stays in the array.
QByteArray b(std::string_view text) { return QByteArray(text.data(), qsizetype(text.size())); }

// Turns UTF-8 text into one byte per code-page code. The rows below expect a character without a
// code, and each bad byte, to become '?'; for example "A\xFF" gives "A?".
QByteArray codesOf(const QByteArray &utf8)
{
    const std::vector<cp1252::Code> codes = cp1252::toCodes(s(utf8));
    return QByteArray(reinterpret_cast<const char *>(codes.data()), qsizetype(codes.size()));
}

// Counts characters as the code page reads them, so an invalid byte or a character without a code
// counts as one. The round-trip and credit tests use it to check that scrambling keeps the length.
qsizetype characterCount(const QByteArray &utf8) { return codesOf(utf8).size(); }

// The 256 characters of the code page, in code order.
std::string allCharacters()
{
    // Holds 256 codes, filled 0, 1, ... 255 in order by iota.
    std::vector<cp1252::Code> codes(256);
    std::iota(codes.begin(), codes.end(), cp1252::Code(0));
    // Yields UTF-8 of mixed widths: code 0x41 is the single byte "A", while code 0x80 is the three
    // bytes of the euro sign, as the code table rows show.
    return cp1252::fromCodes(codes);
}
} // namespace

// Qt Test runs each data-driven slot X once per row that X_data adds. QFETCH reads that row's
// columns by name and type.
class TestGeral : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void codeTable_data();
    void codeTable();
    void exactly256CodePointsHaveCodes();
    void noCode_data();
    void noCode();
    void invalidUtf8_data();
    void invalidUtf8();

    void emptyKeyOrText_data();
    void emptyKeyOrText();
    void handVectors_data();
    void handVectors();
    void withoutCode_data();
    void withoutCode();
    void roundTripAllCodes_data();
    void roundTripAllCodes();

    void credits_data();
    void credits();
};

// Each row gives a code, the code point it stands for and that code point's UTF-8 bytes.
void TestGeral::codeTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QByteArray>("utf8");
    struct Row {
        int code;
        uint codePoint;
        const char *utf8;
    };
    // Every code of 0x80..0x9F (where the code page departs from Latin-1) and the edges around it.
    const Row rows[] = {
        {0x41, 0x41, "A"}, {0x7F, 0x7F, "\x7F"},
        {0x80, 0x20AC, "\xE2\x82\xAC"}, // €
        {0x81, 0x0081, "\xC2\x81"},     // undefined: C1 control
        {0x82, 0x201A, "\xE2\x80\x9A"}, {0x83, 0x0192, "\xC6\x92"},     {0x84, 0x201E, "\xE2\x80\x9E"},
        {0x85, 0x2026, "\xE2\x80\xA6"}, {0x86, 0x2020, "\xE2\x80\xA0"}, {0x87, 0x2021, "\xE2\x80\xA1"},
        {0x88, 0x02C6, "\xCB\x86"},     {0x89, 0x2030, "\xE2\x80\xB0"}, {0x8A, 0x0160, "\xC5\xA0"},
        {0x8B, 0x2039, "\xE2\x80\xB9"}, {0x8C, 0x0152, "\xC5\x92"},
        {0x8D, 0x008D, "\xC2\x8D"}, // undefined
        {0x8E, 0x017D, "\xC5\xBD"},
        {0x8F, 0x008F, "\xC2\x8F"}, // undefined
        {0x90, 0x0090, "\xC2\x90"}, // undefined
        {0x91, 0x2018, "\xE2\x80\x98"}, {0x92, 0x2019, "\xE2\x80\x99"}, {0x93, 0x201C, "\xE2\x80\x9C"},
        {0x94, 0x201D, "\xE2\x80\x9D"}, {0x95, 0x2022, "\xE2\x80\xA2"}, {0x96, 0x2013, "\xE2\x80\x93"},
        {0x97, 0x2014, "\xE2\x80\x94"}, {0x98, 0x02DC, "\xCB\x9C"},     {0x99, 0x2122, "\xE2\x84\xA2"},
        {0x9A, 0x0161, "\xC5\xA1"},     {0x9B, 0x203A, "\xE2\x80\xBA"}, {0x9C, 0x0153, "\xC5\x93"},
        {0x9D, 0x009D, "\xC2\x9D"}, // undefined
        {0x9E, 0x017E, "\xC5\xBE"},     {0x9F, 0x0178, "\xC5\xB8"},
        {0xA0, 0x00A0, "\xC2\xA0"},     {0xC7, 0x00C7, "\xC3\x87"}, // Ç
        {0xE3, 0x00E3, "\xC3\xA3"},     {0xFF, 0x00FF, "\xC3\xBF"}, // ã, ÿ
    };
    // Code 0 is added apart from the table because QByteArray(row.utf8) stops at the first NUL and
    // would give an empty array. QByteArray("\0", 1) keeps the single zero byte.
    QTest::addRow("0x00") << 0 << 0u << QByteArray("\0", 1);
    for (const Row &row : rows)
        QTest::addRow("0x%02X", row.code) << row.code << row.codePoint << QByteArray(row.utf8);
}

// Checks one code in every direction. It maps the code to its code point and back, the code to its
// UTF-8 text, and the text back to one code, and it checks that a one-code vector gives the same
// text.
void TestGeral::codeTable()
{
    QFETCH(int, code);
    QFETCH(uint, codePoint);
    QFETCH(QByteArray, utf8);
    const auto c = cp1252::Code(code);

    QCOMPARE(uint(cp1252::toUnicode(c)), codePoint);
    const std::optional<cp1252::Code> back = cp1252::fromUnicode(char32_t(codePoint));
    QVERIFY(back.has_value());
    QCOMPARE(int(*back), code);
    QCOMPARE(b(cp1252::character(c)), utf8);
    QCOMPARE(codesOf(utf8), QByteArray(1, char(c)));
    const std::vector<cp1252::Code> one{c};
    QCOMPARE(b(cp1252::fromCodes(one)), utf8);
}

// Walks all 0x110000 values up to U+10FFFF. Each one with a code must map back to itself, so
// toUnicode, being a function, keeps two code points from sharing a code. A count of exactly 256
// then makes the table one-to-one over all 256 codes.
void TestGeral::exactly256CodePointsHaveCodes()
{
    // A code point with a code must be that code's character, and no two codes may share one.
    int withCode = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (const std::optional<cp1252::Code> code = cp1252::fromUnicode(cp)) {
            ++withCode;
            QCOMPARE(uint(cp1252::toUnicode(*code)), uint(cp));
        }
    }
    QCOMPARE(withCode, 256);

    // The text of all codes must decode to exactly 0..255 in order. The size check shows that no
    // character was split or merged while the text went through UTF-8.
    const std::string text = allCharacters();
    const std::vector<cp1252::Code> codes = cp1252::toCodes(text);
    QCOMPARE(codes.size(), std::size_t(256));
    for (int i = 0; i < 256; ++i)
        QCOMPARE(int(codes[std::size_t(i)]), i);
}

// Code points with no code. U+0080 and U+009F are missing even though codes 0x81, 0x8D, 0x8F, 0x90
// and 0x9D map to C1 controls, because 0x80 is the euro sign and 0x9F is Y-diaeresis.
void TestGeral::noCode_data()
{
    QTest::addColumn<uint>("codePoint");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("U+0080 C1 control") << 0x80u << QByteArray("\xC2\x80");
    QTest::newRow("U+009F C1 control") << 0x9Fu << QByteArray("\xC2\x9F");
    QTest::newRow("U+0100 A macron") << 0x100u << QByteArray("\xC4\x80");
    QTest::newRow("Omega") << 0x3A9u << QByteArray("\xCE\xA9");
    QTest::newRow("U+20AD next to euro") << 0x20ADu << QByteArray("\xE2\x82\xAD");
    QTest::newRow("U+FFFD") << 0xFFFDu << QByteArray("\xEF\xBF\xBD");
    QTest::newRow("emoji") << 0x1F600u << QByteArray("\xF0\x9F\x98\x80");
}

void TestGeral::noCode()
{
    QFETCH(uint, codePoint);
    QFETCH(QByteArray, utf8);
    QVERIFY(!cp1252::fromUnicode(char32_t(codePoint)).has_value());
    // codeOf must fall back to '?' (63) wherever fromUnicode gives nothing.
    QCOMPARE(int(cp1252::codeOf(char32_t(codePoint))), int('?'));
    QCOMPARE(codesOf(utf8), QByteArray("?"));
}

void TestGeral::invalidUtf8_data()
{
    // Each byte that does not start a valid sequence is one character without a code.
    QTest::addColumn<QByteArray>("utf8");
    // The expected column holds code bytes, not UTF-8, and is compared directly with codesOf.
    QTest::addColumn<QByteArray>("codes");
    QTest::newRow("lone continuation") << QByteArray("\x80") << QByteArray("?");
    QTest::newRow("FF between letters") << QByteArray("A\xFF" "B") << QByteArray("A?B");
    QTest::newRow("cut off at the end") << QByteArray("\xC3") << QByteArray("?");
    QTest::newRow("cut off before ASCII") << QByteArray("\xE2\x82" "A") << QByteArray("??A");
    // The first 0xC3 has no continuation byte and becomes '?'. The valid pair C3 A7 that follows
    // is c-cedilla, U+00E7, which is code 0xE7.
    QTest::newRow("lead then valid pair") << QByteArray("\xC3\xC3\xA7") << QByteArray("?\xE7");
    // An overlong form, a surrogate, a value past U+10FFFF and a 5-byte lead are each rejected
    // byte by byte, so the number of '?' equals the number of bytes.
    QTest::newRow("overlong 2 bytes") << QByteArray("\xC0\xAF") << QByteArray("??");
    QTest::newRow("overlong 3 bytes") << QByteArray("\xE0\x80\xAF") << QByteArray("???");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("???");
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray("????");
    QTest::newRow("5-byte lead") << QByteArray("\xF8\x88\x80\x80\x80") << QByteArray("?????");
    // a-tilde becomes 0xE3, the stray 0xFE becomes '?' and the euro sign becomes 0x80: an invalid
    // byte does not swallow its valid neighbours.
    QTest::newRow("valid around invalid") << QByteArray("\xC3\xA3\xFE\xE2\x82\xAC") << QByteArray("\xE3?\x80");
}

void TestGeral::invalidUtf8()
{
    QFETCH(QByteArray, utf8);
    QFETCH(QByteArray, codes);
    QCOMPARE(codesOf(utf8), codes);
}

// These rows are fixed points of both EncodeText and DecodeText. With an empty key the text comes
// back unchanged, and with empty text the result is empty.
void TestGeral::emptyKeyOrText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("empty key") << QByteArray("Zelmora") << QByteArray() << QByteArray("Zelmora");
    QTest::newRow("empty key, accents") << QByteArray("Fus\xC3\xA3o \xE2\x82\xAC") << QByteArray()
                                        << QByteArray("Fus\xC3\xA3o \xE2\x82\xAC");
    // Untouched byte for byte, not repaired.
    QTest::newRow("empty key, invalid UTF-8") << QByteArray("A\xFF\xC3") << QByteArray() << QByteArray("A\xFF\xC3");
    QTest::newRow("empty text") << QByteArray() << QByteArray("ouro") << QByteArray();
    QTest::newRow("both empty") << QByteArray() << QByteArray() << QByteArray();
}

void TestGeral::emptyKeyOrText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);
    QCOMPARE(b(geral::EncodeText(s(text), s(key))), expected);
    QCOMPARE(b(geral::DecodeText(s(text), s(key))), expected);
}

void TestGeral::handVectors_data()
{
    // EncodeText(plain, key) == scrambled and DecodeText(scrambled, key) == plain.
    // Key "abcd" is taken as A B C D = 65 66 67 68; text positions 1, 2, 3, 4, 5 use
    // key characters 2, 3, 4, 1, 2.
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("scrambled");

    // 'A'+'B' = 65+66 = 131 = 0x83 (U+0192), 'B'+'C' = 66+67 = 133 = 0x85 (U+2026).
    QTest::newRow("AB, abcd") << QByteArray("AB") << QByteArray("abcd") << QByteArray("\xC6\x92\xE2\x80\xA6");
    // The key's a..z are upper-cased before use, so "abcd", "ABCD" and "AbCd" all scramble "AB"
    // alike.
    QTest::newRow("AB, ABCD") << QByteArray("AB") << QByteArray("ABCD") << QByteArray("\xC6\x92\xE2\x80\xA6");
    QTest::newRow("AB, AbCd") << QByteArray("AB") << QByteArray("AbCd") << QByteArray("\xC6\x92\xE2\x80\xA6");
    // Sum past 255: 255+66 = 321-256 = 65 'A', 255+67 = 66 'B'; decoding "AB" gives 65-66 = -1 -> 255 twice.
    QTest::newRow("wrap both ways") << QByteArray("\xC3\xBF\xC3\xBF") << QByteArray("abcd") << QByteArray("AB");
    // 65 plus B C D A B: 131 (U+0192), 132 (U+201E), 133 (U+2026), 130 (U+201A), 131.
    QTest::newRow("key cycles from its 2nd char")
        << QByteArray("AAAAA") << QByteArray("abcd")
        << QByteArray("\xC6\x92\xE2\x80\x9E\xE2\x80\xA6\xE2\x80\x9A\xC6\x92");
    // Key longer than the text: positions 1, 2 use 'A' 65, 'B' 66, whatever the first key char.
    // 'a'+65 = 162 (U+00A2), 'b'+66 = 164 (U+00A4).
    QTest::newRow("first key char x unused") << QByteArray("ab") << QByteArray("xab") << QByteArray("\xC2\xA2\xC2\xA4");
    QTest::newRow("first key char q unused") << QByteArray("ab") << QByteArray("qab") << QByteArray("\xC2\xA2\xC2\xA4");
    // One-letter key: every position uses 'A' 65. Z 155 (U+203A), e 166, l 173 (soft hyphen),
    // m 174, o 176, r 179, a 162.
    QTest::newRow("one-letter key") << QByteArray("Zelmora") << QByteArray("a")
                                    << QByteArray("\xE2\x80\xBA\xC2\xA6\xC2\xAD\xC2\xAE\xC2\xB0\xC2\xB3\xC2\xA2");
    // Key "ouro" = O U R O = 79 85 82 79. c-cedilla 231+85 = 316-256 = 60 '<',
    // a-tilde 227+82 = 309-256 = 53 '5', 'o' 111+79 = 190 (U+00BE).
    QTest::newRow("accents, ouro") << QByteArray("\xC3\xA7\xC3\xA3o") << QByteArray("ouro") << QByteArray("<5\xC2\xBE");
    // Euro sign is code 0x80: 128+85 = 213 (U+00D5).
    QTest::newRow("euro, ouro") << QByteArray("\xE2\x82\xAC") << QByteArray("ouro") << QByteArray("\xC3\x95");
    // Code 0 and 0+85 = 'U'.
    QTest::newRow("NUL, ouro") << QByteArray("\0", 1) << QByteArray("ouro") << QByteArray("U");
    // Lands on an undefined code: '<' 60 + 'E' 69 = 129 = 0x81 (U+0081).
    QTest::newRow("to undefined 0x81") << QByteArray("<") << QByteArray("aE") << QByteArray("\xC2\x81");
    // Only a..z are upper-cased: e-acute stays 233 (65+233 = 298-256 = 42 '*'),
    // E-acute is 201 (65+201 = 266-256 = 10).
    QTest::newRow("key e-acute kept") << QByteArray("A") << QByteArray("\xC3\xA9") << QByteArray("*");
    QTest::newRow("key E-acute") << QByteArray("A") << QByteArray("\xC3\x89") << QByteArray("\n");
}

// Each row is checked both ways. This holds because every code that a row lands on maps to a
// character, and that character maps back to the same code.
void TestGeral::handVectors()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, scrambled);
    QCOMPARE(b(geral::EncodeText(s(plain), s(key))), scrambled);
    QCOMPARE(b(geral::DecodeText(s(scrambled), s(key))), plain);
}

void TestGeral::withoutCode_data()
{
    // Characters without a code and invalid bytes are taken as '?' 63, one per character,
    // so the result still has one character for each. Key "ouro": positions 1, 2 add 85, 82.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("decoded");
    // 63+85 = 148 (U+201D); 63-85 = -22 -> 234 (U+00EA).
    QTest::newRow("Omega") << QByteArray("\xCE\xA9") << QByteArray("\xE2\x80\x9D") << QByteArray("\xC3\xAA");
    // The emoji and the lone 0xFF both read as '?', so they give the same bytes as Omega. Decoding
    // yields 234 (U+00EA), not the original, so these texts never come back.
    QTest::newRow("emoji") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xE2\x80\x9D") << QByteArray("\xC3\xAA");
    QTest::newRow("byte FF") << QByteArray("\xFF") << QByteArray("\xE2\x80\x9D") << QByteArray("\xC3\xAA");
    // 'A' 65+85 = 150 (U+2013), 63+82 = 145 (U+2018); 65-85 -> 236, 63-82 -> 237.
    QTest::newRow("A, byte FF") << QByteArray("A\xFF") << QByteArray("\xE2\x80\x93\xE2\x80\x98")
                                << QByteArray("\xC3\xAC\xC3\xAD");
    // Two bytes of a cut-off sequence are two characters.
    QTest::newRow("cut-off sequence") << QByteArray("\xE2\x82") << QByteArray("\xE2\x80\x9D\xE2\x80\x98")
                                      << QByteArray("\xC3\xAA\xC3\xAD");
}

// The text is decoded directly without being encoded first. This checks that DecodeText subtracts
// the key by itself: for example 63 - 85 = -22 wraps to 234.
void TestGeral::withoutCode()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, decoded);
    QCOMPARE(b(geral::EncodeText(s(text), "ouro")), encoded);
    QCOMPARE(b(geral::DecodeText(s(text), "ouro")), decoded);
}

// sameKey is the key as it is read after a..z are upper-cased. Accented letters stay as they are,
// and the invalid byte in "k\xFF" reads as '?', matching "K?".
void TestGeral::roundTripAllCodes_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("sameKey");
    QTest::newRow("ouro") << QByteArray("ouro") << QByteArray("OURO");
    QTest::newRow("one letter") << QByteArray("a") << QByteArray("A");
    QTest::newRow("mixed case") << QByteArray("zElMoRa") << QByteArray("ZELMORA");
    QTest::newRow("accented letters") << QByteArray("a\xC3\xA7" "a\xC3\xAD") << QByteArray("A\xC3\xA7" "A\xC3\xAD");
    QTest::newRow("y-diaeresis and euro") << QByteArray("\xC3\xBF\xE2\x82\xAC") << QByteArray("\xC3\xBF\xE2\x82\xAC");
    QTest::newRow("invalid byte") << QByteArray("k\xFF") << QByteArray("K?");
    QByteArray longKey;
    for (int i = 0; i < 50; ++i)
        longKey += "quimica";
    // 7 letters × 50 = 350 key characters. With 256 text positions, and the key starting at its
    // 2nd character, only characters 2 through 257 are ever used.
    QTest::newRow("350 characters") << longKey << longKey.toUpper();
}

// The text holds every code, so encoding and decoding must each keep all 256 characters and undo
// one another on every code. encoded != text also requires the key to shift some position by a
// non-zero amount.
void TestGeral::roundTripAllCodes()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, sameKey);
    const std::string text = allCharacters();

    const std::string encoded = geral::EncodeText(text, s(key));
    const std::string decoded = geral::DecodeText(text, s(key));
    QCOMPARE(characterCount(b(encoded)), 256);
    QCOMPARE(characterCount(b(decoded)), 256);
    QVERIFY(encoded != text);
    QCOMPARE(b(geral::DecodeText(encoded, s(key))), b(text));
    QCOMPARE(b(geral::EncodeText(decoded, s(key))), b(text));

    // A key that reads the same after upper-casing must give exactly the same bytes in both
    // directions.
    QCOMPARE(b(geral::EncodeText(text, s(sameKey))), b(encoded));
    QCOMPARE(b(geral::DecodeText(text, s(sameKey))), b(decoded));
}

// Each row gives the plain wording and its length in code-page characters. For example,
// "Desenvolvido por:" has 17.
void TestGeral::credits_data()
{
    QTest::addColumn<int>("credit");
    QTest::addColumn<QByteArray>("wording");
    QTest::addColumn<int>("length");
    QTest::newRow("developer") << int(Credit::Developer) << QByteArray("Equipe Zelmora de software educativo.") << 37;
    QTest::newRow("heading") << int(Credit::Heading) << QByteArray("Desenvolvido por:") << 17;
    QTest::newRow("notice") << int(Credit::Notice) << QByteArray("Software livre (GPL)") << 20;
}

void TestGeral::credits()
{
    QFETCH(int, credit);
    QFETCH(QByteArray, wording);
    QFETCH(int, length);
    const auto which = Credit(credit);
    // The stored form is expected to decode with "ouro" and to be re-made by encoding with "OURO".
    // That agreement also depends on the key's case not mattering.
    const QByteArray stored = b(scrambledCredit(which));

    QCOMPARE(b(creditText(which)), wording);
    QCOMPARE(b(geral::DecodeText(s(stored), "ouro")), wording);
    QCOMPARE(b(geral::EncodeText(s(wording), "OURO")), stored);
    // Scrambling maps each character to exactly one character, so the stored form and the wording
    // must have the same length.
    QCOMPARE(characterCount(stored), length);
    QCOMPARE(characterCount(wording), length);

    // Neither the whole wording nor any of its words of four or more characters may appear in the
    // stored bytes. Shorter words are left out, since they could turn up there by chance.
    QVERIFY(!stored.contains(wording));
    for (const QByteArray &word : wording.split(' ')) {
        if (word.size() >= 4)
            QVERIFY2(!stored.contains(word), word.constData());
    }
}

// Runs without a QApplication, since these tests only compare strings and bytes.
QTEST_APPLESS_MAIN(TestGeral)
#include "tst_geral.moc"
