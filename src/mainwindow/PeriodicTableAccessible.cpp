/*
 * Builds the screen-reader tree for the periodic table widget. A factory, registered once, gives
 * Qt a PeriodicTableAccessible for any PeriodicTable. Its first kCellCount children are
 * CellAccessible objects and the rest are the widget's ordinary child widgets. Cell interfaces are
 * registered with QAccessible on first request, and their ids are cached so that later lookups
 * return the same object. The table interface unregisters them when it is destroyed. Each cell
 * keeps only a guarded table pointer and its index, so name, rectangle, state and press are all
 * read from the table at call time.
 */
#include "mainwindow/PeriodicTableAccessible.h"

#include "mainwindow/PeriodicTable.h"
#include "widgets/ModalGuard.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <array>

namespace zelmora {

namespace {

// One cell: a button named by element and number ("Ferro, 26"), described by its state and
// the current scheme's class, pressed as a click presses it (not behind a modal window),
// selected while it is highlighted.
// It asks the table for everything, so it never goes stale.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    CellAccessible(PeriodicTable *table, int index)
        : m_table(table)
        , m_index(index)
    {
    }

    const PeriodicTable *table() const { return m_table; }
    int index() const { return m_index; }

    // QPointer becomes null once the table is destroyed, so from then on every method returns
    // empty or invalid results.
    bool isValid() const override { return m_table; }
    // No QObject backs a cell, so Qt knows it only through the interface pointer and its
    // registered id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_table ? m_table->window()->windowHandle() : nullptr; }

    // This goes through Qt's cache, and through the factory below, so it yields the table's
    // PeriodicTableAccessible.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_table); }
    // Cells are leaves.
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!m_table)
            return {};
        // Only Name and Description come from the table; Value, Help and the other text kinds stay
        // empty.
        switch (t) {
        case QAccessible::Name:
            return m_table->cellAccessibleName(m_index);
        case QAccessible::Description:
            return m_table->cellDescription(m_index);
        default:
            return {};
        }
    }
    // Cell texts cannot be changed from outside, so writes are ignored.
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        if (!m_table)
            return {};
        // cellRect is in table coordinates, but accessibility rectangles are in screen
        // coordinates, so the top-left corner is mapped to global.
        const QRect cell = m_table->cellRect(m_index);
        return {m_table->mapToGlobal(cell.topLeft()), cell.size()};
    }

    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_table) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.selected = m_table->cellHighlighted(m_index);
        // Focused needs both conditions, so a highlighted cell does not report focus while the
        // keyboard is elsewhere.
        state.focused = state.selected && m_table->hasFocus();
        // Visibility follows the whole table; a single cell has no visibility of its own.
        state.invisible = !m_table->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other interface type gets nullptr.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    void doAction(const QString &action) override
    {
        // Any action name other than press is ignored, and so is a press after the table is gone.
        if (action == pressAction() && m_table && !behindModalWindow(m_table))
            m_table->pressCell(m_index);
    }

private:
    QPointer<PeriodicTable> m_table;
    int m_index;
};

// The table: children 0..117 are the cells, in atomic-number order; the widgets placed on the
// table follow them. A cell's interface is made when first asked for and kept, so that screen
// readers meet the same object every time.
class PeriodicTableAccessible : public QAccessibleWidget
{
public:
    explicit PeriodicTableAccessible(PeriodicTable *table)
        : QAccessibleWidget(table)
    {
    }

    // A zero id marks a cell that was never asked for, so only registered cells are deleted.
    ~PeriodicTableAccessible() override
    {
        for (QAccessible::Id id : m_cells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    // Example: with 3 child widgets the count is kCellCount + 3, and child(kCellCount + 2) maps to
    // widget child 2.
    int childCount() const override { return PeriodicTable::kCellCount + QAccessibleWidget::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < PeriodicTable::kCellCount)
            return cell(index);
        return QAccessibleWidget::child(index - PeriodicTable::kCellCount);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // A cell that belongs to a different table returns -1 instead of its index.
        if (const auto *c = dynamic_cast<const CellAccessible *>(child))
            return c->table() == table() ? c->index() : -1;
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : PeriodicTable::kCellCount + widget;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        // x and y are global. cellAt takes table coordinates and returns a negative value when no
        // cell is under the point.
        const int index = table()->cellAt(table()->mapFromGlobal(QPoint(x, y)));
        if (index >= 0)
            return cell(index);
        // Child widgets are tried in order, and the first whose rectangle holds the point wins.
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *widget = QAccessibleWidget::child(i);
            if (widget && widget->rect().contains(x, y))
                return widget;
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        // While the table has keyboard focus, focus is reported on the selected cell. Otherwise
        // the widget's own focus child is used.
        if (table()->hasFocus() && table()->selectedCell() >= 0)
            return cell(table()->selectedCell());
        return QAccessibleWidget::focusChild();
    }

private:
    PeriodicTable *table() const { return static_cast<PeriodicTable *>(widget()); }

    // index must be in 0..kCellCount-1; std::array indexing does no bounds check.
    QAccessibleInterface *cell(int index) const
    {
        // Taking a reference into the mutable cache means the new id is stored for every later
        // call.
        QAccessible::Id &id = m_cells[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(table(), index));
        return QAccessible::accessibleInterface(id);
    }

    // Zero-initialised: 0 means not yet registered.
    mutable std::array<QAccessible::Id, PeriodicTable::kCellCount> m_cells{};
};

// The class name is ignored. Returning nullptr lets Qt fall back to other factories for objects
// that are not a PeriodicTable.
QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *table = qobject_cast<PeriodicTable *>(object))
        return new PeriodicTableAccessible(table);
    return nullptr;
}

} // namespace

void installPeriodicTableAccessibility()
{
    // The static local is initialised exactly once, even across threads, so repeated calls install
    // the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zelmora
