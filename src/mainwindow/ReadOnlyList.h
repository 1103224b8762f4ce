#pragma once

class QComboBox;

namespace zelmora {

// The element and scheme lists: a drop-down list with an edit field in which nothing can be
// typed and that always shows the chosen item (its text can still be selected and copied with
// Ctrl+C), Arial 12 in the list colours.
void makeReadOnlyList(QComboBox *list);

} // namespace zelmora
