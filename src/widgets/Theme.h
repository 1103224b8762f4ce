#pragma once

// The look the windows share: colours, type, the title and the geometry of the list strips.
// A value that two places need lives here once.

#include "elementdata/ElementData.h"

#include <QFont>
#include <QSize>
#include <QString>

namespace zelmora::theme {

using ElementData::ColorValue;

// Colours, 0x00BBGGRR.
inline constexpr ColorValue kWhite = 0xFFFFFF;
inline constexpr ColorValue kBlack = 0x000000;
inline constexpr ColorValue kCanvas = 0x4C3C2C;       // the table canvas and the legend frame
inline constexpr ColorValue kCaptionGrey = 0xBAB2A1;  // small captions on the canvas
inline constexpr ColorValue kListBack = 0x2D1D0D;     // element list, scheme list, search box
inline constexpr ColorValue kListText = 0xFFFF80;
inline constexpr ColorValue kValueBack = 0x271F0E;    // value boxes and the boxes of fixed texts
inline constexpr ColorValue kValueText = 0x2FFFAD;
inline constexpr ColorValue kNoteText = 0xFFFF80;     // fixed texts: notes, references, information

// The product's name, and the window title the captions are built from.
inline const QString kProductName = QStringLiteral("Zelmora");
inline QString windowTitle() { return QLatin1Char(' ') + kProductName; }

// The windows' type: "MS Sans Serif" (8.25 points by default), snapped to whole pixels so small
// text stays crisp and each glyph is drawn once.
QFont formFont(double pointSize = 8.25, bool bold = false);
// The type a window hands down to its controls: formFont(pointSize), fully hinted.
QFont windowFont(double pointSize = 8.25);
QFont arialFont(double pointSize, bool bold = false);
// The main window's type: the face "MS Sans Serif" and "Arial" both map to, named directly and
// fully hinted, so that its first frame looks up one family and needs one font engine per size
// and weight. Same pixels as the mapped names.
QFont sansFont(double pointSize = 8.25, bool bold = false);
QFont courierFont(double pointSize);

// The two list strips below the table (element list, scheme list): step button, list, step
// button, in twips from the strip's left edge.
inline constexpr int kStepButtonWidth = 435;
inline constexpr int kStepButtonHeight = 375;
inline constexpr int kStripListLeft = 465;
inline constexpr int kStripListWidth = 6645;
inline constexpr int kStripNextLeft = 7140;
inline constexpr QSize kArrowPictureSize(23, 19);

} // namespace zelmora::theme
