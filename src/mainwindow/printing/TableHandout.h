#pragma once

#include "elementdata/ElementData.h"
#include "elementdata/ElementValues.h"
#include "mainwindow/schemes/TemperatureLegend.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QPainter;
class QPaintDevice;

namespace zelmora {

class PeriodicTable;
struct SchemeRow;

// A classroom handout of the table: the scheme's name as a title, the table as the window
// shows it now (colours, symbols alone or with numbers, group-label style) on white paper, a
// legend of every class of cells, and a foot line with the program and the data's date. In
// colour, or in black and white, where each class has a grey or hatch of its own that the
// legend shows beside its caption. Drawn as vectors on any painter: printer, PDF, SVG, image.
namespace handout {

enum class Ink { Colour, BlackAndWhite };

// A caption placed on the table (a group or period label, a marker) as it stands now.
struct TableCaption {
    QRect rect;      // in the table's coordinates
    QString text;
    QFont font;      // as the table's screen has it: the painter's scale does the rest
    Qt::Alignment alignment;
    std::optional<ElementData::ColorValue> back; // a box of its own; none: the text stands on the canvas
    ElementData::ColorValue textColor = 0;
};
TableCaption captionOf(const QLabel &label);

// One class of cells, one row of the page's legend.
struct CellClass {
    QString caption;
    ElementData::ColorValue color = 0; // its cells' colour, which its swatch shows in colour
    int pattern = 0;                   // its grey or hatch in black and white
};

// Everything the page shows, captured when the page is asked for.
struct Content {
    const PeriodicTable *table = nullptr; // paints the cells; must outlive the content
    QString title;
    std::vector<TableCaption> captions;
    std::vector<CellClass> classes;
    std::array<int, ElementData::kElementCount> cellClass{}; // index into classes
    bool numberRamp = false; // colours run from the first cell to the last: one bar, no classes
    // The cells with a value wear its colour on this gradient, whose bar the legend shows; they
    // belong to no class (index -1), the cells without one to "Sem dados".
    std::optional<ElementData::Property> gradient;
    QString footLine;
};

// The page of `table` as it is painted now under `scheme`, at `kelvin` for the state at any
// temperature, which the title then gives. Classes: a family scheme's family and "Demais
// elementos"; otherwise the rows of the scheme's legend that explain a cell, in the legend's
// order, and "Demais elementos" for cells that none explains.
Content makeContent(const PeriodicTable &table, const SchemeRow &scheme, std::vector<TableCaption> captions,
                    double kelvin = TemperatureLegend::kStartKelvin);

// How many different greys and hatches black and white has; a scheme with more classes than
// this repeats them.
int patternCount();

// Paints pattern `pattern` over `rect` of the painter's coordinates, its lines `spacing` device
// pixels apart and aligned with the rectangle's top left corner, so that every cell and swatch
// of a class looks alike. The page sets its lines kHatchSpacing millimetres apart.
void paintPattern(QPainter &painter, const QRectF &rect, int pattern, qreal spacing);
inline constexpr qreal kHatchSpacing = 1.4;

// The page laid out in a rectangle of a device (its paint area, in device pixels), ready to
// paint. Type is measured for that device, so lay it out again for another.
class Page
{
public:
    Page(const Content &content, Ink ink, const QRectF &area, const QPaintDevice &device);
    ~Page();

    void paint(QPainter &painter) const;

    QRectF titleRect() const { return m_title; }
    QRectF tableRect() const { return m_table; } // cells and captions
    QRectF legendRect() const { return m_legend; }
    QRectF footRect() const { return m_foot; }
    QRectF cellRect(int index) const;            // where cell `index` stands on the page
    QRectF tableToPage(const QRectF &inTable) const; // a place of the table's coordinates on the page
    QRectF swatchRect(int classIndex) const;     // of the class's legend row; empty if none
    QRectF rampRect() const;                     // the number ramp's or gradient's bar; empty if none

private:
    struct Row;
    struct Fonts;
    enum class Arrangement { Under, Beside };

    std::vector<Row> legendRows() const;
    bool layOut(const Fonts &fonts, const QRectF &area);
    QSizeF placeLegend(const Fonts &fonts, Arrangement arrangement, int fit, QPointF origin);
    void paintTable(QPainter &painter) const;
    void paintGradient(QPainter &painter, const QRectF &rect) const;
    void paintCaptions(QPainter &painter) const;
    void paintLegend(QPainter &painter) const;
    void paintCellFill(QPainter &painter, const QRectF &rect, ElementData::ColorValue color, int pattern) const;
    void outline(QPainter &painter, const QRectF &rect) const;

    const Content &m_content;
    Ink m_ink;
    const QPaintDevice &m_device;
    qreal m_millimetre; // device pixels
    qreal m_fontScale = 1;
    QRectF m_source;    // the table's part on the page, in its coordinates
    QRectF m_title, m_table, m_legend, m_foot;
    std::vector<Row> m_rows;
};

} // namespace handout
} // namespace zelmora
