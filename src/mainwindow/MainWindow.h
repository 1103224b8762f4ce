#pragma once

#include "elementdata/ElementData.h"
#include "mainwindow/table/GroupLabels.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace zelmora {
class CellCaptions;
class CurrentScheme;
class ClickableLabel;
class Demo;
struct DemoSteps;
class LegendFrame;
class PictureWidget;
class PeriodicTable;
class PropertyPanels;
class SecondaryWindows;
class SelectedElementDisplay;
class SearchBox;
class ValueBox;
class WindowFit;
} // namespace zelmora

// The periodic table window (frm1). Constructing it runs the whole start-up while hidden;
// show() shows it. Handlers keep the names of the controls and events they serve.
//
// Where to look:
//   MainWindow.cpp           state, start-up, closing, and connectHandlers(): every event of
//                            every control and the handler it runs, in one list
//   MainWindowLayout.cpp     the containers, the lists, the search box, the button bar
//   MainWindowTable.cpp      the table canvas: markers, labels, selected-element display;
//                            the cells are painted by PeriodicTable (where each cell stands
//                            is data in TableGrid.cpp)
//   MainWindowSelection.cpp  the one selection path (cmbN_Click)
//   MainWindowKeyboard.cpp   arrow keys and the element step buttons
//   MainWindowSchemes.cpp    colour schemes and legends (the schemes are rows of SchemeTable.h)
//   MainWindowWindows.cpp    opening the report, chart, more-information and About windows
//   MainWindowDisplay.cpp    display options: group-label style, symbols, on top, layout when
//                            maximised or restored
//   MainWindowDemo.cpp       the demo: a random element, scheme and options every half second
//   MainWindowAccessibility.cpp  what screen readers hear: control names, cell descriptions
//   MainWindowFocus.cpp      the Tab order round the window, the lists' and search box's access keys
//   MainWindowSearch.cpp     the search box and its button; what a search finds is decided
//                            apart from the window, in ElementSearch.cpp
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    static constexpr int kCellCount = ElementData::kElementCount;

    // Where each demo step takes its draw r in [0, 1) from; by default the generator reseeded
    // from the clock. Tests give a repeatable source.
    void setDemoDraw(std::function<double()> draw);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Building the controls (MainWindowLayout.cpp, MainWindowTable.cpp, MainWindowSchemes.cpp).
    void buildInterface();
    void buildTableCanvas();
    void buildMarkers();
    void buildStateLegend();
    void buildGroupOptions();
    void buildLowerArea();
    void buildSearchBox();
    void buildButtonBar();
    void connectHandlers();
    void onClick(QAbstractButton *button, void (MainWindow::*handler)());
    void nameForAccessibility();          // MainWindowAccessibility.cpp
    void orderFocus();                    // MainWindowFocus.cpp
    QString cellDescription(int index) const;

    // Start-up and closing (MainWindow.cpp).
    void Form_Load();
    void NumberCells();
    void cmdFechar_Click();
    void focusTable();

    // The one selection path (MainWindowSelection.cpp).
    void cmbN_Click();
    void lbl_MouseDown(int index, Qt::MouseButton button);
    void lbl_Click(int index);

    // Keyboard navigation and stepping (MainWindowKeyboard.cpp).
    void pctTabela_KeyDown(int key);
    void cmdP_Click();
    void cmdA_Click();

    // Colour schemes and legends.
    void cmbTab_Click();
    void cmdA2_Click();
    void cmdP2_Click();
    void lblLegenda_Click(int index);

    // The secondary windows: opened by the secondary-windows part.
    QString reportText() const;
    void cmdRel_Click();
    void cmdNox_Click();
    void cmdInfo_Click();
    void cmdSobre_Click();
    void Picture5_Click();
    void imgVelkarn_Click();

    // Display options and layout (MainWindowDisplay.cpp).
    void Form_Resize();
    void optCol_Click(int index);
    void optCol_GotFocus(int index);
    void chkOnTop_Click();
    void cmdSimb1_Click();

    // The demo: what it may do, and the handlers of its button and timer.
    zelmora::DemoSteps demoSteps();
    void cmdAni_Click();
    void tmp_Timer();

    // The element search: decided by the search part.
    void cmdBusca_Click();
    void txtBusca_KeyPress();

    // Form-level state shared by the handlers.
    std::int16_t selectedIndex = 0;

    std::unique_ptr<zelmora::WindowFit> fit; // where picTela and imgFundo stand, the view that scrolls

    // The controls; each also carries its name as objectName, which is how the tests find it.
    zelmora::PictureWidget *imgFundo = nullptr;
    QWidget *picTela = nullptr;
    zelmora::PictureWidget *pctTopo = nullptr;

    zelmora::PeriodicTable *pctTabela = nullptr; // paints the cells lbl(0..117)
    std::unique_ptr<zelmora::GroupLabels> groupLabels; // lblPeriodo(0..8), lblfamilia(0..37)
    std::unique_ptr<zelmora::CellCaptions> cellCaptions;
    std::unique_ptr<zelmora::SelectedElementDisplay> selectedElement; // lblSimb, lblZ, lblA, txtValor(0)
    zelmora::LegendFrame *frmLegenda = nullptr;
    std::unique_ptr<zelmora::CurrentScheme> currentScheme; // paints the cells, shows the legend

    QWidget *Picture3 = nullptr;           // the group-label options
    std::array<QRadioButton *, zelmora::GroupLabels::kStyleCount> optCol{};

    QWidget *Picture4 = nullptr;           // the lower control area
    QAbstractButton *cmdA = nullptr;
    QComboBox *cmbN = nullptr;
    QAbstractButton *cmdP = nullptr;
    QWidget *pctTab1 = nullptr;            // the scheme strip
    QAbstractButton *cmdA2 = nullptr;
    QComboBox *cmbTab = nullptr;
    QAbstractButton *cmdP2 = nullptr;
    zelmora::PropertyPanels *panels = nullptr;
    QWidget *Picture6 = nullptr;           // the search box
    zelmora::SearchBox *txtBusca = nullptr;
    QAbstractButton *cmdBusca = nullptr;
    zelmora::ClickableLabel *Picture5 = nullptr; // the maker's logo
    zelmora::PictureWidget *imgVelkarn = nullptr;

    QWidget *Picture2 = nullptr;           // the button bar
    QPushButton *cmdAni = nullptr;
    QPushButton *cmdRel = nullptr;
    QPushButton *cmdSobre = nullptr;
    QPushButton *cmdFechar = nullptr;
    QCheckBox *chkOnTop = nullptr;
    QPushButton *cmdNox = nullptr;
    QPushButton *cmdInfo = nullptr;
    QPushButton *cmdSimb1 = nullptr;

    zelmora::Demo *demo = nullptr;         // with the timer tmp

    std::unique_ptr<zelmora::SecondaryWindows> windows; // frm3, frmNox, frm2, frmSobre
};
