#pragma once

#include "elementdata/ElementData.h"
#include "mainwindow/table/FixedLabels.h"
#include "mainwindow/table/GroupLabels.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

namespace zelmora {
class CellCaptions;
class ClickableLabel;
class CurrentScheme;
class Demo;
struct DemoSteps;
class LegendFrame;
class PeriodicTable;
class PictureWidget;
class PropertyPanels;
class SearchBox;
class SecondaryWindows;
class SelectedElementDisplay;
class WindowFit;
class TablePrinting;
namespace handout {
struct Content;
}
} // namespace zelmora

// The periodic table window (frm1). Constructing it runs the whole start-up while hidden;
// show() shows it. It holds the controls that the user's events come from, and one handler per
// event under the name of its control and event; connectHandlers() maps every event to its
// handler. A handler that does more than a step or two hands the work to the part that owns
// the widgets and state it changes; a part reaches no other part's widgets.
//
// Where to look (src/mainwindow/):
//   MainWindow.cpp        connectHandlers(), start-up (Form_Load), every handler, closing
//   MainWindowBuild.cpp   building the window's containers, lists, buttons and parts
//   MainWindowAccessibility.cpp, MainWindowFocus.cpp
//                         what screen readers hear; the Tab order and access keys
//   PeriodicTable, TableGrid  the cells lbl(0..117): one painted widget, and where each stands
//   table/      what stands on the table canvas: GroupLabels (two styles), CellCaptions (symbols
//               alone or numbered), SelectedElementDisplay, FixedLabels (markers, state legend)
//   panels/     PropertyPanels: the four panels, their boxes txtValor(1..22) and fixed texts
//   schemes/    SchemeTable (one row per scheme), CurrentScheme (cells and legend painted),
//               LegendFrame (the legend panels), with the value schemes' GradientLegend
//               (its colour bar drawn by GradientBar) and TemperatureLegend (sldTemperatura)
//   search/     ElementSearch (what a text finds, apart from any window), SearchBox, the warning
//   demo/       Demo: the timer and its draw; it acts only through DemoSteps, a user's steps
//   secondarywindows/  SecondaryWindows: loads and opens the report, chart, more-information
//               and About windows; the report's text
//   layout/     WindowFit: the window's size on the screen, the view that scrolls, the table
//               placed when maximised or restored
//   printing/   TablePrinting (print, save, copy; Ctrl+P, Ctrl+S, Ctrl+Shift+C and the table's
//               menu) and TableHandout, the page it draws; MainWindow::handoutContent() says
//               what the window shows
//   startup/    the application's set-up, the platform check, the font warm-up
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
    // Building (MainWindowBuild.cpp, MainWindowAccessibility.cpp, MainWindowFocus.cpp).
    void buildInterface();
    void buildTableCanvas();
    void buildGroupOptions();
    void buildLowerArea();
    void buildSearchBox();
    void buildButtonBar();
    void nameForAccessibility();
    QString cellDescription(int index) const;
    void orderFocus();

    // The map of events to handlers, and the demo's steps (MainWindow.cpp).
    void connectHandlers();
    void onClick(QAbstractButton *button, void (MainWindow::*handler)());
    zelmora::DemoSteps demoSteps();

    // Start-up, layout and closing.
    void Form_Load();
    void Form_Resize();
    void NumberCells();
    void focusTable();
    void cmdFechar_Click();

    // The one selection path, keyboard navigation and stepping.
    void cmbN_Click();
    void lbl_MouseDown(int index, Qt::MouseButton button);
    void lbl_Click(int index);
    void pctTabela_KeyDown(int key);
    void cmdA_Click();
    void cmdP_Click();

    // Colour schemes and legends.
    void cmbTab_Click();
    void sldTemperatura_Change();
    void cmdA2_Click();
    void cmdP2_Click();
    void lblLegenda_Click(int index);

    // Display options and the demo.
    void optCol_Click(int index);
    void optCol_GotFocus(int index);
    void chkOnTop_Click();
    void cmdSimb1_Click();
    void cmdAni_Click();
    void tmp_Timer();

    // The search.
    void cmdBusca_Click();
    void txtBusca_KeyPress();

    // The secondary windows.
    QString reportText() const;
    void cmdRel_Click();
    void cmdNox_Click();
    void cmdInfo_Click();
    void cmdSobre_Click();
    void Picture5_Click();
    void imgVelkarn_Click();

    // The table on paper and in files, as the window shows it now.
    zelmora::handout::Content handoutContent() const;

    // The cell of the element last selected; the Up and Down keys move from it.
    std::int16_t selectedIndex = 0;

    // The controls; each also carries its name as objectName, which is how the tests find it.
    zelmora::PictureWidget *imgFundo = nullptr;
    QWidget *picTela = nullptr;
    zelmora::PictureWidget *pctTopo = nullptr;
    zelmora::PeriodicTable *pctTabela = nullptr; // paints the cells lbl(0..117)
    zelmora::Markers markers{};                  // lblLan1, lblAct1, lblLan2, lblAct2, for printing
    zelmora::LegendFrame *frmLegenda = nullptr;

    QWidget *Picture3 = nullptr; // the group-label options
    std::array<QRadioButton *, zelmora::GroupLabels::kStyleCount> optCol{};

    QWidget *Picture4 = nullptr; // the lower control area
    QAbstractButton *cmdA = nullptr;
    QComboBox *cmbN = nullptr;
    QAbstractButton *cmdP = nullptr;
    QWidget *pctTab1 = nullptr; // the scheme strip
    QAbstractButton *cmdA2 = nullptr;
    QComboBox *cmbTab = nullptr;
    QAbstractButton *cmdP2 = nullptr;
    QWidget *Picture6 = nullptr; // the search box
    zelmora::SearchBox *txtBusca = nullptr;
    QAbstractButton *cmdBusca = nullptr;
    zelmora::ClickableLabel *Picture5 = nullptr; // the maker's logo
    zelmora::PictureWidget *imgVelkarn = nullptr;

    QWidget *Picture2 = nullptr; // the button bar
    QPushButton *cmdAni = nullptr;
    QPushButton *cmdRel = nullptr;
    QPushButton *cmdSobre = nullptr;
    QPushButton *cmdFechar = nullptr;
    QCheckBox *chkOnTop = nullptr;
    QPushButton *cmdNox = nullptr;
    QPushButton *cmdInfo = nullptr;
    QPushButton *cmdSimb1 = nullptr;

    // The parts, each holding its widgets and state.
    std::unique_ptr<zelmora::WindowFit> fit;
    std::unique_ptr<zelmora::CellCaptions> cellCaptions;
    std::unique_ptr<zelmora::GroupLabels> groupLabels;                // lblPeriodo, lblfamilia
    std::unique_ptr<zelmora::SelectedElementDisplay> selectedElement; // lblSimb, lblZ, lblA, txtValor(0)
    std::unique_ptr<zelmora::CurrentScheme> currentScheme;
    zelmora::PropertyPanels *panels = nullptr; // optPropriedades, txtValor(1..22), the notes
    zelmora::Demo *demo = nullptr;             // with the timer tmp
    std::unique_ptr<zelmora::SecondaryWindows> windows; // frm3, frmNox, frm2, frmSobre
    zelmora::TablePrinting *printing = nullptr;          // the table's page and menu
};
