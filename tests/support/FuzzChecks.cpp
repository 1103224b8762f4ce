#include "FuzzChecks.h"

#include "elementdata/ElementData.h"
#include "mainwindow/search/ElementSearch.h"
#include "mainwindow/TableGrid.h"
#include "windows/Windows1252.h"
#include "windows/geral.h"

#include <QStringList>

#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

namespace fuzzcheck {

namespace {

using zelmora::search::Action;
using zelmora::search::Outcome;

constexpr int kElements = ElementData::kElementCount;

// --- the search -----------------------------------------------------------------------------

struct Element {
    QString symbol; // as the cell shows it
    QString upperSymbol;
    QString number;
    QString names[2];         // Portuguese and English, upper-cased
    QString foldedStarts[2];  // their first three characters, accents folded
};

const std::vector<Element> &elements()
{
    static const std::vector<Element> table = [] {
        std::vector<Element> all;
        for (std::int16_t z = 1; z <= kElements; ++z) {
            const auto record = ElementData::GetElementRecord(z);
            const QString symbol = QString::fromUtf8(zelmora::grid::kSymbols[std::size_t(z - 1)]);
            Element element{symbol, symbol.toUpper(), QString::number(z), {}, {}};
            for (int i = 0; i < 2; ++i) {
                const auto slot = i == 0 ? ElementData::Name : ElementData::EnglishName;
                element.names[i] = QString::fromStdString((*record)[slot]).toUpper();
                element.foldedStarts[i] = zelmora::search::FoldAccents(element.names[i].left(3));
            }
            all.push_back(element);
        }
        return all;
    }();
    return table;
}

const std::vector<QString> &symbols()
{
    static const std::vector<QString> list = [] {
        std::vector<QString> all;
        for (const Element &element : elements())
            all.push_back(element.symbol);
        return all;
    }();
    return list;
}

QString describe(const Outcome &outcome)
{
    static const char *const kNames[] = {"None", "Select", "MoreInfo", "About", "NotFound"};
    const auto action = std::size_t(outcome.action);
    const QString name = action < std::size(kNames) ? QLatin1String(kNames[action]) : QStringLiteral("action %1").arg(action);
    return QStringLiteral("%1 %2").arg(name).arg(outcome.atomicNumber);
}

// Why an element may be found for a text at all: its symbol or number whole, or one of its names
// sharing the first two characters of the upper-cased text, or the first three once accents are
// folded (`foldedStart`). Every pass of the search asks for one of these, so a selection needs
// one and "not found" means no element has any.
bool hasReason(const Element &element, const QString &text, const QString &upper, const QString &foldedStart)
{
    if (upper == element.upperSymbol || text == element.number)
        return true;
    for (int i = 0; i < 2; ++i) {
        if (QStringView(element.names[i]).left(2) == QStringView(upper).left(2) || element.foldedStarts[i] == foldedStart)
            return true;
    }
    return false;
}

} // namespace

QString checkSearch(const QString &text)
{
    const auto &known = symbols();
    const Outcome outcome = zelmora::search::decide(text, known);
    const QString got = describe(outcome);

    const bool select = outcome.action == Action::Select;
    if (select ? outcome.atomicNumber < 1 || outcome.atomicNumber > kElements : outcome.atomicNumber != 0)
        return QStringLiteral("atomic number out of range: ") + got;

    const QString reserved = QStringLiteral("V.E.L.K.A.R.N.");
    const QString upper = text.toUpper();
    Action expected = Action::NotFound; // or Select
    if (text.isEmpty() || text == reserved)
        expected = Action::None;
    else if (upper == u"INFO")
        expected = Action::MoreInfo;
    else if (upper == u"SOBRE")
        expected = Action::About;
    if (expected != Action::NotFound) {
        if (outcome.action != expected)
            return QStringLiteral("expected %1, got %2").arg(describe({expected, 0}), got);
        return {};
    }
    if (!select && outcome.action != Action::NotFound)
        return QStringLiteral("a plain text gave ") + got;

    const auto &all = elements();
    const QString foldedStart = zelmora::search::FoldAccents(upper.left(3));
    if (select && !hasReason(all[std::size_t(outcome.atomicNumber - 1)], text, upper, foldedStart))
        return QStringLiteral("selected an element nothing in the text points to: ") + got;
    for (int z = 1; z <= kElements; ++z) {
        const Element &element = all[std::size_t(z - 1)];
        // A whole symbol or number is exact: no name can match it first.
        if ((upper == element.upperSymbol || text == element.number) && outcome != Outcome{Action::Select, std::int16_t(z)})
            return QStringLiteral("the whole symbol or number of %1 gave %2").arg(z).arg(got);
        if (!select && hasReason(element, text, upper, foldedStart))
            return QStringLiteral("not found, yet element %1 matches").arg(z);
    }

    // Apart from the reserved text, only the upper-cased text counts; for a text already in
    // upper case this asks that nothing be kept from one search to the next.
    if (upper != reserved && upper.toUpper() == upper) {
        const Outcome ofUpper = zelmora::search::decide(upper, known);
        if (ofUpper != outcome)
            return QStringLiteral("the text gave %1, its upper case %2").arg(got, describe(ofUpper));
    }
    return {};
}

namespace {

// --- the scrambler --------------------------------------------------------------------------

// The characters of a text as the scrambler counts them: a code point, or nothing for a byte
// that does not start a well-formed sequence (each such byte is one character of its own).
// Written apart from the program's decoder, after the standard's table of well-formed UTF-8.
std::vector<std::optional<char32_t>> charactersOf(std::string_view s)
{
    std::vector<std::optional<char32_t>> out;
    std::size_t i = 0;
    auto byte = [&](std::size_t k) { return i + k < s.size() ? int(static_cast<unsigned char>(s[i + k])) : -1; };
    auto in = [](int b, int lo, int hi) { return b >= lo && b <= hi; };
    auto tail = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            if (!in(byte(k), 0x80, 0xBF))
                return false;
        return true;
    };
    while (i < s.size()) {
        const int b0 = byte(0);
        const int b1 = byte(1);
        std::size_t length = 0;
        if (b0 <= 0x7F)
            length = 1;
        else if (in(b0, 0xC2, 0xDF) && tail(1, 2))
            length = 2;
        else if ((b0 == 0xE0 && in(b1, 0xA0, 0xBF)) || (b0 == 0xED && in(b1, 0x80, 0x9F))
                 || ((in(b0, 0xE1, 0xEC) || in(b0, 0xEE, 0xEF)) && in(b1, 0x80, 0xBF)))
            length = tail(2, 3) ? 3 : 0;
        else if ((b0 == 0xF0 && in(b1, 0x90, 0xBF)) || (in(b0, 0xF1, 0xF3) && in(b1, 0x80, 0xBF))
                 || (b0 == 0xF4 && in(b1, 0x80, 0x8F)))
            length = tail(2, 4) ? 4 : 0;
        if (length == 0) {
            out.emplace_back();
            ++i;
            continue;
        }
        char32_t cp = length == 1 ? char32_t(b0) : char32_t(b0 & (0x7F >> length));
        for (std::size_t k = 1; k < length; ++k)
            cp = (cp << 6) | char32_t(byte(k) & 0x3F);
        out.emplace_back(cp);
        i += length;
    }
    return out;
}

// The text as the scrambler sees it: every character without a Windows-1252 code, and every
// byte that is not valid UTF-8, becomes '?'. A text of code-page characters is its own.
std::string representable(std::string_view text)
{
    std::string out;
    for (const auto &c : charactersOf(text)) {
        if (c && zelmora::cp1252::fromUnicode(*c))
            appendUtf8(out, *c);
        else
            out += '?';
    }
    return out;
}

// A scrambled text must be valid UTF-8 made of code-page characters only, `count` of them.
std::string outputFault(const char *what, std::string_view out, std::size_t count)
{
    const auto characters = charactersOf(out);
    for (const auto &c : characters) {
        if (!c)
            return std::string(what) + " is not valid UTF-8";
        if (!zelmora::cp1252::fromUnicode(*c))
            return std::string(what) + " holds a character outside the code page";
    }
    if (characters.size() != count)
        return std::string(what) + " has " + std::to_string(characters.size()) + " characters, the text "
               + std::to_string(count);
    return {};
}

} // namespace

std::string checkScrambler(std::string_view text, std::string_view key)
{
    const std::string encoded = geral::EncodeText(text, key);
    const std::string decoded = geral::DecodeText(text, key);
    if (charactersOf(key).empty()) {
        if (encoded != text || decoded != text)
            return "an empty key changed the text";
        return {};
    }
    const std::size_t count = charactersOf(text).size();
    for (const auto &[what, out] : {std::pair{"the encoded text", &encoded}, std::pair{"the decoded text", &decoded}})
        if (std::string fault = outputFault(what, *out, count); !fault.empty())
            return fault;

    // The round trip, both ways round: exact on code-page texts, '?' for the rest.
    const std::string expected = representable(text);
    if (geral::DecodeText(encoded, key) != expected)
        return "decoding the encoded text does not give the text back";
    if (geral::EncodeText(decoded, key) != expected)
        return "encoding the decoded text does not give the text back";

    std::string upperKey(key);
    for (char &c : upperKey)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    if (geral::EncodeText(text, upperKey) != encoded)
        return "the key's letter case changed the result";
    return {};
}

std::string hex(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", unsigned(static_cast<unsigned char>(c)));
        if (!out.empty())
            out += ' ';
        out += two;
    }
    return out;
}

QString hex(const QString &text)
{
    QStringList units;
    for (const QChar c : text)
        units << QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return units.join(QLatin1Char(' '));
}

void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace fuzzcheck
