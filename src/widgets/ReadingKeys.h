#pragma once

class QKeyEvent;

namespace zelmora {

// Keys that move the caret or extend the selection in a box of fixed text: the arrows,
// Home/End and the page keys, alone or with Shift and Ctrl, and Ctrl+A. None of them changes
// the text, and a screen reader reads the box by them, line by line.
bool isReadingKey(const QKeyEvent *event);

} // namespace zelmora
