#pragma once

#include "windows/CreditTexts.h"
#include "windows/SecondaryWindow.h"

class QLabel;

namespace zelmora {

class ClickableLabel;

// The About window (frmSobre): the product's name and version, the credits, the maker's
// addresses, the version notes and the terms of use. It stays above every other window while
// it is open; OK (lblOk, a label that acts as a push button) closes it.
//
// The main window loads it, hidden, at start-up to set two credit labels. Loading builds the
// labels and runs the load steps; the text boxes and the fitting of the labels to their texts
// wait for the first showing, which keeps start-up quick.
class AboutWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *mainWindow);

    // The label of a credit text: Label4 (developer), Label6 (heading) or Label8 (notice).
    void setCredit(Credit credit, const QString &text);

    void setVisible(bool visible) override;

private:
    void buildLabels();
    void buildTextBoxes();
    void Form_Load();
    void SetCreditLabels();

    QLabel *lblName = nullptr;
    QLabel *lblVersao = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label8 = nullptr;
    ClickableLabel *lblOk = nullptr;
    bool m_textBoxesBuilt = false;
};

} // namespace zelmora
