#pragma once

#include "elementdata/ElementData.h"

#include <QFont>
#include <QWidget>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace zelmora {

class CaptionLayout;

// The table canvas (pctTabela): one widget that paints the 118 element cells of the grid
// (back colour, caption, the state colour of the text, the selected cell's mark), maps points
// to cells, and reports presses, clicks and keys; the window decides what they mean. Screen
// readers see each cell as a child of the table. The other controls on the table (markers,
// period and group labels, selected-element display, legends) are child widgets placed on it.
//
// Cells are addressed by index, atomic number - 1 (0..117). An index outside that range reads
// as empty or zero and changes nothing. Every change repaints only the cells it changes.
class PeriodicTable : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCellCount = ElementData::kElementCount;

    // The cells stand at their grid places with their symbols, summary colours and state
    // colours, in the widget's type at its size; none is selected.
    explicit PeriodicTable(QWidget *parent = nullptr);
    ~PeriodicTable() override;

    // What each cell shows.
    QRect cellRect(int index) const;             // in this widget's coordinates
    QString cellText(int index) const;           // "Fe\r\n26", or "Fe" alone
    QString cellToolTip(int index) const;        // "26 - Ferro", and the cell's note below it
    std::uint32_t cellBackColor(int index) const; // 0x00BBGGRR
    std::uint32_t cellTextColor(int index) const; // 0x00BBGGRR
    bool cellHighlighted(int index) const;       // the selected cell: frame and bold type
    qreal cellPointSize(int index) const;
    QRect selectionRect() const;                 // where the selection frame is drawn; empty if none
    int selectedCell() const { return m_selected; } // -1 if none

    // The cell under a point of this widget, or -1 between and beside the cells.
    int cellAt(const QPoint &point) const;

    // What screen readers get for a cell: its name ("Ferro, 26") and its description,
    // worked out by the describer only when asked.
    QString cellAccessibleName(int index) const;
    QString cellDescription(int index) const;

    void setCellBackColor(int index, ElementData::ColorValue color);
    void setCellText(int index, const QString &caption);
    void setCellPointSize(int index, qreal pointSize);
    void setCellToolTip(int index, const QString &toolTip);
    void setCellAccessibleName(int index, const QString &name);
    void setCellDescriber(std::function<QString(int index)> describer);
    // A line the tool tips add below "26 - Ferro" where it gives one ("7,86 g/cm³"), worked out
    // only when a tip is asked for.
    void setCellNoter(std::function<QString(int index)> noter);

    // Moves the selection mark, bold type and frame, to the cell (-1: none) and tells screen
    // readers. Selecting the selected cell again changes nothing.
    void setSelectedCell(int index);

    // A left click on the cell, as screen readers press it: cellPressed, then cellClicked.
    void pressCell(int index);

    // While a batch lives, the cells changed wait to be repainted; when the last batch ends,
    // all of them are asked for in one repaint. Asking cell by cell costs more than painting
    // when a scheme or the symbol mode changes every cell.
    class [[nodiscard]] UpdateBatch
    {
    public:
        explicit UpdateBatch(PeriodicTable &table);
        ~UpdateBatch();
        UpdateBatch(const UpdateBatch &) = delete;
        UpdateBatch &operator=(const UpdateBatch &) = delete;

    private:
        PeriodicTable &m_table;
    };

    enum class Layer : unsigned {
        Background = 0x1,    // the canvas colour under everything
        Cells = 0x2,         // back colours and captions, the selected cell in bold type
        SelectionMark = 0x4, // the frame around the selected cell
        FocusMark = 0x8,     // the dashed edge that shows the keyboard focus
        Children = 0x10,     // the controls placed on the table, as they look now
    };
    Q_DECLARE_FLAGS(Layers, Layer)
    // The table as a picture of it shows it: everything but the focus mark.
    static constexpr Layers kPictureLayers{Layer::Background, Layer::Cells, Layer::SelectionMark, Layer::Children};

    // Paints the table as it stands into `target` of any painter: a widget, an image, a PDF
    // or a printer, at any scale. The table's rect() is mapped onto `target` (stretched if the
    // two differ in shape); edges fall on whole device pixels, so the cells and the frame stay
    // crisp. Needs no screen: the widget may be hidden or never shown. The painter's state is
    // left as it was. The screen is painted by this same routine.
    void paint(QPainter &painter, const QRectF &target, Layers layers = kPictureLayers) const;

    // A picture that differs from the screen's, as a handout on paper does.
    struct PictureOptions {
        Layers layers = kPictureLayers;
        QRectF source;                // the part of the table mapped onto the target, which clips it; empty: all
        bool markSelectedCell = true; // the selected cell's bold type and border
        // Paints a cell's back in its place instead of its colour (a pattern), in the table's
        // coordinates.
        std::function<void(QPainter &, const QRectF &cell, int index)> fillCell;
        std::optional<QColor> captionColor; // one ink for every caption instead of the state colours
    };
    void paint(QPainter &painter, const QRectF &target, const PictureOptions &options) const;

Q_SIGNALS:
    // A mouse press on a cell, with any button, and a click: a left press and release on the
    // same cell.
    void cellPressed(int index, Qt::MouseButton button);
    void cellClicked(int index);
    // Every key pressed while the table has the focus; the arrows never move the focus.
    void keyDown(int key);
    // The table's menu is asked for: the right button released over the table (its press
    // has gone out as cellPressed before), or the menu key or Shift+F10. `index` is the cell
    // under the mouse, or the selected cell for the keyboard; -1 for none. `globalPos` is
    // where the menu opens.
    void contextMenuRequested(int index, const QPoint &globalPos);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Cell {
        QRect rect;
        QString text;
        QString toolTip;
        QString accessibleName;
        ElementData::ColorValue back = 0xFFFFFF;
        ElementData::ColorValue textColor = 0x000000;
        qreal pointSize = 8.25;
        // Captions laid out once, most recently drawn first: every scheme repaints the cells,
        // while a caption changes only with the symbol mode and the selection's bold type.
        mutable std::vector<std::unique_ptr<CaptionLayout>> layouts;
    };
    struct CaptionFont {
        qreal pointSize;
        bool bold;
        QFont font;
    };

    const Cell *cell(int index) const;
    Cell *cell(int index);
    void paintLayers(QPainter &painter, const QRegion &area, const PictureOptions &options) const;
    void paintCell(QPainter &painter, int index, const PictureOptions &options) const;
    void requestMenuFromKeyboard();
    void paintSelectionMark(QPainter &painter) const;
    void paintFocusMark(QPainter &painter) const;
    void paintChildren(QPainter &painter) const;
    QFont captionFont(qreal pointSize, bool bold) const;
    const CaptionLayout &captionLayout(const Cell &cell, const QFont &font) const;
    QRect markArea(int index) const; // a cell with its frame, where selecting it repaints
    void cellChanged(int index);
    void updateBatchedCells();
    void updateFocusMark();
    void announceSelection(int previous);
    void announceFocusedCell();

    std::array<Cell, kCellCount> m_cells;
    int m_selected = -1;
    int m_leftPressed = -1; // the cell a left press went to, until its release
    int m_openBatches = 0;
    std::bitset<kCellCount> m_changedInBatch;
    std::function<QString(int)> m_describer;
    std::function<QString(int)> m_noter;
    mutable std::vector<CaptionFont> m_fonts;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PeriodicTable::Layers)

} // namespace zelmora
