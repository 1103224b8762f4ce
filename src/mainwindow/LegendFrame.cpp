#include "mainwindow/LegendFrame.h"

#include "mainwindow/ColorValues.h"
#include "mainwindow/LegendTable.h"
#include "mainwindow/Twips.h"

#include <QLabel>
#include <QMouseEvent>

namespace zelmora {

namespace {

constexpr ElementData::ColorValue kLegendBackground = 0x4C3C2C;
constexpr ElementData::ColorValue kHeadingText = 0xBAB2A1;
constexpr ElementData::ColorValue kCaptionText = 0xFFFFFF;
constexpr ElementData::ColorValue kSwatchBorder = 0x000000;

// Twips, inside the frame and inside a panel.
constexpr int kFrameLeft = 8580, kFrameTop = 390, kFrameWidth = 2325, kFrameHeight = 3195;
constexpr int kPanelLeft = 30, kPanelTop = 210, kPanelHeight = 3015;
constexpr int kHeadingLeft = 90, kHeadingWidth = 900, kHeadingHeight = 210;
constexpr int kSwatchLeft = 60, kSwatchSize = 255, kFirstRowTop = 60, kRowPitch = 240;
constexpr int kCaptionLeft = 360, kCaptionDrop = 30, kCaptionLineHeight = 195, kCaptionRightMargin = 30;

const char *const kIndexProperty = "legendIndex";

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

void fillWith(QWidget *widget, ElementData::ColorValue color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, toQColor(color));
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget *widget, ElementData::ColorValue color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, toQColor(color));
    widget->setPalette(pal);
}

QFont captionFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QLabel *makeSwatch(QWidget *panel, const LegendRow &row, int top)
{
    auto *swatch = new QLabel(panel);
    swatch->setObjectName(QStringLiteral("lblLegenda_%1").arg(row.swatch));
    swatch->setGeometry(twipsRect(kSwatchLeft, top, kSwatchSize, kSwatchSize));
    swatch->setFrameShape(QFrame::Box);
    swatch->setFrameShadow(QFrame::Plain);
    swatch->setLineWidth(1);
    fillWith(swatch, row.color);
    setTextColor(swatch, kSwatchBorder); // a plain box frame is drawn in the text colour
    if (!row.swatchToolTip.empty())
        swatch->setToolTip(fromUtf8(row.swatchToolTip));
    return swatch;
}

QLabel *makeCaption(QWidget *panel, const LegendRow &row, int top, int panelWidth)
{
    auto *caption = new QLabel(fromUtf8(row.caption), panel);
    caption->setObjectName(QStringLiteral("lblClass_%1").arg(row.swatch));
    caption->setFont(captionFont());
    setTextColor(caption, kCaptionText);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setWordWrap(row.captionLines > 1);
    const int width = row.captionWidthTwips > 0 ? row.captionWidthTwips
                                                : panelWidth - kCaptionLeft - kCaptionRightMargin;
    caption->setGeometry(twipsRect(kCaptionLeft, top + kCaptionDrop, width, kCaptionLineHeight * row.captionLines));
    if (!row.captionToolTip.empty())
        caption->setToolTip(fromUtf8(row.captionToolTip));
    return caption;
}

} // namespace

LegendFrame::LegendFrame(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("frmLegenda"));
    setGeometry(twipsRect(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight));
    fillWith(this, kLegendBackground);

    auto *heading = new QLabel(QStringLiteral("Legenda"), this);
    heading->setObjectName(QStringLiteral("lblLegenda_%1").arg(kLegendHeadingIndex));
    heading->setFont(captionFont());
    setTextColor(heading, kHeadingText);
    heading->setGeometry(twipsRect(kHeadingLeft, 0, kHeadingWidth, kHeadingHeight));
    makeClickable(heading, kLegendHeadingIndex);

    const auto panels = legendPanels();
    for (std::size_t n = 0; n < panels.size(); ++n) {
        const LegendPanel &layout = panels[n];
        auto *panel = new QWidget(this);
        panel->setObjectName(QStringLiteral("pctLeg_%1").arg(n));
        panel->setGeometry(twipsRect(kPanelLeft, kPanelTop, layout.widthTwips, kPanelHeight));
        fillWith(panel, kLegendBackground);
        panel->hide();

        int top = kFirstRowTop;
        for (const LegendRow &row : layout.rows) {
            makeClickable(makeSwatch(panel, row, top), row.swatch);
            makeCaption(panel, row, top, layout.widthTwips);
            top += kRowPitch + kCaptionLineHeight * (row.captionLines - 1);
        }
        m_panels[n] = panel;
    }
}

void LegendFrame::hideAllPanels()
{
    for (QWidget *panel : m_panels)
        panel->hide();
}

void LegendFrame::showPanel(int panel)
{
    if (panel >= 0 && panel < int(m_panels.size()))
        m_panels[std::size_t(panel)]->show();
}

void LegendFrame::makeClickable(QWidget *label, int index)
{
    label->setProperty(kIndexProperty, index);
    label->installEventFilter(this);
}

// A click is a left-button press and release on the same label, as on a button.
bool LegendFrame::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
        return QFrame::eventFilter(watched, event);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return true;
    if (type == QEvent::MouseButtonPress) {
        m_pressed = watched;
        return true;
    }
    const bool wasPressed = m_pressed == watched;
    m_pressed = nullptr;
    if (wasPressed && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint()))
        Q_EMIT swatchClicked(watched->property(kIndexProperty).toInt());
    return true;
}

} // namespace zelmora
