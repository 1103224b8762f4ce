/*
 * Creates labels, plain containers and picture buttons, each with an objectName and a geometry
 * converted from twips. Every one goes through place, so twipsRect's rounding of edges applies to
 * all of them. Picture buttons also get a key filter that makes Enter click them.
 */
#include "widgets/WidgetBuild.h"

#include "widgets/Pictures.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace zelmora::build {

namespace {

// Enter presses a focused picture button, as it presses the window's push buttons.
class EnterPresses : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
                && !(key->modifiers() & ~Qt::KeypadModifier) && !key->isAutoRepeat()) {
                // The cast holds because pictureButton installs this filter only on its own
                // QToolButton.
                static_cast<QAbstractButton *>(watched)->animateClick();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
}

QLabel *label(QWidget *parent, const QString &name, const QString &caption, int left, int top, int width,
              int height)
{
    auto *result = new QLabel(caption, parent);
    result->setObjectName(name);
    place(result, left, top, width, height);
    return result;
}

QWidget *container(QWidget *parent, const QString &name, int left, int top, int width, int height)
{
    auto *result = new QWidget(parent);
    result->setObjectName(name);
    place(result, left, top, width, height);
    return result;
}

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &picture, QSize pictureSize)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(pictureIcon(picture));
    button->setIconSize(pictureSize);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The filter is a child of the button, so it is deleted along with it.
    button->installEventFilter(new EnterPresses(button));
    return button;
}

} // namespace zelmora::build
