#pragma once

// Lists of atomic numbers written the way the tables read: single numbers and a..b ranges.

#include "elementdata/ElementData.h"

#include <cstdint>
#include <span>

namespace ElementData::detail {

struct AtomicNumberRange {
    constexpr AtomicNumberRange(std::int16_t z) : first(z), last(z) {} // NOLINT: a lone number is a range
    constexpr AtomicNumberRange(std::int16_t from, std::int16_t to) : first(from), last(to) {}

    std::int16_t first;
    std::int16_t last;
};

using AtomicNumberList = std::span<const AtomicNumberRange>;

constexpr bool Contains(AtomicNumberList list, std::int16_t z)
{
    for (const AtomicNumberRange &range : list)
        if (range.first <= z && z <= range.last)
            return true;
    return false;
}

constexpr bool IsElement(std::int16_t z) { return z >= 1 && z <= kElementCount; }

// One row of a classification: the value given to every atomic number in `members`.
template <typename Value>
struct ClassRow {
    Value value;
    AtomicNumberList members;
};

// The value of the first row holding z, else `others`.
template <typename Value>
constexpr Value Classify(std::span<const ClassRow<Value>> rows, Value others, std::int16_t z)
{
    for (const ClassRow<Value> &row : rows)
        if (Contains(row.members, z))
            return row.value;
    return others;
}

} // namespace ElementData::detail
