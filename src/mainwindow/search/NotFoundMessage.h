#pragma once

class QString;
class QWidget;

namespace zelmora::search {

// The warning that nothing matches `typed`, modal over `parent`; returns when it is closed.
void showNotFound(QWidget *parent, const QString &typed);

} // namespace zelmora::search
