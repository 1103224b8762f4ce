#include "widgets/WidgetBuild.h"

#include "widgets/Pictures.h"
#include "widgets/Twips.h"

#include <QLabel>
#include <QToolButton>

namespace zelmora::build {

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
    return button;
}

} // namespace zelmora::build
