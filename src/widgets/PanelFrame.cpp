#include "widgets/PanelFrame.h"

#include "widgets/Pictures.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>

namespace zelmora {

namespace {
constexpr QSize kNinePatchSize(13, 13); // corners of 6 pixels, one pixel of edge between
constexpr int kTitleGap = 3;            // between the title's line and the frame, as the style has it
} // namespace

PanelFrame::PanelFrame(const QString &title, QWidget *parent)
    : QGroupBox(title, parent)
{
}

void PanelFrame::paintEvent(QPaintEvent *event)
{
    static const QPixmap frame = QPixmap::fromImage(prerenderedPicture(QStringLiteral("group-box-frame"), kNinePatchSize));
    if (frame.isNull()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const int titleHeight = std::max(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
                                     option.fontMetrics.height());
    const int margin = kNinePatchSize.width() / 2;
    qDrawBorderPixmap(&painter, rect().adjusted(0, titleHeight + kTitleGap, 0, 0),
                      QMargins(margin, margin, margin, margin), frame);
    // The title and the rest as the style draws them.
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace zelmora
