/*
 * Converts between UTF-8 and Windows-1252 codes. toCodes decodes one UTF-8 sequence at a time with
 * decodeOne and maps each character through fromUnicode. fromUnicode keeps codes below 0x80 and
 * from 0xA0 to 0xFF as the same number and searches kHighCodes for the rest. fromCodes maps each
 * code through toUnicode and encodes the result with appendUtf8.
 */
#include "windows/Windows1252.h"

#include <array>

namespace zelmora::cp1252 {

namespace {

// Codes 0x80..0x9F; every other code is the Latin-1 character of the same number.
constexpr std::array<char16_t, 32> kHighCodes = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', // 0x80
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F', // 0x88
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', // 0x90
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178', // 0x98
};

// A continuation byte has the bit pattern 10xxxxxx.
constexpr bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Decodes the sequence at the start of a non-empty `text`; length 0 means its first byte is invalid.
struct Decoded {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

Decoded decodeOne(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};

    std::size_t length = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        smallest = 0x10000;
    } else {
        return {};
    }
    // A sequence cut short by the end of the text is invalid; toCodes then skips only its lead
    // byte.
    if (text.size() < length)
        return {};
    // Keeps the lead byte's payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three and 0x07
    // for four.
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte))
            return {};
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (codePoint < smallest || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF)
        return {};
    return {codePoint, length};
}

// Every code's character lies below U+10000, so three bytes are enough.
void appendUtf8(std::string &out, char32_t codePoint)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

char32_t toUnicode(Code code)
{
    // Only 0x80 to 0x9F differ from Latin-1.
    if (code >= 0x80 && code <= 0x9F)
        return kHighCodes[code - 0x80];
    return code;
}

std::optional<Code> fromUnicode(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<Code>(codePoint);
    // Searches the 32 entries in order. A code point from 0x80 to 0x9F has a code only if
    // kHighCodes holds it.
    for (std::size_t i = 0; i < kHighCodes.size(); ++i) {
        if (kHighCodes[i] == codePoint)
            return static_cast<Code>(0x80 + i);
    }
    return std::nullopt;
}

Code codeOf(char32_t codePoint)
{
    return fromUnicode(codePoint).value_or(kNoCode);
}

std::vector<Code> toCodes(std::string_view utf8)
{
    std::vector<Code> codes;
    // Each character takes at least one byte, so the codes never outnumber the bytes.
    codes.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded decoded = decodeOne(utf8);
        // An invalid byte yields one kNoCode, and only that byte is dropped, so what follows is
        // read again. The overlong pair C0 80 therefore gives two kNoCode codes.
        if (decoded.length == 0) {
            codes.push_back(kNoCode);
            utf8.remove_prefix(1);
        } else {
            codes.push_back(codeOf(decoded.codePoint));
            utf8.remove_prefix(decoded.length);
        }
    }
    return codes;
}

std::string fromCodes(std::span<const Code> codes)
{
    std::string text;
    // Only a lower bound, since each code becomes one to three bytes.
    text.reserve(codes.size());
    for (const Code code : codes)
        appendUtf8(text, toUnicode(code));
    return text;
}

} // namespace zelmora::cp1252
