#include "mainwindow/LegendFrame.h"

#include "elementdata/SchemeLegends.h"
#include "mainwindow/GradientLegend.h"
#include "mainwindow/TemperatureLegend.h"
#include "widgets/ClickableLabel.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"

#include <QStackedWidget>

#include <algorithm>
#include <span>

namespace zelmora {

namespace {

using ElementData::LegendEntry;

// Twips, inside the frame and inside a panel.
constexpr int kFrameLeft = 8580, kFrameTop = 390, kFrameWidth = 2325, kFrameHeight = 3195;
constexpr int kPanelLeft = 30, kPanelTop = 210, kPanelHeight = 3015;
constexpr int kSummaryPanelWidth = 2295, kPanelWidth = 2235;
constexpr int kHeadingLeft = 90, kHeadingWidth = 900, kHeadingHeight = 210;
constexpr int kSwatchLeft = 60, kSwatchSize = 255, kFirstRowTop = 60, kRowPitch = 240;
constexpr int kCaptionLeft = 360, kCaptionDrop = 30, kCaptionLineHeight = 195, kCaptionRightMargin = 30;

// How some rows are shown beyond swatch and caption: tool tips, captions of two lines (which
// push the next row down) and a caption narrower than the panel.
struct RowLook {
    int swatch;
    const char *swatchToolTip = nullptr;
    const char *captionToolTip = nullptr;
    int captionLines = 1;
    int captionWidth = 0; // 0: up to the panel's right edge
    int top = -1;         // twips; -1: below the row before
};

constexpr const char *kHydrogenNote = "O H é anômalo e pode ser também considerado como um elemento do grupo 17.";

constexpr RowLook kRowLooks[] = {
    {.swatch = 11, .swatchToolTip = kHydrogenNote, .captionToolTip = kHydrogenNote},
    {.swatch = 4, .swatchToolTip = "Não possui dados."},
    {.swatch = 25, .captionLines = 2},
    {.swatch = 72, .captionLines = 2},
    {.swatch = 64, .captionLines = 2, .captionWidth = 1200}, // breaks after "Elementos"
    {.swatch = 84, .top = 2700}, // the gradients' "Sem dados", below the colour bar
};

RowLook lookOf(int swatch)
{
    const auto it = std::find_if(std::begin(kRowLooks), std::end(kRowLooks),
                                 [swatch](const RowLook &look) { return look.swatch == swatch; });
    return it != std::end(kRowLooks) ? *it : RowLook{swatch};
}

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

ClickableLabel *makeSwatch(QWidget *panel, const LegendEntry &row, const RowLook &look, int top)
{
    auto *swatch = new ClickableLabel(panel);
    swatch->setObjectName(QStringLiteral("lblLegenda_%1").arg(row.swatch));
    swatch->setGeometry(twipsRect(kSwatchLeft, top, kSwatchSize, kSwatchSize));
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain); // one pixel wide
    paint(swatch, row.color, theme::kBlack); // a plain box frame is drawn in the text colour
    swatch->setAccessibleName(fromUtf8(row.caption));
    swatch->setInert(true); // until the window names it as one that acts
    if (look.swatchToolTip)
        swatch->setToolTip(QString::fromUtf8(look.swatchToolTip));
    return swatch;
}

void makeCaption(QWidget *panel, const LegendEntry &row, const RowLook &look, int top, int panelWidth)
{
    auto *caption = new QLabel(fromUtf8(row.caption), panel);
    caption->setObjectName(QStringLiteral("lblClass_%1").arg(row.swatch));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->setWordWrap(look.captionLines > 1);
    const int width = look.captionWidth > 0 ? look.captionWidth : panelWidth - kCaptionLeft - kCaptionRightMargin;
    caption->setGeometry(twipsRect(kCaptionLeft, top + kCaptionDrop, width, kCaptionLineHeight * look.captionLines));
    if (look.captionToolTip)
        caption->setToolTip(QString::fromUtf8(look.captionToolTip));
}

} // namespace

LegendFrame::LegendFrame(QWidget *parent)
    : QFrame(parent)
    , m_panels(new QStackedWidget(this))
    , m_noPanel(new QWidget(m_panels))
{
    setObjectName(QStringLiteral("frmLegenda"));
    setGeometry(twipsRect(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight));
    // Captions take type and their white from here: set once, not on each of the 133 labels,
    // most of which wait on hidden panels.
    paint(this, theme::kCanvas, theme::kWhite);
    setFont(theme::sansFont());

    auto *heading = new ClickableLabel(QStringLiteral("Legenda"), this);
    heading->setObjectName(QStringLiteral("lblLegenda_%1").arg(kHeadingIndex));
    setColors(heading, {{QPalette::WindowText, theme::kCaptionGrey}});
    heading->setGeometry(twipsRect(kHeadingLeft, 0, kHeadingWidth, kHeadingHeight));
    heading->setInert(true);
    connect(heading, &ClickableLabel::clicked, this, [this] { Q_EMIT swatchClicked(kHeadingIndex); });

    // The panels share the summary panel's place; the others are a little narrower, which
    // only their captions' room shows.
    m_panels->setGeometry(twipsRect(kPanelLeft, kPanelTop, kSummaryPanelWidth, kPanelHeight));
    for (int n = 0; n < ElementData::kLegendCount; ++n) {
        auto *panel = new QWidget(m_panels); // built in place: moving a filled page costs more
        panel->setObjectName(QStringLiteral("pctLeg_%1").arg(n));
        panel->setAccessibleName(QStringLiteral("Legenda"));
        panel->setGeometry(m_panels->rect()); // a hidden page is placed only when it is shown
        const int panelWidth = n == 0 ? kSummaryPanelWidth : kPanelWidth;
        int top = kFirstRowTop;
        for (const LegendEntry &row : ElementData::LegendEntries(ElementData::Legend(n))) {
            const RowLook look = lookOf(row.swatch);
            if (look.top >= 0)
                top = look.top;
            ClickableLabel *swatch = makeSwatch(panel, row, look, top);
            m_swatches.emplace_back(row.swatch, swatch);
            connect(swatch, &ClickableLabel::clicked, this,
                    [this, index = row.swatch] { Q_EMIT swatchClicked(index); });
            makeCaption(panel, row, look, top, panelWidth);
            top += kRowPitch + kCaptionLineHeight * (look.captionLines - 1);
        }
        if (ElementData::Legend(n) == ElementData::Legend::StateAtTemperature)
            m_temperature = new TemperatureLegend(panel);
        else if (ElementData::Legend(n) == ElementData::Legend::ValueGradient)
            m_gradient = new GradientLegend(panel);
        m_panels->addWidget(panel);
    }
    m_panels->addWidget(m_noPanel);
    connect(m_temperature, &TemperatureLegend::temperatureChanged, this, &LegendFrame::temperatureChanged);
    m_panels->setCurrentWidget(m_noPanel);
}

void LegendFrame::setActingSwatches(const std::function<bool(int swatch)> &acts)
{
    for (const auto &[number, swatch] : m_swatches) {
        const bool button = acts(number);
        swatch->setInert(!button);
        swatch->setFocusPolicy(button ? Qt::TabFocus : Qt::NoFocus); // the mouse leaves the focus where it is
        if (button)
            swatch->setCursor(Qt::PointingHandCursor);
        else
            swatch->unsetCursor();
    }
}

QList<QWidget *> LegendFrame::focusOrder() const
{
    QList<QWidget *> order;
    for (const auto &[number, swatch] : m_swatches)
        if (!swatch->isInert())
            order << swatch;
    return order + m_temperature->focusOrder();
}

void LegendFrame::setGradient(const SchemeRow &scheme) { m_gradient->setScheme(scheme); }

void LegendFrame::setSelectedElement(int atomicNumber)
{
    m_gradient->setSelectedElement(atomicNumber);
    m_temperature->setSelectedElement(atomicNumber);
}

double LegendFrame::temperature() const { return m_temperature->kelvin(); }

void LegendFrame::hideAllPanels() { m_panels->setCurrentWidget(m_noPanel); }

void LegendFrame::showPanel(int panel)
{
    if (panel >= 0 && panel < ElementData::kLegendCount)
        m_panels->setCurrentIndex(panel);
}

} // namespace zelmora
