#pragma once

#include <QString>

namespace zelmora {

// Fixed texts of the property panels. Every line ends with CR LF.

// The note of the physical panel (txtInfoF).
QString physicalNoteText();

// The note of the electronic panel (txtInfoQ).
QString electronicNoteText();

// Appended to the conductivity wherever it is shown: the record gives a bare number.
inline const QString kConductivityUnit = QStringLiteral(" E6/ohms/m");

// The fourteen bibliographic references (txtRefBibliografica), each followed by an empty line.
QString referenceText();

} // namespace zelmora
