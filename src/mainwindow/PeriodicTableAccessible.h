#pragma once

namespace zelmora {

// Lets screen readers see the periodic table's cells: the table's accessible interface has one
// child per cell, in atomic-number order, then its child widgets. Idempotent; the table calls
// it when it is built.
void installPeriodicTableAccessibility();

} // namespace zelmora
