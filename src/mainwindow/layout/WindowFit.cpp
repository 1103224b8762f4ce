#include "mainwindow/layout/WindowFit.h"

#include "widgets/ScrollView.h"
#include "widgets/Twips.h"
#include "widgets/WindowPlacement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace zelmora {

namespace {

// The background picture frames the maximised table: 210 twips left and right, 200 above.
constexpr int kFrameSide = 210, kFrameTop = 200;

constexpr Qt::WindowStates kEnlargedOrHidden = Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized;

} // namespace

WindowFit::WindowFit(QWidget &window, QWidget &area, QWidget &table, QWidget &background)
    : m_window(window)
    , m_area(area)
    , picTela(table)
    , imgFundo(background)
    , m_tableOrigin(pixelsToTwips(table.x()), pixelsToTwips(table.y()))
{
    // A fixed border that can still maximise: no maximum size (a window manager offers no
    // maximise button when minimum and maximum agree); resized() keeps the normal size.
    fitToScreen();
}

QSize WindowFit::fullSize() { return twipsSize(kClientWidth, kClientHeight); }

bool WindowFit::inNormalState() const { return !(m_window.windowState() & kEnlargedOrHidden); }

void WindowFit::opened()
{
    fitToScreen();
    m_centreOnNextLayout = true;
}

void WindowFit::resized()
{
    if (m_view)
        m_view->setGeometry(m_window.rect());
    // The border is fixed: only maximising (or full screen) changes the size.
    if (inNormalState() && m_window.size() != m_window.minimumSize())
        m_window.resize(m_window.minimumSize());
}

// The window manager's frame is known once it has framed the window, and a move may take the
// window to another screen: either may leave less room.
void WindowFit::moved() { fitToScreen(); }

void WindowFit::stateChanged(Qt::WindowStates oldState)
{
    if ((oldState & kEnlargedOrHidden) && inNormalState()) {
        fitToScreen();
        m_centreOnNextLayout = true; // restored
    }
}

void WindowFit::layOut()
{
    const Qt::WindowStates state = m_window.windowState();
    if (state & Qt::WindowMinimized)
        return;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        const QScreen *display = m_window.screen();
        if (!display)
            return;
        const QSize screenTwips = display->geometry().size() * kTwipsPerPixel;
        const int tableWidth = pixelsToTwips(picTela.width());
        const int tableHeight = pixelsToTwips(picTela.height());
        // Centred across, and a quarter of the free height down: the table sits high, under the
        // window's own title. On a screen smaller than the table it starts at the top left
        // corner, and the view scrolls to the rest.
        const int left = std::max(0, (screenTwips.width() - tableWidth) / 2);
        const int top = std::max(0, (screenTwips.height() - tableHeight) / 4);
        picTela.move(twipsToPixels(left), twipsToPixels(top));
        imgFundo.move(twipsToPixels(left - kFrameSide), twipsToPixels(top - kFrameTop));
        showContent(QSize(picTela.x() + picTela.width(), picTela.y() + picTela.height()));
        return;
    }
    picTela.move(twipsToPixels(m_tableOrigin.x()), twipsToPixels(m_tableOrigin.y()));
    showContent(fullSize());
    // Centred when it opens and when it is restored; otherwise it stays where the user put it.
    if (m_centreOnNextLayout && m_window.size() == m_window.minimumSize()) {
        m_centreOnNextLayout = false;
        centreOnScreen(&m_window);
    }
}

// Where the screen's room, less the window manager's frame, is smaller than the full size, the
// window takes what there is and its view scrolls.
QSize WindowFit::normalSize() const
{
    const QScreen *display = m_window.screen();
    if (!display)
        return fullSize();
    const QSize frame = m_window.frameGeometry().size() - m_window.size();
    return fullSize().boundedTo(display->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

bool WindowFit::screenHasRoomFor(QSize size) const
{
    const QScreen *display = m_window.screen();
    if (!display)
        return true;
    const QSize room = display->availableGeometry().size() - (m_window.frameGeometry().size() - m_window.size());
    return size.width() <= room.width() && size.height() <= room.height();
}

// The area fills the window and is at least `needed` large. Where the screen has not the room
// for that, it goes into a view that scrolls, for good: a view costs start-up time that a
// screen with room never pays.
void WindowFit::showContent(QSize needed)
{
    if (!m_view && screenHasRoomFor(needed)) {
        m_area.setGeometry(QRect(QPoint(0, 0), m_window.size().expandedTo(needed)));
        return;
    }
    if (!m_view) {
        m_view = new ScrollView(&m_window, &m_area);
        m_view->show();
    }
    m_view->setContentMinimumSize(needed);
}

// In the normal state only: a maximised window has a frame of another size, and a larger
// minimum would grow it past the screen.
void WindowFit::fitToScreen()
{
    if (!inNormalState())
        return;
    const QSize normal = normalSize();
    if (normal == m_window.minimumSize())
        return;
    m_window.setMinimumSize(normal);
    m_window.resize(normal);
}

} // namespace zelmora
