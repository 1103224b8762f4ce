#include "mainwindow/ReadOnlyList.h"

#include "mainwindow/ListKeyFilter.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"

#include <QComboBox>
#include <QLineEdit>

namespace zelmora {

void makeReadOnlyList(QComboBox *list)
{
    // The field is read-only before the list takes it, so that screen readers never see it
    // editable.
    auto *field = new QLineEdit(list);
    field->setReadOnly(true);
    list->setLineEdit(field);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setFont(theme::sansFont(12));
    setColors(list, {{QPalette::Button, theme::kListBack},
                     {QPalette::Base, theme::kListBack},
                     {QPalette::Window, theme::kListBack},
                     {QPalette::ButtonText, theme::kListText},
                     {QPalette::Text, theme::kListText},
                     {QPalette::WindowText, theme::kListText}});
    ListKeyFilter::install(list);

    // The field shows the chosen item, nothing else: read-only alone does not stop a program
    // from writing into it.
    QObject::connect(field, &QLineEdit::textChanged, list, [list, field] {
        const int chosen = list->currentIndex();
        if (chosen >= 0 && field->text() != list->itemText(chosen))
            field->setText(list->itemText(chosen));
    });
}

} // namespace zelmora
