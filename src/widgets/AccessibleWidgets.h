#pragma once

namespace zelmora {

// Lets screen readers see the project's clickable labels (swatches, the logo's frame) and
// pictures as buttons they can name and press, or as pictures and texts where a click does
// nothing, and the read-only boxes as text to read and never edit; keeps every press, options
// and check boxes included, from acting behind a modal window. Call once the application
// exists; idempotent.
void installAccessibleWidgets();

} // namespace zelmora
