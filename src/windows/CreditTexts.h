#pragma once

// The About window's three credit texts. The program holds them only scrambled and
// descrambles them when they are shown. Plain standard C++.

#include <string>
#include <string_view>

namespace zelmora {

enum class Credit {
    Developer, // the developer credit line
    Heading,   // the heading above it
    Notice,    // the notice line
};

// This key protects nothing: it only keeps the credits from reading as plain text in the
// binary, so it stays built in beside them.
inline constexpr std::string_view kCreditKey = "ouro";

// The stored UTF-8 of EncodeText(wording, kCreditKey).
std::string_view scrambledCredit(Credit credit);

// The wording shown on screen: DecodeText(scrambledCredit(credit), kCreditKey).
std::string creditText(Credit credit);

} // namespace zelmora
