#include "windows/geral.h"

#include "windows/Windows1252.h"

#include <vector>

namespace geral {

namespace {

using zelmora::cp1252::Code;

// Only a..z are upper-cased: "ouro" and "OURO" must scramble alike, and accented
// key letters are left as they are.
std::vector<Code> keyCodes(std::string_view key)
{
    std::vector<Code> codes = zelmora::cp1252::toCodes(key);
    for (Code &code : codes) {
        if (code >= 'a' && code <= 'z')
            code = static_cast<Code>(code - 'a' + 'A');
    }
    return codes;
}

std::string shift(std::string_view text, std::string_view key, bool forward)
{
    const std::vector<Code> keyCode = keyCodes(key);
    if (keyCode.empty())
        return std::string(text);
    std::vector<Code> codes = zelmora::cp1252::toCodes(text);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // Zero-based index i is position i + 1, whose key character is (i + 1) mod L, zero-based.
        const Code k = keyCode[(i + 1) % keyCode.size()];
        // Narrowing to 8 bits keeps the low bits: the wrap modulo 256, both ways.
        codes[i] = static_cast<Code>(forward ? codes[i] + k : codes[i] - k);
    }
    return zelmora::cp1252::fromCodes(codes);
}

} // namespace

std::string EncodeText(std::string_view text, std::string_view key)
{
    return shift(text, key, true);
}

std::string DecodeText(std::string_view text, std::string_view key)
{
    return shift(text, key, false);
}

} // namespace geral
