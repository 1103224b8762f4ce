#pragma once

#include <QString>

namespace zelmora {

// Teaching texts of the more-information window. Each line ends with CR LF, the last one too.

// The introduction to the periodic table (txtInfo): two paragraphs of lines up to 86 characters.
QString introductionText();

// Notes on the groups, the symbols and the names of the elements (txtInfoGrupos): three
// sections, each heading framed by lines of 70 "=".
QString groupsText();

} // namespace zelmora
