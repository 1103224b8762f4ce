// The search: the reserved text, two keywords, then four passes over the elements that grow
// looser one after the other. An earlier pass wins whatever the atomic numbers; within a pass
// the lower atomic number wins, the Portuguese name before the English one.

#include "mainwindow/search/ElementSearch.h"

#include "elementdata/ElementData.h"
#include "widgets/TextLines.h"
#include "widgets/Theme.h"
#include "windows/Windows1252.h"

#include <optional>

namespace zelmora::search {

namespace {

using ElementData::kElementCount;

// The reserved text: a search for it does nothing at all.
constexpr QStringView kReserved = u"V.E.L.K.A.R.N.";

// Accent folding by Windows-1252 code: a range of codes and the plain letter they become.
struct Fold {
    cp1252::Code first;
    cp1252::Code last;
    char16_t plain;
};

constexpr Fold kFolds[] = {
    {192, 197, u'A'}, {224, 229, u'a'}, // À..Å, à..å
    {200, 203, u'E'}, {232, 235, u'e'}, // È..Ë, è..ë
    {204, 207, u'I'}, {236, 239, u'i'}, // Ì..Ï, ì..ï
    {199, 199, u'C'}, {231, 231, u'c'}, // Ç, ç
};

// Two texts agree on n characters when their first n characters (all of a shorter one) are equal.
bool agree(QStringView a, QStringView b, qsizetype n) { return a.left(n) == b.left(n); }

struct Names {
    QString portuguese;
    QString english;
};

// The two names of element z, upper-cased, from a fresh record.
std::optional<Names> upperNames(std::int16_t z)
{
    const std::optional<ElementData::ElementRecord> record = ElementData::GetElementRecord(z);
    if (!record)
        return std::nullopt;
    return Names{upperCased(QString::fromStdString((*record)[ElementData::Name])),
                 upperCased(QString::fromStdString((*record)[ElementData::EnglishName]))};
}

// Pass 1: five characters of either name, or the whole symbol, or the whole number.
std::optional<std::int16_t> fullTextPass(const QString &upper, std::span<const QString> symbols)
{
    for (std::int16_t z = 1; z <= kElementCount; ++z) {
        const auto names = upperNames(z);
        if (names && (agree(names->portuguese, upper, 5) || agree(names->english, upper, 5)))
            return z;
        if (std::size_t(z - 1) < symbols.size() && upperCased(symbols[std::size_t(z - 1)]) == upper)
            return z;
        if (QString::number(z) == upper)
            return z;
    }
    return std::nullopt;
}

// Passes 2 to 4: the first element whose Portuguese name, or else English name, matches.
template <class Matches>
std::optional<std::int16_t> namePass(Matches matches)
{
    for (std::int16_t z = 1; z <= kElementCount; ++z) {
        if (const auto names = upperNames(z); names && (matches(names->portuguese) || matches(names->english)))
            return z;
    }
    return std::nullopt;
}

} // namespace

Outcome decide(const QString &text, std::span<const QString> symbols)
{
    if (text == kReserved)
        return {};
    const QString upper = upperCased(text);
    if (upper == u"INFO")
        return {Action::MoreInfo};
    if (upper == u"SOBRE")
        return {Action::About};
    if (text.isEmpty())
        return {};

    std::optional<std::int16_t> found = fullTextPass(upper, symbols);
    if (!found)
        found = namePass([&](const QString &name) { return agree(name, upper, 3); });
    if (!found) {
        const QString folded = FoldAccents(upper.left(3));
        found = namePass([&](const QString &name) { return FoldAccents(name.left(3)) == folded; });
    }
    if (!found)
        found = namePass([&](const QString &name) { return agree(name, upper, 2); });

    if (found)
        return {Action::Select, *found};
    return {Action::NotFound};
}

QString upperCased(const QString &text) { return text.toUpper(); }

QString FoldAccents(const QString &text)
{
    QString folded = text;
    for (QChar &character : folded) {
        const std::optional<cp1252::Code> code = cp1252::fromUnicode(character.unicode());
        if (!code)
            continue;
        for (const Fold &fold : kFolds) {
            if (*code >= fold.first && *code <= fold.last) {
                character = QChar(fold.plain);
                break;
            }
        }
    }
    return folded;
}

QString notFoundText(const QString &typed)
{
    return QStringLiteral("Nenhuma ocorrência encontrada para: ") + kLineEnd + typed;
}

QString notFoundTitle() { return theme::kProductName + QStringLiteral(" - Localizar"); }

} // namespace zelmora::search
