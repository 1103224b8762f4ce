/*
 * Builds hostile test input: a fixed list of named texts, and seeded random texts made of pieces
 * such as ASCII runs, search words, blanks, control characters, code-page characters, invalid
 * UTF-8, lone surrogates, emoji, special code points and other scripts. A Generator draws a
 * length, then keeps adding pieces to a sink until the sink's count reaches that length. Utf16Sink
 * yields QString input for the search. Utf8Sink yields byte strings for the scrambler. Both sinks
 * are driven by the same piece templates.
 */
#include "NastyTexts.h"

#include "FuzzChecks.h"

#include "elementdata/ElementData.h"
#include "mainwindow/TableGrid.h"
#include "windows/Windows1252.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace nasty {

namespace {

// Where the characters go, counted as they come; full at the target, after which nothing is added.
struct Utf16Sink {
    // A piece still under way when the sink fills is cut off, because add ignores every character
    // after that.
    int target;
    QString out;
    int count = 0;

    bool full() const { return count >= target; }
    void add(char32_t cp)
    {
        if (full())
            return;
        // A code point from U+10000 up becomes a surrogate pair but counts as one character; for
        // example, U+1F600 gives D83D DE00.
        if (cp >= 0x10000) {
            out += QChar(QChar::highSurrogate(cp));
            out += QChar(QChar::lowSurrogate(cp));
        } else {
            out += QChar(char16_t(cp));
        }
        ++count;
    }
    void loneSurrogate(char16_t unit)
    {
        if (!full()) {
            out += QChar(unit);
            ++count;
        }
    }
    // UTF-16 cannot hold a stray byte; a decoder would have made it U+FFFD.
    void invalidBytes(std::string_view) { add(0xFFFD); }
};

struct Utf8Sink {
    int target;
    std::string out;
    // Here a multi-byte piece raises count by several at once, so count can pass target and the
    // output can be longer than the drawn length.
    int count = 0;

    bool full() const { return count >= target; }
    void add(char32_t cp)
    {
        if (full())
            return;
        ++count;
        fuzzcheck::appendUtf8(out, cp);
    }
    // Encoded as if it were a character (CESU-8): three bytes that are not valid UTF-8.
    void loneSurrogate(char16_t unit)
    {
        if (full())
            return;
        fuzzcheck::appendUtf8(out, unit);
        // The three bytes count as three because each is ill-formed, and the scrambler check's
        // character reader counts each such byte as one character.
        count += 3;
    }
    void invalidBytes(std::string_view bytes)
    {
        if (full())
            return;
        out += bytes;
        count += int(bytes.size());
    }
};

constexpr char32_t kBlanks[] = {U' ', U'\t', U'\n', U'\r', U'\v', U'\f', 0xA0, 0x3000, 0x2028, 0x2029, 0x200B, 0x1680};
// Each entry is passed whole to invalidBytes; a Utf16Sink turns each one into a single U+FFFD.
constexpr std::string_view kInvalid[] = {
    "\x80", "\xBF", "\xC0\xAF", "\xC1\xBF", "\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xE0\x80\xAF",
    "\xF4\x90\x80\x80", "\xF5", "\xF8\x88\x80\x80\x80", "\xFE", "\xFF", "\xC3\xC3\xA7", "\xED\xBF\xBF",
};
// Emoji, with variation selectors, joiners, skin tones and flags; then marks and specials.
constexpr std::u32string_view kEmoji[] = {
    U"\U0001F9EA", U"\u2697\uFE0F", U"\U0001F469\u200D\U0001F52C", U"\U0001F1E7\U0001F1F7",
    U"\U0001F44D\U0001F3FD", U"\U0001F600", U"\u2764\uFE0F", U"\U0001F3F3\uFE0F\u200D\U0001F308",
};
constexpr char32_t kSpecials[] = {0x0301, 0x0327, 0x0303, 0x20DD, 0x202E, 0x202D, 0x200F, 0x200E, 0xFEFF,
                                  0xFFFD, 0xFFFE, 0xFFFF, 0x10FFFF, 0xE000, 0xFDD0, 0x034F, 0x2060, 0x1D11E};
// Letters whose case mapping is not one to one (ß, İ, ı, ŉ, ﬃ, ΐ, ǅ), and other scripts.
constexpr std::u32string_view kScripts[] = {
    U"ß", U"İ", U"ı", U"ŉ", U"ﬃ", U"ΐ", U"ǅ", U"Ω", U"Железо", U"حديد", U"ברזל", U"鉄", U"लोहा", U"ǰ", U"ẞ",
};
// checkSearch compares the reserved text exactly, so its lower-case form is ordinary input there,
// while info and sobre match in any case.
constexpr std::string_view kKeywords[] = {"info", "sobre", "V.E.L.K.A.R.N.", "v.e.l.k.a.r.n."};

template <class Sink>
void addAll(Sink &sink, std::u32string_view text)
{
    for (const char32_t cp : text)
        sink.add(cp);
}

// Words the search knows: names whole or cut, symbols, numbers in and out of range, keywords;
// as written, in lower or upper case, or each letter either way.
template <class Sink>
void addSearchWord(Generator &g, Sink &sink)
{
    std::string word;
    // z runs from 1 to the element count, so the record and the kSymbols index z - 1 stay in
    // range. Case 2 draws 0 to 129, and 0 is not the number of any element.
    const int z = 1 + g.below(ElementData::kElementCount);
    switch (g.below(4)) {
    case 0: {
        const auto record = ElementData::GetElementRecord(std::int16_t(z));
        word = (*record)[g.below(2) ? ElementData::Name : ElementData::EnglishName];
        break;
    }
    case 1:
        word = zelmora::grid::kSymbols[std::size_t(z - 1)];
        break;
    case 2:
        word = std::to_string(g.below(130));
        break;
    default:
        word = kKeywords[std::size_t(g.below(int(std::size(kKeywords))))];
    }
    QString text = QString::fromStdString(word);
    // One word in three is cut to a prefix of at least one character; for example, a five-letter
    // name keeps 1 to 5 letters.
    if (!g.below(3))
        text.truncate(1 + g.below(int(text.size())));
    switch (g.below(4)) {
    case 0:
        break;
    case 1:
        text = text.toLower();
        break;
    case 2:
        text = text.toUpper();
        break;
    default:
        for (QChar &c : text)
            c = g.below(2) ? c.toUpper() : c.toLower();
    }
    // The word reaches the sink one UTF-16 unit at a time, and each unit counts as one character.
    for (const QChar c : text)
        sink.add(c.unicode());
}

template <class Sink>
void addCodePageCharacters(Generator &g, Sink &sink)
{
    // add stops at the target, so the full run of 256 codes is cut short when fewer places remain.
    if (g.below(40) == 0) { // all 256 in code order
        for (int code = 0; code < 256; ++code)
            sink.add(zelmora::cp1252::toUnicode(zelmora::cp1252::Code(code)));
        return;
    }
    for (int n = 1 + g.below(6); n > 0; --n)
        sink.add(zelmora::cp1252::toUnicode(zelmora::cp1252::Code(g.below(256))));
}

template <class Sink>
void addPiece(Generator &g, Sink &sink)
{
    static const std::string_view kAscii = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:-_'\"%{}\\/!?@#";
    // Out of 100, the pieces are weighted as follows: 15 ASCII, 18 search words, 8 blanks, 8
    // control characters, 15 code-page characters, 7 invalid bytes, 6 lone surrogates, 7 emoji or
    // astral code points, 8 specials and 8 scripts.
    const int draw = g.below(100);
    if (draw < 15) {
        for (int n = 1 + g.below(8); n > 0; --n)
            sink.add(char32_t(kAscii[std::size_t(g.below(int(kAscii.size())))]));
    } else if (draw < 33) {
        addSearchWord(g, sink);
    } else if (draw < 41) {
        for (int n = 1 + g.below(6); n > 0; --n)
            sink.add(kBlanks[std::size_t(g.below(int(std::size(kBlanks))))]);
    } else if (draw < 49) {
        for (int n = 1 + g.below(4); n > 0; --n) { // C0, DEL and C1
            const int c = g.below(65);
            // c maps 0 to 31 onto C0, 32 onto DEL, and 33 to 64 onto U+0080 to U+009F; for
            // example, c = 40 gives U+0087.
            sink.add(char32_t(c < 32 ? c : c == 32 ? 0x7F : 0x80 + (c - 33)));
        }
    } else if (draw < 64) {
        addCodePageCharacters(g, sink);
    } else if (draw < 71) {
        sink.invalidBytes(kInvalid[std::size_t(g.below(int(std::size(kInvalid))))]);
    } else if (draw < 77) {
        sink.loneSurrogate(char16_t(0xD800 + g.below(0x800)));
    } else if (draw < 84) {
        // Three times in four a whole emoji sequence is added; otherwise any code point from
        // U+10000 to U+10FFFF.
        if (g.below(4))
            addAll(sink, kEmoji[std::size_t(g.below(int(std::size(kEmoji))))]);
        else
            sink.add(char32_t(0x10000 + g.below(0x100000)));
    } else if (draw < 92) {
        sink.add(kSpecials[std::size_t(g.below(int(std::size(kSpecials))))]);
    } else {
        addAll(sink, kScripts[std::size_t(g.below(int(std::size(kScripts))))]);
    }
}

} // namespace

std::vector<std::pair<const char *, QString>> namedTexts()
{
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    controls += QChar(0x7F);
    // Each of the 256 codes is narrowed to one UTF-16 unit. The string is then split at 128 into
    // two named texts.
    QString allCodes;
    for (int code = 0; code < 256; ++code)
        allCodes += QChar(char16_t(zelmora::cp1252::toUnicode(zelmora::cp1252::Code(code))));
    return {
        {"empty", QString()},
        {"one blank", QStringLiteral(" ")},
        {"blanks only", QString(40, QLatin1Char(' '))},
        {"tabs and line breaks", QStringLiteral("\t\r\n\t")},
        {"10000 letters", QString(10000, QLatin1Char('a'))},
        {"10000 accented letters", QString(10000, QChar(0x00C9))},
        {"control characters", controls},
        {"NUL inside a name", QStringLiteral("fe") + QChar(0) + QStringLiteral("rro")},
        {"lone high surrogate", QString(QChar(0xD800))},
        {"lone low surrogate", QString(QChar(0xDC00))},
        {"surrogates reversed", QString(QChar(0xDC00)) + QChar(0xD83D)},
        {"high surrogate as the third character", QStringLiteral("fe") + QChar(0xD83D)},
        {"high surrogate as the fifth character", QStringLiteral("ferr") + QChar(0xD83D)},
        {"low surrogate after a name", QStringLiteral("ferro") + QChar(0xDE00)},
        {"invalid UTF-8 decoded", QString::fromUtf8("\xC3\x28\xFF\xFE\xED\xA0\x80")},
        {"noncharacters", QString(QChar(0xFFFE)) + QChar(0xFFFF)},
        {"emoji", QStringLiteral("🧪⚗️👩‍🔬")},
        {"emoji before a symbol", QStringLiteral("🧪fe")},
        {"right-to-left override", QStringLiteral("\u202Eorref")},
        {"Arabic", QStringLiteral("حديد")},
        {"Hebrew", QStringLiteral("ברזל")},
        {"combining accent", QStringLiteral("i\u0301trio")},
        {"sharp s (upper case is longer)", QStringLiteral("ßßßß")},
        {"Windows-1252 codes 0-127", allCodes.left(128)},
        {"Windows-1252 codes 128-255", allCodes.mid(128)},
        {"percent signs and braces", QStringLiteral("%1 %s {} \\")},
    };
}

Generator::Generator(std::uint64_t seed, std::uint64_t input)
{
    // Both 64-bit values are split into 32-bit halves so that std::seed_seq sees all their bits.
    // The same seed and input give the same sequence of draws.
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(input), std::uint32_t(input >> 32)};
    m_random.seed(sequence);
}

// Characters in a text: mostly short, as typed; at times 10,000, or up to 12,000.
int Generator::length()
{
    // Length ranges: below 5 gives empty; below 40 gives 1 to 8; below 70 gives 9 to 64; below 90
    // gives 65 to 300; below 95 gives exactly 10000; the rest give 300 to 12000.
    const int draw = below(100);
    if (draw < 5)
        return 0;
    if (draw < 40)
        return 1 + below(8);
    if (draw < 70)
        return 9 + below(56);
    if (draw < 90)
        return 65 + below(236);
    if (draw < 95)
        return 10000;
    return 300 + below(11701);
}

QString Generator::text()
{
    // One word can never reach a target of 1 << 20, so the word goes in whole, unlike pieces,
    // which are cut at the drawn length.
    if (below(10) == 0) { // one word as a student types it, whole
        Utf16Sink word{1 << 20, {}};
        addSearchWord(*this, word);
        return word.out;
    }
    Utf16Sink sink{length(), {}};
    // A drawn length of zero leaves the sink full at once, which gives the empty text.
    while (!sink.full())
        addPiece(*this, sink);
    return sink.out;
}

std::string Generator::bytes()
{
    // These are the same pieces, but invalid bytes and encoded lone surrogates go in raw. The
    // result need not be valid UTF-8 and may run past the drawn length.
    Utf8Sink sink{length(), {}};
    while (!sink.full())
        addPiece(*this, sink);
    return sink.out;
}

std::string Generator::codePageText()
{
    // Every character is drawn from the code page's 256 codes and written as its UTF-8.
    Utf8Sink sink{length(), {}};
    while (!sink.full())
        addCodePageCharacters(*this, sink);
    return sink.out;
}

std::string Generator::key()
{
    // One key in ten is empty. Three in ten are 1 to 12 ASCII letters of mixed case, which is what
    // the scrambler check's case test upper-cases. Five in ten are pieces reaching 1 to 20, and
    // one in ten reaches 300 to 399.
    const int draw = below(10);
    if (draw == 0)
        return {};
    if (draw < 4) {
        std::string word;
        for (int n = 1 + below(12); n > 0; --n)
            word += char((below(2) ? 'a' : 'A') + below(26));
        return word;
    }
    Utf8Sink sink{draw < 9 ? 1 + below(20) : 300 + below(100), {}};
    while (!sink.full())
        addPiece(*this, sink);
    return sink.out;
}

} // namespace nasty
