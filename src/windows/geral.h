#pragma once

// The scrambler that keeps the About window's credits from reading as plain text in the
// program. Each character is shifted by the Windows-1252 code of a key character, modulo
// 256; the key is taken upper-cased, and text position i (from 1) pairs with key position
// (i mod L) + 1, so with a key of four the first character uses the key's second letter.
// Texts are UTF-8; the result always has as many characters as the text, and an empty key
// leaves the text untouched. Plain standard C++.

#include <string>
#include <string_view>

namespace geral {

std::string EncodeText(std::string_view text, std::string_view key);

// The exact inverse of EncodeText under the same key.
std::string DecodeText(std::string_view text, std::string_view key);

} // namespace geral
