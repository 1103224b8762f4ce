#include "mainwindow/ReadOnlyList.h"

#include "mainwindow/ListKeyFilter.h"
#include "widgets/Palette.h"
#include "widgets/Theme.h"

#include <QComboBox>
#include <QLineEdit>

namespace zelmora {

void makeReadOnlyList(QComboBox *list)
{
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->lineEdit()->setReadOnly(true);
    list->setFont(theme::sansFont(12));
    setColors(list, {{QPalette::Button, theme::kListBack},
                     {QPalette::Base, theme::kListBack},
                     {QPalette::Window, theme::kListBack},
                     {QPalette::ButtonText, theme::kListText},
                     {QPalette::Text, theme::kListText},
                     {QPalette::WindowText, theme::kListText}});
    ListKeyFilter::install(list);
}

} // namespace zelmora
