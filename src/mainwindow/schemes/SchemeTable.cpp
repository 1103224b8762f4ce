/*
 * Holds the rules around the scheme table, kSchemes: compile-time checks of its order, lookups by
 * name, swatch and source, and the colour and note each scheme gives a cell. schemeCellColor and
 * schemeCellNote dispatch on a row's ColorSource. Their inputs, the initial colours and a
 * temperature, come from the caller. The combo-box helpers fill the scheme list in "added" order
 * while keeping every item at its sorted list position.
 */
#include "mainwindow/schemes/SchemeTable.h"

#include "elementdata/PhysicalState.h"
#include "elementdata/ValueGradients.h"
#include "mainwindow/panels/PanelTexts.h"
#include "mainwindow/schemes/GradientBar.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>

#include <algorithm>

namespace zelmora {

namespace {

// Row k must have position k, so a list position can index kSchemes directly.
constexpr bool positionsMatchRows()
{
    for (std::size_t k = 0; k < kSchemes.size(); ++k)
        if (kSchemes[k].position != int(k))
            return false;
    return true;
}
static_assert(positionsMatchRows(), "row k of the scheme table must be list position k");

// Each "added" rank is from 1 to the scheme count and used once, so schemeNamesInAddedOrder fills
// every slot.
constexpr bool addedOrderIsAPermutation()
{
    std::array<bool, kSchemeCount + 1> seen{};
    for (const SchemeRow &row : kSchemes) {
        if (row.added < 1 || row.added > kSchemeCount || seen[std::size_t(row.added)])
            return false;
        seen[std::size_t(row.added)] = true;
    }
    return true;
}
static_assert(addedOrderIsAPermutation(), "every scheme is added exactly once");

// Value schemes (gradient and state at temperature) must sit at positions from kSortedSchemeCount
// on. A row has a property exactly when it is a gradient.
constexpr bool valueSchemesFollowTheSorted()
{
    for (const SchemeRow &row : kSchemes) {
        const bool value = row.source == ColorSource::ValueGradient || row.source == ColorSource::StateAtTemperature;
        if (value != (row.position >= kSortedSchemeCount) || (row.source == ColorSource::ValueGradient) != bool(row.property))
            return false;
    }
    return true;
}
static_assert(valueSchemesFollowTheSorted(), "the value schemes come after the sorted ones, each gradient with its property");

} // namespace

QString schemeName(const SchemeRow &scheme)
{
    return QString::fromUtf8(scheme.name.data(), qsizetype(scheme.name.size()));
}

QString schemeClassName(const SchemeRow &scheme, ElementData::ColorValue color)
{
    // Schemes with a legend name a colour by the legend entry of exactly that colour; a colour in
    // no entry gives an empty name.
    if (scheme.legend) {
        for (const ElementData::LegendEntry &entry : ElementData::LegendEntries(*scheme.legend))
            if (entry.color == color)
                return QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size()));
        return {};
    }
    // A family scheme without a legend has one class: any coloured cell belongs to it and is named
    // after the scheme.
    if (scheme.source == ColorSource::AtomicNumber && color != ElementData::NotInClassColor)
        return schemeName(scheme);
    return {};
}

const SchemeRow *schemeNamed(const QString &name)
{
    // The search compares UTF-8 bytes with the rows' names and returns null for a name not in the
    // table.
    const QByteArray utf8 = name.toUtf8();
    const std::string_view wanted(utf8.constData(), std::size_t(utf8.size()));
    const auto it = std::find_if(kSchemes.begin(), kSchemes.end(),
                                 [&](const SchemeRow &row) { return row.name == wanted; });
    return it == kSchemes.end() ? nullptr : &*it;
}

const SchemeRow *schemeForSwatch(int swatch)
{
    // Answered first, so a row whose familySwatch equals kNoSwatch is never returned for it.
    if (swatch == kNoSwatch)
        return nullptr;
    const auto it = std::find_if(kSchemes.begin(), kSchemes.end(),
                                 [&](const SchemeRow &row) { return row.familySwatch == swatch; });
    return it == kSchemes.end() ? nullptr : &*it;
}

const SchemeRow &summaryScheme()
{
    // Found once and kept. It dereferences the search result, so the table must hold a row with
    // ColorSource::InitialColors.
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

ElementData::ColorValue schemeCellColor(const SchemeRow &scheme, int cellIndex, const SchemeInputs &inputs)
{
    // Out-of-range cells get the not-in-class colour. AtomicNumber rows take index + 1, CellIndex
    // rows the index itself.
    if (cellIndex < 0 || cellIndex >= ElementData::kElementCount)
        return ElementData::NotInClassColor;
    const auto index = std::int16_t(cellIndex);
    switch (scheme.source) {
    case ColorSource::AtomicNumber:
        return scheme.colorFunction(std::int16_t(index + 1));
    case ColorSource::CellIndex:
        return scheme.colorFunction(index);
    case ColorSource::AtomicNumberRamp: {
        const auto i = ElementData::ColorValue(cellIndex);
        // A ramp from white that loses blue twice as fast: cell 0 gives 0xFFFFFF, cell 10 gives R
        // 245, G 245, B 235 (0xF5F5EB).
        return (255 - i) << 16 | (255 - i) << 8 | (255 - 2 * i);
    }
    case ColorSource::InitialColors:
        return inputs.initialColors[std::size_t(cellIndex)];
    case ColorSource::ValueGradient:
        return scheme.property ? ElementData::ColorByValue(*scheme.property, std::int16_t(index + 1))
                               : ElementData::NotInClassColor;
    case ColorSource::StateAtTemperature:
        return ElementData::ColorStateAtTemperature(std::int16_t(index + 1), inputs.kelvin);
    }
    return ElementData::NotInClassColor;
}

QString shownValueText(const std::string &recordText)
{
    // The record's own digits are kept and only the decimal point becomes a comma.
    return QString::fromStdString(recordText).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString kelvinText(double kelvin) { return decimalText(kelvin, 2) + QStringLiteral(" K"); }

QString celsiusText(double celsius) { return decimalText(celsius, 2) + QStringLiteral(" °C"); }

QString schemeCellNote(const SchemeRow &scheme, int cellIndex, double kelvin)
{
    const auto z = std::int16_t(cellIndex + 1);
    if (cellIndex < 0 || cellIndex >= ElementData::kElementCount)
        return {};
    // For example "Sólido a 298,15 K (… °C)". With no data, the class name alone is returned,
    // without a temperature.
    if (scheme.source == ColorSource::StateAtTemperature) {
        const QString state = schemeClassName(scheme, ElementData::ColorStateAtTemperature(z, kelvin));
        if (ElementData::StateAt(z, kelvin) == ElementData::PhysicalState::NoData)
            return state;
        return QStringLiteral("%1 a %2 (%3)")
            .arg(state, kelvinText(kelvin), celsiusText(kelvin - ElementData::kKelvinAtZeroCelsius));
    }
    if (scheme.source != ColorSource::ValueGradient || !scheme.property)
        return {};
    if (!ElementData::ElementValue(*scheme.property, z))
        return QStringLiteral("sem dados");
    // The record is dereferenced on the assumption that an element with a value for the property
    // also has a record.
    const std::optional<ElementData::ElementRecord> record = ElementData::GetElementRecord(z);
    QString text = shownValueText((*record)[ElementData::SlotOf(*scheme.property)]);
    if (*scheme.property == ElementData::Property::ElectricalConductivity)
        text += kConductivityUnit;
    return text;
}

void addSchemeNames(QComboBox *list)
{
    // Signals stay blocked until the function returns, the final setCurrentIndex(-1) included, so
    // building the list chooses no scheme.
    const QSignalBlocker noSchemeChoice(list);
    for (const QString &name : schemeNamesInAddedOrder())
        if (const SchemeRow *scheme = schemeNamed(name))
            insertSchemeAtPosition(list, *scheme);
    // No item is current afterwards, the -1 case that CurrentScheme::choose turns down.
    list->setCurrentIndex(-1);
}

int insertSchemeAtPosition(QComboBox *list, const SchemeRow &scheme)
{
    int index = 0;
    // The insertion index counts the listed schemes of lower position. If positions 0, 3 and 5 are
    // listed, position 4 goes in at index 2, so the list ends in position order whatever the
    // insertion order. Items whose text names no scheme are not counted.
    for (int k = 0; k < list->count(); ++k) {
        const SchemeRow *listed = schemeNamed(list->itemText(k));
        if (listed && listed->position < scheme.position)
            ++index;
    }
    list->insertItem(index, schemeName(scheme));
    return index;
}

} // namespace zelmora
