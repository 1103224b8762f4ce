#pragma once

// A seeded generator of texts that tend to break text handling: empty, blanks only, a few
// characters or 10,000, control characters, invalid UTF-8, lone surrogates, every
// Windows-1252 character, emoji and joiners, combining marks, right-to-left marks, letters
// whose case mapping changes the length, element names, symbols and numbers in any case, the
// search's keywords. Input n of seed s depends on (s, n) alone, so one input can be replayed
// without the ones before it.

#include <QString>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace nasty {

// Texts no one should be able to break text handling with, each under a name: the window's
// search is tried on them, and the libFuzzer runs start from them (fuzz/write_seeds.cpp).
std::vector<std::pair<const char *, QString>> namedTexts();

class Generator
{
public:
    Generator(std::uint64_t seed, std::uint64_t input);

    // UTF-16 as a search box may hold it, lone surrogates included.
    QString text();
    // Any bytes: mostly UTF-8, with invalid sequences and encoded surrogates mixed in.
    std::string bytes();
    // Valid UTF-8 of Windows-1252 characters only: the texts the scrambler gives back exactly.
    std::string codePageText();
    // A scrambler key: empty, a word in any case, or nasty bytes, short or long.
    std::string key();

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

private:
    int length();

    std::mt19937_64 m_random;
};

} // namespace nasty
