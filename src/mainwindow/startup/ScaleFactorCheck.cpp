/*
 * Screens QT_SCALE_FACTOR before Qt reads it. The value is trimmed, parsed as a number and checked
 * against 0.25..8; when it fails, it is removed with one warning line.
 */
#include "mainwindow/startup/ScaleFactorCheck.h"

#include <QByteArray>
#include <QtGlobal>

#include <charconv>
#include <cmath>
#include <string>

namespace zelmora {

namespace {

constexpr double kSmallest = 0.25, kLargest = 8.0;
constexpr std::size_t kShownLength = 40;

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The value as the warning shows it: on one line, printable, not too long.
std::string shown(std::string_view value)
{
    std::string result;
    // Only the first 40 characters are shown, followed by "..." when the value was longer.
    for (const char c : value.substr(0, kShownLength))
        result += (c >= ' ' && c != '\x7f') ? c : '?';
    if (value.size() > kShownLength)
        result += "...";
    return result;
}

} // namespace

bool isUsableScaleFactor(std::string_view value)
{
    value = trimmed(value);
    // std::from_chars does not accept a leading '+', so one is stripped: " +2 " parses as 2.
    if (!value.empty() && value.front() == '+')
        value.remove_prefix(1);
    double factor = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), factor);
    // The whole text must be consumed, and the number must be finite and in range. "1.5" passes;
    // "2x" stops early and fails; "inf" parses but is not finite; "0" is below 0.25.
    return error == std::errc() && end == value.data() + value.size() && std::isfinite(factor)
           && factor >= kSmallest && factor <= kLargest;
}

void dropUnusableScaleFactor(std::FILE *warnings)
{
    const QByteArray value = qgetenv("QT_SCALE_FACTOR");
    if (value.isEmpty() || isUsableScaleFactor(std::string_view(value.constData(), std::size_t(value.size()))))
        return;
    qunsetenv("QT_SCALE_FACTOR");
    std::fprintf(warnings,
                 "Zelmora: QT_SCALE_FACTOR=\"%s\" ignorado: a escala deve ser um número de 0.25 a 8; "
                 "o Zelmora abre na escala normal.\n",
                 shown(std::string_view(value.constData(), std::size_t(value.size()))).c_str());
}

} // namespace zelmora
