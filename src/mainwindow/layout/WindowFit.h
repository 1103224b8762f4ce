#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace zelmora {

class ScrollView;

// Where the main window's content stands. The border is fixed: in the normal state the window
// has its full size, or less where the screen has not the room, and then a view scrolls the
// content; maximised, the table stands centred across the screen under the background picture.
// `area` holds the background picture `background` and the table screen `table`.
class WindowFit
{
public:
    // The client area in the normal state, in twips.
    static constexpr int kClientWidth = 10935, kClientHeight = 8055;

    // Fits the window to the screen at once; `table` stands where it will stand when restored.
    WindowFit(QWidget &window, QWidget &area, QWidget &table, QWidget &background);

    static QSize fullSize();

    // The window's events, before the window lays out its content (Form_Resize).
    void opened();
    void resized();
    void moved();
    void stateChanged(Qt::WindowStates oldState);

    // Form_Resize's work: the table and the background placed for the window's state.
    void layOut();

private:
    QSize normalSize() const;
    bool screenHasRoomFor(QSize size) const;
    void fitToScreen();
    void showContent(QSize needed);
    bool inNormalState() const;

    QWidget &m_window;
    QWidget &m_area;
    QWidget &picTela;
    QWidget &imgFundo;
    QPoint m_tableOrigin;              // twips: where picTela stands when the window opens
    bool m_centreOnNextLayout = false; // opened or restored: centred once back at its normal size
    ScrollView *m_view = nullptr;      // made only when the screen is too small for the area
};

} // namespace zelmora
