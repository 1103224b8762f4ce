#include "windows/CreditTexts.h"

#include "windows/geral.h"

#include <algorithm>

namespace zelmora {

namespace {

// Written out byte by byte so that no run of the wording survives in the source either.
constexpr std::string_view kDeveloper =
    "\xC5\xA1\xC3\x83\xC3\x84\xC2\xB8\xC3\x85\xC2\xB7\x6F\xC2\xA9\xC2\xBA\xC2\xBE\xC2\xBC\xC2\xBE"
    "\xC3\x87\xC2\xB3\x6F\xC2\xB3\xC2\xBA\x72\xC3\x82\xC2\xBE\xC2\xBB\xC3\x86\xC3\x86\xC2\xB0\xC3\x87"
    "\xC2\xB7\x6F\xC2\xB4\xC2\xB9\xC3\x87\xC2\xB2\xC2\xB0\xC3\x89\xC2\xBB\xC3\x85\xC2\xBE\xC6\x92";
constexpr std::string_view kHeading =
    "\xE2\x84\xA2\xC2\xB7\xC3\x82\xC2\xB4\xC3\x83\xC3\x88\xC2\xBE\xC2\xBB\xC3\x8B\xC2\xBB\xC2\xB3"
    "\xC2\xBE\x75\xC3\x82\xC2\xBE\xC3\x81\xC2\x8F";
constexpr std::string_view kNotice =
    "\xC2\xA8\xC3\x81\xC2\xB5\xC3\x83\xC3\x8C\xC2\xB3\xC3\x81\xC2\xB4\x75\xC2\xBE\xC2\xB8\xC3\x85"
    "\xC3\x87\xC2\xB7\x6F\x77\xC5\x93\xC2\xA2\xE2\x80\xBA\x78";

// Characters of well-formed UTF-8: every byte but the continuation bytes starts one.
constexpr std::size_t characterCount(std::string_view utf8)
{
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

// A regenerated text must keep its length in characters.
static_assert(characterCount(kDeveloper) == 37);
static_assert(characterCount(kHeading) == 17);
static_assert(characterCount(kNotice) == 20);

} // namespace

std::string_view scrambledCredit(Credit credit)
{
    switch (credit) {
    case Credit::Developer:
        return kDeveloper;
    case Credit::Heading:
        return kHeading;
    case Credit::Notice:
        return kNotice;
    }
    return {};
}

std::string creditText(Credit credit)
{
    return geral::DecodeText(scrambledCredit(credit), kCreditKey);
}

} // namespace zelmora
