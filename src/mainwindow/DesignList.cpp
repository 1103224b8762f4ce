/*
 * Makes a combo box a read-only list drawn in one background colour and one text colour, with
 * ListKeyFilter installed on it.
 */
#include "mainwindow/DesignList.h"

#include "mainwindow/ColorValues.h"
#include "mainwindow/ListKeyFilter.h"

#include <QComboBox>
#include <QLineEdit>

namespace zelmora {

void makeDesignList(QComboBox *list, ElementData::ColorValue back, ElementData::ColorValue text)
{
    // An editable box gets a line edit, which is then made read-only; with no insert policy and no
    // completer, typing neither adds items nor proposes them.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->lineEdit()->setReadOnly(true);
    list->setFont(QFont(QStringLiteral("Arial"), 12));

    // Button, Base and Window all take the one back colour, so the closed box and its list look
    // alike.
    QPalette pal = list->palette();
    for (const auto role : {QPalette::Button, QPalette::Base, QPalette::Window})
        pal.setColor(role, toQColor(back));
    for (const auto role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
        pal.setColor(role, toQColor(text));
    list->setPalette(pal);

    ListKeyFilter::install(list);
}

} // namespace zelmora
