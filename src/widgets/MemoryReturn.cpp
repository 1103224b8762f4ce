#include "widgets/MemoryReturn.h"

#include "widgets/ApplicationFilter.h"

#include <QCoreApplication>
#include <QPixmapCache>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>

#include <malloc.h>

namespace zelmora {

namespace {

// Long enough for a closed window to be deleted and a restored one repainted at its new size.
// Counted from the first change of a burst, so that a steady stream of closing menus and
// lists cannot put it off for ever.
constexpr int kSettleMs = 200;

// Qt's pixmap cache keeps the style's drawings of buttons and frames, keyed by their palette
// among other things. Every secondary window brings a new palette, so over a long session the
// cache filled up to Qt's 10 MiB with drawings of windows long closed; the main window's own
// take less than one.
constexpr int kPixmapCacheKiB = 2048;

class MemoryReturn : public QObject
{
public:
    explicit MemoryReturn(QObject *parent)
        : QObject(parent)
    {
        m_settled.setSingleShot(true);
        m_settled.setInterval(kSettleMs);
        connect(&m_settled, &QTimer::timeout, [] { malloc_trim(0); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool freesPixels =
            event->type() == QEvent::Hide || (event->type() == QEvent::Resize && shrinks(event));
        if (freesPixels && isWindowWithPixels(watched) && !m_settled.isActive())
            m_settled.start();
        return false;
    }

private:
    // Tool tips come and go with the mouse, and their pixels are few.
    static bool isWindowWithPixels(const QObject *object)
    {
        if (!object->isWidgetType())
            return false;
        const auto *widget = static_cast<const QWidget *>(object);
        return widget->isWindow() && widget->windowType() != Qt::ToolTip;
    }

    static bool shrinks(const QEvent *event)
    {
        const auto *resize = static_cast<const QResizeEvent *>(event);
        const QSize before = resize->oldSize();
        const QSize after = resize->size();
        return before.isValid() && qint64(after.width()) * after.height() < qint64(before.width()) * before.height();
    }

    QTimer m_settled;
};

} // namespace

void installMemoryReturn(QCoreApplication &app)
{
    installApplicationFilterOnce(app, QStringLiteral("zelmora-memory-return"),
                                 [](QObject *parent) { return new MemoryReturn(parent); });
    QPixmapCache::setCacheLimit(kPixmapCacheKiB);
}

} // namespace zelmora
