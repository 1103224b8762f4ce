#pragma once

#include "elementdata/ElementData.h"

#include <QPoint>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace zelmora {
class ElementCell;
class LegendFrame;
class PictureWidget;
class PropertyPanels;
class TableCanvas;
class ValueBox;
} // namespace zelmora

// The periodic table window (frm1). Constructing it runs the whole start-up while hidden;
// show() shows it. Handlers keep the names of the controls and events they serve.
// Sources by concern: MainWindow.cpp (state, start-up, closing), MainWindowLayout.cpp and
// MainWindowTable.cpp (building the controls; the grid's data is in TableGrid.cpp),
// MainWindowSelection.cpp (the one selection path),
// MainWindowKeyboard.cpp (arrow keys, step buttons), MainWindowSchemes.cpp (colour schemes
// and legends).
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    static constexpr int kCellCount = ElementData::kElementCount;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Start-up and closing (MainWindow.cpp).
    void Form_Load();
    void NumberCells();
    void cmdFechar_Click();
    void focusTable();

    // Building the controls (MainWindowLayout.cpp, MainWindowTable.cpp).
    void buildInterface();
    void buildTableCanvas();
    void buildCells();
    void buildTableLabels();
    void buildSelectedDisplay();
    void buildStateLegend();
    void buildGroupOptions();
    void buildLowerArea();
    void buildSearchBox();
    void buildButtonBar();
    void connectSelection();

    // The one selection path (MainWindowSelection.cpp).
    void cmbN_Click();
    void lbl_MouseDown(int index);
    void lbl_Click(int index);

    // Keyboard navigation and stepping (MainWindowKeyboard.cpp).
    void pctTabela_KeyDown(int key);
    void cmdP_Click();
    void cmdA_Click();

    // Colour schemes and legends (MainWindowSchemes.cpp).
    void buildSchemeStrip();      // cmdA2, cmbTab, cmdP2 inside pctTab1
    void buildLegend();           // frmLegenda on pctTabela
    void addSchemeNames();        // start-up step 3
    void selectSummaryScheme();   // start-up step 4
    void cmbTab_Click();
    void cmdA2_Click();
    void cmdP2_Click();
    void lblLegenda_Click(int index);

    // Form-level state shared by the handlers.
    std::array<QString, kCellCount> elementSymbols;
    std::array<ElementData::ColorValue, kCellCount> initialColors{};
    QPoint tableOrigin;                 // design position of picTela, in twips
    std::int16_t selectedNumber = 0;
    std::int16_t selectedIndex = 0;
    std::int16_t currentScheme = 0;
    std::optional<ElementData::ElementRecord> currentRecord;

    // Controls the handlers use (every control also carries its design name as objectName).
    QWidget *picTela = nullptr;
    zelmora::TableCanvas *pctTabela = nullptr;
    std::array<zelmora::ElementCell *, kCellCount> lbl{};
    QFrame *shpSelecao = nullptr;
    QLabel *lblSimb = nullptr;
    QLabel *lblZ = nullptr;
    QLabel *lblA = nullptr;
    zelmora::ValueBox *txtValor0 = nullptr; // the CAS box on the table canvas
    QWidget *Picture4 = nullptr;
    QComboBox *cmbN = nullptr;
    QAbstractButton *cmdA = nullptr;
    QAbstractButton *cmdP = nullptr;
    QWidget *pctTab1 = nullptr;
    QComboBox *cmbTab = nullptr;
    QAbstractButton *cmdA2 = nullptr;
    QAbstractButton *cmdP2 = nullptr;
    zelmora::LegendFrame *frmLegenda = nullptr;
    zelmora::PropertyPanels *panels = nullptr;
    QTimer *tmp = nullptr;

    // The rest of the window's controls, for the display options, the search and the buttons.
    zelmora::PictureWidget *imgFundo = nullptr;
    zelmora::PictureWidget *pctTopo = nullptr;
    std::array<QLabel *, 9> lblPeriodo{};
    std::array<QLabel *, 38> lblfamilia{};
    QWidget *Picture3 = nullptr;
    std::array<QRadioButton *, 2> optCol{};
    QWidget *Picture6 = nullptr;
    QLineEdit *txtBusca = nullptr;
    QAbstractButton *cmdBusca = nullptr;
    QWidget *Picture5 = nullptr;
    zelmora::PictureWidget *imgVelkarn = nullptr;
    QWidget *Picture2 = nullptr;
    QAbstractButton *cmdAni = nullptr;
    QAbstractButton *cmdRel = nullptr;
    QAbstractButton *cmdSobre = nullptr;
    QAbstractButton *cmdFechar = nullptr;
    QCheckBox *chkOnTop = nullptr;
    QAbstractButton *cmdNox = nullptr;
    QAbstractButton *cmdInfo = nullptr;
    QAbstractButton *cmdSimb1 = nullptr;
};
