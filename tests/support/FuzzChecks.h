#pragma once

// What must hold for the search's decision and for the scrambler on any input at all. Shared by
// the seeded run of tst_fuzz and the libFuzzer harnesses under fuzz/, so both check the same
// things. Each check gives the empty text when everything held, otherwise what broke.

#include <QString>

#include <string>
#include <string_view>

namespace fuzzcheck {

// zelmora::search::decide on `text` with the symbols the cells show.
QString checkSearch(const QString &text);

// geral::EncodeText and DecodeText on `text` under `key`; both may be any bytes.
std::string checkScrambler(std::string_view text, std::string_view key);

// Space-separated hex of bytes, and of UTF-16 units, so a failing input can be rebuilt exactly.
std::string hex(std::string_view bytes);
QString hex(const QString &text);

// Appends the UTF-8 of any code point below U+110000, surrogates too (as CESU-8 would).
void appendUtf8(std::string &out, char32_t cp);

} // namespace fuzzcheck
