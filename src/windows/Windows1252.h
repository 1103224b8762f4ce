#pragma once

// The program's one Windows-1252 table. Texts are UTF-8 everywhere; code that works
// character by character on codes 0..255 (the scrambler, accent folding in the search)
// goes through here so that every part agrees on what a character's code is.
// Plain standard C++.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora::cp1252 {

using Code = std::uint8_t;

// Taken for any character that has no code, and for every byte that is not valid UTF-8.
inline constexpr Code kNoCode = '?';

// The character of a code. The five codes the code page leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the C1 control of the same number, so all 256 round-trip.
char32_t toUnicode(Code code);

// The code of a character, if it has one.
std::optional<Code> fromUnicode(char32_t codePoint);

// As fromUnicode, with kNoCode for a character that has none.
Code codeOf(char32_t codePoint);

// One code per character of a UTF-8 text. Each byte that does not start a valid,
// shortest-form sequence counts as one character of its own, without a code.
std::vector<Code> toCodes(std::string_view utf8);

// The UTF-8 text of a run of codes.
std::string fromCodes(std::span<const Code> codes);

} // namespace zelmora::cp1252
