#include "widgets/AccessibleWidgets.h"

#include "widgets/ClickableLabel.h"
#include "widgets/ModalGuard.h"
#include "widgets/PaintedPicture.h"
#include "widgets/PictureWidget.h"
#include "widgets/ReadOnlyTextAccessible.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace zelmora {

namespace {

// A clickable label: a button named by its accessible name or else its caption, pressed as a
// click does. One whose clicks do nothing is what it shows: a picture (a legend swatch) or a
// text (a heading).
class ClickableLabelAccessible : public QAccessibleWidget
{
public:
    explicit ClickableLabelAccessible(ClickableLabel *label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        if (!label()->isInert())
            return QAccessible::Button;
        return label()->text().isEmpty() ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return label()->isInert() ? QAccessibleWidget::actionNames()
                                  : QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && !label()->isInert()) {
            if (!behindModalWindow(widget()))
                label()->click();
        }
        else
            QAccessibleWidget::doAction(action);
    }

private:
    ClickableLabel *label() const { return static_cast<ClickableLabel *>(widget()); }
};

// A picture: a button when something listens to its clicks, otherwise a graphic.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(PictureWidget *picture)
        : QAccessibleWidget(picture)
    {
    }

    QAccessible::Role role() const override
    {
        return picture()->reportsClicks() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        return picture()->reportsClicks() ? QStringList(pressAction()) + QAccessibleWidget::actionNames()
                                          : QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction()) {
            if (!behindModalWindow(widget()))
                picture()->click();
        }
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureWidget *picture() const { return static_cast<PictureWidget *>(widget()); }
};

// An option or check box, presented as Qt presents it, except that pressing or toggling it does
// nothing behind a modal window: Qt's own presentation changes the button directly, where no
// guard on input or on its click can hold it.
class CheckableAccessible : public QAccessibleWidget
{
public:
    explicit CheckableAccessible(QAbstractButton *button)
        : QAccessibleWidget(button)
    {
        addControllingSignal(QStringLiteral("toggled(bool)"));
    }

    QAccessible::Role role() const override
    {
        return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }

    QString text(QAccessible::Text t) const override
    {
        QString text;
        if (t == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = withoutAccessKeyMark(button()->text());
        } else if (t == QAccessible::Accelerator) {
            text = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        }
        return text.isEmpty() ? QAccessibleWidget::text(t) : text;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList(toggleAction()) + QAccessibleWidget::actionNames()
                                     : QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() || action == toggleAction()) {
            if (!widget()->isEnabled() || behindModalWindow(widget()))
                return;
            if (action == pressAction())
                button()->animateClick();
            else
                button()->toggle();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        return action == pressAction() ? QStringList(button()->shortcut().toString()) : QStringList();
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    // "&Visível" reads "Visível"; "&&" stands for one ampersand.
    static QString withoutAccessKeyMark(const QString &caption)
    {
        QString text;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i] == QLatin1Char('&'))
                ++i;
            if (i < caption.size())
                text += caption[i];
        }
        return text;
    }
};

QAccessibleInterface *accessibleFor(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<ClickableLabel *>(object))
        return new ClickableLabelAccessible(label);
    if (auto *picture = qobject_cast<PictureWidget *>(object))
        return new PictureAccessible(picture);
    if (qobject_cast<QRadioButton *>(object) || qobject_cast<QCheckBox *>(object))
        return new CheckableAccessible(static_cast<QAbstractButton *>(object));
    if (auto *painted = qobject_cast<PaintedPicture *>(object))
        return new QAccessibleWidget(painted, QAccessible::Graphic);
    // Asked once per box, which is read-only from the start: value boxes, the lists' fields
    // and the boxes of fixed texts.
    if (auto *line = qobject_cast<QLineEdit *>(object); line && line->isReadOnly())
        return readOnlyTextAccessible(line);
    if (auto *box = qobject_cast<QPlainTextEdit *>(object); box && box->isReadOnly())
        return readOnlyTextAccessible(box);
    return nullptr;
}

} // namespace

void installAccessibleWidgets()
{
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(accessibleFor);
    installed = true;
}

} // namespace zelmora
