#pragma once

#include <QWidget>

namespace zelmora {

// A widget that paints a picture of its own (the oxidation-number chart) and does nothing
// else: screen readers get it as a graphic, named by its accessible name.
class PaintedPicture : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

} // namespace zelmora
