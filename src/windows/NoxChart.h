#pragma once

// The oxidation-number chart: common cations by charge, with one stable charge or more than
// one. One drawing in two looks: dark for the window, light (white paper) for the clipboard.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QStringList>

class QPainter;

namespace zelmora::nox {

struct ChartLook {
    QSize size; // logical pixels
    QColor back;
    QColor header;
    QColor grid;
    QColor text;
    QColor productName;
};

// The window's picture (imgNox) and the one copied to the clipboard (imgNOXClara).
extern const ChartLook kDisplayLook;
extern const ChartLook kCopyLook;

// Draws the chart at (0, 0), look.size in the painter's logical pixels; vector drawing, so it
// is sharp at whatever scale the painter has.
void paintChart(QPainter &painter, const ChartLook &look);

// Every text of the chart in reading order: headings, then each charge row's charge and ions,
// written as drawn ("^{…}" raised, "_{…}" lowered).
QStringList chartTexts();

// The chart as an image of look.size × devicePixelRatio pixels.
QImage chartImage(const ChartLook &look, qreal devicePixelRatio = 1.0);

} // namespace zelmora::nox
