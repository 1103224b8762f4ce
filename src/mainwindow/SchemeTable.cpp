/*
 * Runs lookups and list operations over the compile-time kSchemes table. Static asserts check at
 * build time that row k holds position k and that the added numbers use each of 1..kSchemeCount
 * exactly once. Later code relies on that to index by position or by added - 1 without checks.
 * Names are matched as exact UTF-8 bytes, and cell colours are computed from each row's colour
 * source. The scheme combo box is kept sorted with a Brazilian Portuguese collator that ignores
 * case and punctuation.
 */
#include "mainwindow/SchemeTable.h"

#include <QCollator>
#include <QComboBox>
#include <QLocale>
#include <QString>

#include <algorithm>

namespace zelmora {

namespace {

constexpr bool positionsMatchRows()
{
    for (std::size_t k = 0; k < kSchemes.size(); ++k)
        if (kSchemes[k].position != int(k))
            return false;
    return true;
}
static_assert(positionsMatchRows(), "row k of the scheme table must be list position k");

constexpr bool addedOrderIsAPermutation()
{
    // Sized kSchemeCount + 1 so that added values 1..26 index it directly; slot 0 stays unused.
    std::array<bool, kSchemeCount + 1> seen{};
    for (const SchemeRow &row : kSchemes) {
        // With 26 rows, an out-of-range or repeated value is the only way to fail, so passing
        // proves a permutation.
        if (row.added < 1 || row.added > kSchemeCount || seen[std::size_t(row.added)])
            return false;
        seen[std::size_t(row.added)] = true;
    }
    return true;
}
static_assert(addedOrderIsAPermutation(), "every scheme is added exactly once");

const QCollator &schemeCollator()
{
    // ICU's Portuguese collation with punctuation (blanks and hyphens included) ignored gives
    // the list order; a plain or locale-aware compare puts the hyphenated name first.
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setIgnorePunctuation(true);
        return c;
    }();
    return collator;
}

} // namespace

QString schemeName(const SchemeRow &scheme)
{
    // string_view is not null-terminated, so the length is passed explicitly.
    return QString::fromUtf8(scheme.name.data(), qsizetype(scheme.name.size()));
}

QString schemeClassName(const SchemeRow &scheme, ElementData::ColorValue color)
{
    // With a legend, the class is the caption of the legend entry with the same colour, or empty
    // when no entry matches.
    if (scheme.legend) {
        for (const ElementData::LegendEntry &entry : ElementData::LegendEntries(*scheme.legend))
            if (entry.color == color)
                return QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size()));
        return {};
    }
    // A legend-less atomic-number scheme names every in-class cell after itself, e.g.
    // "Aluminóides". NotInClassColor gives an empty name.
    if (scheme.source == ColorSource::AtomicNumber && color != ElementData::NotInClassColor)
        return schemeName(scheme);
    return {};
}

const SchemeRow *schemeNamed(const QString &name)
{
    const QByteArray utf8 = name.toUtf8();
    // The comparison is byte-for-byte, so case, accents and blanks must match the table exactly.
    const std::string_view wanted(utf8.constData(), std::size_t(utf8.size()));
    const auto it = std::find_if(kSchemes.begin(), kSchemes.end(),
                                 [&](const SchemeRow &row) { return row.name == wanted; });
    return it == kSchemes.end() ? nullptr : &*it;
}

const SchemeRow *schemeForSwatch(int swatch)
{
    // Without this check, -1 would match the first row whose familySwatch is kNoSwatch.
    if (swatch == kNoSwatch)
        return nullptr;
    const auto it = std::find_if(kSchemes.begin(), kSchemes.end(),
                                 [&](const SchemeRow &row) { return row.familySwatch == swatch; });
    return it == kSchemes.end() ? nullptr : &*it;
}

const SchemeRow &summaryScheme()
{
    // Found once and cached. The result is dereferenced without a check, so the table must hold an
    // InitialColors row; row 20 is that row.
    static const SchemeRow &summary = *std::find_if(kSchemes.begin(), kSchemes.end(), [](const SchemeRow &row) {
        return row.source == ColorSource::InitialColors;
    });
    return summary;
}

bool isFamilyScheme(const SchemeRow &scheme)
{
    return scheme.source == ColorSource::AtomicNumber && (!scheme.legend || *scheme.legend == Legend::Summary);
}

std::array<QString, kSchemeCount> schemeNamesInAddedOrder()
{
    std::array<QString, kSchemeCount> names;
    for (const SchemeRow &row : kSchemes)
        names[std::size_t(row.added - 1)] = schemeName(row);
    return names;
}

ElementData::ColorValue schemeCellColor(const SchemeRow &scheme, int cellIndex, const CellColors &initialColors)
{
    const auto index = std::int16_t(cellIndex);
    switch (scheme.source) {
    case ColorSource::AtomicNumber:
        // Cell 0 is hydrogen, so atomic number = cell index + 1.
        return scheme.colorFunction(std::int16_t(index + 1));
    case ColorSource::CellIndex:
        return scheme.colorFunction(index);
    case ColorSource::AtomicNumberRamp: {
        const auto i = ElementData::ColorValue(cellIndex);
        // Cell 0 gives all three bytes 255 (white). Cell 117 gives 138, 138 and 255 - 234 = 21.
        return (255 - i) << 16 | (255 - i) << 8 | (255 - 2 * i);
    }
    case ColorSource::InitialColors:
        return initialColors[std::size_t(cellIndex)];
    }
    // Reached only if source holds a value outside the four listed.
    return ElementData::NotInClassColor;
}

bool schemeNameLess(const QString &a, const QString &b) { return schemeCollator().compare(a, b) < 0; }

int insertSchemeName(QComboBox *list, const QString &name)
{
    // Upper bound by binary search: equal names keep the order they came in.
    int low = 0;
    int high = list->count();
    while (low < high) {
        const int middle = (low + high) / 2;
        // Equal names under the collator move right, so a new name goes after its equals. Example:
        // list [A, C], inserting B: middle 1, B < C, high becomes 1; middle 0, B not < A, low
        // becomes 1; B is inserted at 1.
        if (schemeNameLess(name, list->itemText(middle)))
            high = middle;
        else
            low = middle + 1;
    }
    list->insertItem(low, name);
    return low;
}

int insertSchemeAtPosition(QComboBox *list, const SchemeRow &scheme)
{
    int index = 0;
    // Counts the listed schemes with a smaller position; names not found in the table are not
    // counted. Example: list holds positions 3 and 10, inserting position 5 gives index 1.
    for (int k = 0; k < list->count(); ++k) {
        const SchemeRow *listed = schemeNamed(list->itemText(k));
        if (listed && listed->position < scheme.position)
            ++index;
    }
    list->insertItem(index, schemeName(scheme));
    return index;
}

} // namespace zelmora
