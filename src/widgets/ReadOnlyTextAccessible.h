#pragma once

class QAccessibleInterface;
class QLineEdit;
class QPlainTextEdit;

namespace zelmora {

// What screen readers get from a read-only box: its text, caret and selection, reported
// read-only and nothing else. No editable-text interface is offered, so an accessibility
// client's insert, delete or replace fails as it should instead of seeming to succeed.
QAccessibleInterface *readOnlyTextAccessible(QLineEdit *box);
QAccessibleInterface *readOnlyTextAccessible(QPlainTextEdit *box);

} // namespace zelmora
