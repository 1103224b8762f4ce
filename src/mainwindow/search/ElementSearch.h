#pragma once

// What a search decides, apart from the window: the text as typed in, what to do out. Total on
// any text. Nothing is kept between searches; the records are fetched again on every pass.

#include <QString>

#include <cstdint>
#include <span>

namespace zelmora::search {

enum class Action {
    None,      // an empty box, or the reserved text
    Select,    // select `atomicNumber`
    MoreInfo,  // "INFO": the more-information window
    About,     // "SOBRE": the About window
    NotFound,  // the warning box
};

struct Outcome {
    Action action = Action::None;
    std::int16_t atomicNumber = 0; // 1..118 with Select, else 0

    bool operator==(const Outcome &) const = default;
};

// `symbols[Z - 1]` is the symbol of element Z, as the cells show it.
Outcome decide(const QString &text, std::span<const QString> symbols);

// Upper case for comparing, accented letters included (é becomes É); no locale.
QString upperCased(const QString &text);

// The accented A, E, I and C-cedilla, taken by their Windows-1252 codes, become plain letters;
// everything else stays, so the length does too.
QString FoldAccents(const QString &text);

// The warning box when nothing matches.
QString notFoundText(const QString &typed);
QString notFoundTitle();

} // namespace zelmora::search
