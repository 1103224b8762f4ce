#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QSlider;

namespace zelmora {

// The controls of the state at any temperature (inside pctLeg_11, below its state rows): a slider from 0 to 6000 K (sldTemperatura, its value the temperature in
// whole kelvin) and two boxes for an exact value, in kelvin and in degrees Celsius, to the
// hundredth. All three show the one temperature this part holds; the selected element's state
// and its melting and boiling points are written below them.
class TemperatureLegend : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kStartKelvin = 298.15; // 25 °C
    static constexpr double kMaximumKelvin = 6000;

    explicit TemperatureLegend(QWidget *panel);

    double kelvin() const { return m_kelvin; }
    // Clamped to 0..6000 K and rounded to the hundredth; a value that is not a number is ignored.
    void setKelvin(double kelvin);

    void setSelectedElement(int atomicNumber); // 1..118; anything else shows none

    QList<QWidget *> focusOrder() const;

Q_SIGNALS:
    void temperatureChanged(double kelvin);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showTemperature();
    void showSelected();

    double m_kelvin = kStartKelvin;
    int m_selected = 0;
    QSlider *m_slider;
    QDoubleSpinBox *m_kelvinBox;
    QDoubleSpinBox *m_celsiusBox;
    QLabel *m_selectedState;
};

} // namespace zelmora
