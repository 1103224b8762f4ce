/*
 * Holds one temperature in kelvin, to the hundredth, and keeps a slider and two spin boxes, one in
 * kelvin and one in Celsius, showing it. Every control feeds setKelvin, which clamps and rounds
 * the value, then has showTemperature write it back to all three with their signals blocked; only
 * a real change emits temperatureChanged. Below the controls, showSelected writes the selected
 * element's state at that temperature and its melting and boiling points. It does this only while
 * the legend is visible, and showEvent catches up on anything skipped while it was hidden.
 */
#include "mainwindow/TemperatureLegend.h"

#include "elementdata/ElementValues.h"
#include "elementdata/PhysicalState.h"
#include "elementdata/SchemeLegends.h"
#include "mainwindow/SchemeTable.h"
#include "mainwindow/TableGrid.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"
#include "widgets/WidgetBuild.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zelmora {

namespace {

using ElementData::kKelvinAtZeroCelsius;

// Twips inside the legend panel, below its four state rows.
constexpr int kLeft = 60, kWidth = 2115;
constexpr int kCaptionTop = 1095, kCaptionHeight = 195;
constexpr int kSliderTop = 1290, kSliderHeight = 300;
constexpr int kKelvinTop = 1650, kCelsiusTop = 2010, kBoxWidth = 1500, kBoxHeight = 315;
constexpr int kSelectedTop = 2385, kSelectedHeight = 615;
// Children are placed at their top less kTop, so the caption sits at 0, the slider at 195 and the
// kelvin box at 555; kHeight is 2385 + 615 − 1095 = 1905.
constexpr int kTop = kCaptionTop, kHeight = kSelectedTop + kSelectedHeight - kCaptionTop;

constexpr int kDecimals = 2;
constexpr int kSliderPageStep = 100; // kelvin, for Page Up and Page Down

// A box that takes a number beyond its range while it is typed and applies the nearest end:
// 10000 K gives 6000 K, where a plain spin box would refuse the last digit and leave 1000.
class TemperatureBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    // The base class calls an out-of-range number Invalid and refuses the keystroke. Any text that
    // still parses becomes Intermediate, so typing goes on and fixup clamps the value when editing
    // ends.
    QValidator::State validate(QString &text, int &position) const override
    {
        const QValidator::State state = QDoubleSpinBox::validate(text, position);
        return state == QValidator::Invalid && typedNumber(text) ? QValidator::Intermediate : state;
    }

    // Typing −40 in the kelvin box becomes the box's minimum, 0, shown with two decimals in the
    // box's locale and followed by the suffix.
    void fixup(QString &text) const override
    {
        if (const std::optional<double> typed = typedNumber(text))
            text = textFromValue(std::clamp(*typed, minimum(), maximum())) + suffix();
        else
            QDoubleSpinBox::fixup(text);
    }

private:
    // The text is taken by value, so chopping the suffix leaves the caller's text alone. Parsing
    // uses the box's own locale, and infinities and NaN give no number.
    std::optional<double> typedNumber(QString text) const
    {
        if (text.endsWith(suffix()))
            text.chop(suffix().size());
        bool ok = false;
        const double value = locale().toDouble(text.trimmed(), &ok);
        return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    }
};

// top is a panel twip position; it is placed relative to the legend, which itself starts at kTop.
QDoubleSpinBox *temperatureBox(QWidget *parent, const QString &name, const QString &accessibleName, double minimum,
                               double maximum, const QString &suffix, int top)
{
    auto *box = new TemperatureBox(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); // a decimal comma, as the panels show numbers
    box->setDecimals(kDecimals);
    box->setRange(minimum, maximum);
    box->setSuffix(suffix);
    box->setSingleStep(1);
    box->setAccelerated(true);
    box->setKeyboardTracking(false); // typing applies on Enter or on leaving the box, not at each digit
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColors(box, {{QPalette::Base, theme::kListBack},
                    {QPalette::Text, theme::kValueText},
                    {QPalette::Button, theme::kListBack},
                    {QPalette::ButtonText, theme::kValueText}});
    build::place(box, kLeft, top - kTop, kBoxWidth, kBoxHeight);
    return box;
}

// A caption that is never seen, only heard, whose access key focuses `control`.
void giveAccessKey(QWidget *control, const QString &caption)
{
    // The label gets the control's parent and a zero size at the control's position, so its
    // mnemonic moves the focus to the control without taking any room.
    auto *label = new QLabel(caption, control->parentWidget());
    label->setGeometry(QRect(control->pos(), QSize(0, 0)));
    label->setBuddy(control);
}

// Finds the legend row whose colour equals the state colour at that temperature; if no row
// matches, the caption is empty.
QString stateCaption(int z, double kelvin)
{
    const ElementData::ColorValue color = ElementData::ColorStateAtTemperature(std::int16_t(z), kelvin);
    for (const ElementData::LegendEntry &row : ElementData::LegendEntries(ElementData::Legend::StateAtTemperature))
        if (row.color == color)
            return QString::fromUtf8(row.caption.data(), qsizetype(row.caption.size()));
    return {};
}

} // namespace

TemperatureLegend::TemperatureLegend(QWidget *panel)
    : QWidget(panel)
{
    setObjectName(QStringLiteral("picTemperatura"));
    // The legend is kWidth + 2 × kLeft = 2235 twips wide, with a kLeft margin on each side of the
    // controls.
    build::place(this, 0, kTop, kWidth + 2 * kLeft, kHeight);

    auto *caption = build::label(this, QStringLiteral("lblTemperatura"), QStringLiteral("Tem&peratura:"), kLeft, 0,
                                 kWidth, kCaptionHeight);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("sldTemperatura"));
    m_slider->setAccessibleName(QStringLiteral("Temperatura em kelvin"));
    m_slider->setToolTip(QStringLiteral("Temperatura, de 0 a 6000 K"));
    m_slider->setRange(0, int(kMaximumKelvin));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(kSliderPageStep);
    build::place(m_slider, kLeft, kSliderTop - kTop, kWidth, kSliderHeight);
    // The caption's access key focuses the slider, which moves in whole kelvin.
    caption->setBuddy(m_slider);

    m_kelvinBox = temperatureBox(this, QStringLiteral("txtKelvin"), QStringLiteral("Temperatura exata em kelvin"), 0,
                                 kMaximumKelvin, QStringLiteral(" K"), kKelvinTop);
    // The Celsius range is the same 0..6000 K span moved by the offset, so both boxes clamp to the
    // same temperatures.
    m_celsiusBox = temperatureBox(this, QStringLiteral("txtCelsius"),
                                  QStringLiteral("Temperatura exata em graus Celsius"), -kKelvinAtZeroCelsius,
                                  kMaximumKelvin - kKelvinAtZeroCelsius, QStringLiteral(" °C"), kCelsiusTop);
    giveAccessKey(m_kelvinBox, QStringLiteral("&Kelvin"));
    giveAccessKey(m_celsiusBox, QStringLiteral("Graus Cels&ius"));

    m_selectedState = build::label(this, QStringLiteral("lblEstadoElemento"), QString(), kLeft, kSelectedTop - kTop,
                                   kWidth, kSelectedHeight);
    m_selectedState->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // All three controls go through setKelvin, the Celsius box after adding the offset, so
    // rounding and clamping happen in one place.
    connect(m_slider, &QSlider::valueChanged, this, [this](int kelvin) { setKelvin(kelvin); });
    connect(m_kelvinBox, &QDoubleSpinBox::valueChanged, this, [this](double kelvin) { setKelvin(kelvin); });
    connect(m_celsiusBox, &QDoubleSpinBox::valueChanged, this,
            [this](double celsius) { setKelvin(celsius + kKelvinAtZeroCelsius); });
    // Writes the start value to the controls without emitting temperatureChanged, since m_kelvin
    // already holds it.
    showTemperature();
}

void TemperatureLegend::setKelvin(double kelvin)
{
    if (std::isnan(kelvin))
        return;
    // 300.456 gives round(30045.6) / 100 = 300.46; 7000 gives 6000 and −5 gives 0.
    const double rounded = std::clamp(std::round(kelvin * 100) / 100, 0.0, kMaximumKelvin);
    const bool changed = rounded != m_kelvin;
    m_kelvin = rounded;
    // The control that was moved may show a value the others round differently: all follow.
    showTemperature();
    if (changed)
        Q_EMIT temperatureChanged(m_kelvin);
}

void TemperatureLegend::showTemperature()
{
    {
        // Without the blockers, each setValue would emit valueChanged and call setKelvin again
        // from inside this method.
        const QSignalBlocker slider(m_slider), kelvinBox(m_kelvinBox), celsiusBox(m_celsiusBox);
        // The slider holds whole kelvin, so 298.15 shows as 298.
        m_slider->setValue(int(std::lround(m_kelvin)));
        m_kelvinBox->setValue(m_kelvin);
        m_celsiusBox->setValue(m_kelvin - kKelvinAtZeroCelsius);
    }
    // The slider's value is whole kelvin, so its description carries the exact value in both
    // units.
    m_slider->setAccessibleDescription(kelvinText(m_kelvin) + QStringLiteral(", ") +
                                       celsiusText(m_kelvin - kKelvinAtZeroCelsius));
    showSelected();
}

void TemperatureLegend::setSelectedElement(int atomicNumber)
{
    // Anything outside 1..118 becomes 0, which clears the label; the same value as before writes
    // nothing.
    const int selected = atomicNumber >= 1 && atomicNumber <= ElementData::kElementCount ? atomicNumber : 0;
    if (selected == m_selected)
        return;
    m_selected = selected;
    showSelected();
}

// "Fe: Sólido", then the two points as the record gives them. Written only while shown: the
// first selection at start-up need not read the records' temperatures for a hidden panel.
void TemperatureLegend::showSelected()
{
    if (!isVisible())
        return;
    if (m_selected == 0) {
        m_selectedState->clear();
        return;
    }
    const auto z = std::int16_t(m_selected);
    // The symbols are indexed by atomic number minus one.
    const std::string_view symbol = grid::kSymbols[std::size_t(m_selected - 1)];
    const std::optional<ElementData::ElementRecord> record = ElementData::GetElementRecord(z);
    m_selectedState->setText(QStringLiteral("%1: %2\nFusão: %3\nEbulição: %4")
                                 .arg(QString::fromLatin1(symbol.data(), qsizetype(symbol.size())),
                                      stateCaption(m_selected, m_kelvin),
                                      shownValueText((*record)[ElementData::MeltingPoint]),
                                      shownValueText((*record)[ElementData::BoilingPoint])));
}

void TemperatureLegend::showEvent(QShowEvent *event)
{
    // Writes held back by showSelected while the legend was hidden are made now.
    QWidget::showEvent(event);
    showSelected();
}

// Slider first, then kelvin, then Celsius; the state label takes no focus.
QList<QWidget *> TemperatureLegend::focusOrder() const { return {m_slider, m_kelvinBox, m_celsiusBox}; }

} // namespace zelmora
