#pragma once

#include "elementdata/ElementData.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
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
class AboutWindow;
class ClickableLabel;
class LegendFrame;
class PictureWidget;
class MoreInfoWindow;
class NoxWindow;
class PeriodicTable;
class PropertyPanels;
class ReportWindow;
class ScrollView;
class SearchBox;
class TablePrinting;
class ValueBox;
struct SchemeRow;
namespace handout {
struct Content;
}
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
//   MainWindowPrinting.cpp   the table's page as the window shows it, for TablePrinting
//                            (print, save, copy; the page itself is drawn by TableHandout)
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
    void buildTableLabels();
    void buildSelectedDisplay();
    void buildStateLegend();
    void buildGroupOptions();
    void buildLowerArea();
    void buildElementStrip();
    void buildSchemeStrip();
    void buildSearchBox();
    void buildButtonBar();
    void connectHandlers();
    void onClick(QAbstractButton *button, void (MainWindow::*handler)());
    void nameForAccessibility();          // MainWindowAccessibility.cpp
    void orderFocus();                    // MainWindowFocus.cpp
    QString cellDescription(int index) const;
    QString cellNote(int index) const;

    // Start-up and closing (MainWindow.cpp).
    void Form_Load();
    void NumberCells();
    // The cells' type: "MS Sans Serif" 8 (8.25 points) with the numbers, 12 for symbols alone.
    static constexpr qreal kNumberedCellPointSize = 8.25;
    static constexpr qreal kSymbolCellPointSize = 12;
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

    // Colour schemes and legends (MainWindowSchemes.cpp).
    void addSchemeNames();
    void selectSummaryScheme();
    void cmbTab_Click();
    void paintScheme(const zelmora::SchemeRow &scheme);
    void sldTemperatura_Change();
    void cmdA2_Click();
    void cmdP2_Click();
    void lblLegenda_Click(int index);

    // The secondary windows (MainWindowWindows.cpp). Each is loaded, hidden, when first asked
    // for and unloaded when it closes; a load function gives the loaded one or loads it.
    zelmora::ReportWindow *loadReportWindow();
    zelmora::MoreInfoWindow *loadMoreInfoWindow();
    zelmora::AboutWindow *loadAboutWindow();
    zelmora::NoxWindow *loadNoxWindow();
    void setAboutCreditLabels();
    void cmdRel_Click();
    void cmdNox_Click();
    QString reportText() const;
    void cmdInfo_Click();
    void cmdSobre_Click();
    void Picture5_Click();
    void imgVelkarn_Click();

    // Display options and layout (MainWindowDisplay.cpp).
    void Form_Resize();
    static QSize fullSize();       // the client area in the normal state: 10935 x 8055 twips
    QSize normalSize() const;      // that, or less where the screen has not the room
    void fitToScreen();
    bool screenHasRoomFor(QSize size) const;
    void showContent(QSize needed);
    void optCol_Click(int index);
    void optCol_GotFocus(int index);
    void chkOnTop_Click();
    void cmdSimb1_Click();

    // The demo (MainWindowDemo.cpp).
    void cmdAni_Click();
    void tmp_Timer();

    // The element search (MainWindowSearch.cpp).
    void cmdBusca_Click();
    void txtBusca_KeyPress();

    // The table on paper and in files (MainWindowPrinting.cpp).
    zelmora::handout::Content handoutContent() const;

    // Form-level state shared by the handlers.
    std::array<QString, kCellCount> elementSymbols;
    std::array<ElementData::ColorValue, kCellCount> initialColors{};
    QPoint tableOrigin;                 // where picTela stands when the window opens, in twips
    bool centreOnNextLayout = false;    // opened or restored: centred once back at its normal size
    std::int16_t selectedIndex = 0;
    std::int16_t currentScheme = 0;
    std::optional<ElementData::ElementRecord> currentRecord;

    QWidget *area = nullptr;             // holds imgFundo and picTela
    zelmora::ScrollView *view = nullptr; // made only when the screen is too small for the area

    // The controls; each also carries its name as objectName, which is how the tests find it.
    zelmora::PictureWidget *imgFundo = nullptr;
    QWidget *picTela = nullptr;
    zelmora::PictureWidget *pctTopo = nullptr;

    zelmora::PeriodicTable *pctTabela = nullptr; // paints the cells lbl(0..117)
    std::array<QLabel *, 4> markers{};           // lblLan1, lblAct1, lblLan2, lblAct2
    std::array<QLabel *, 9> lblPeriodo{};
    std::array<QLabel *, 38> lblfamilia{};
    QLabel *lblSimb = nullptr;
    QLabel *lblZ = nullptr;
    QLabel *lblA = nullptr;
    zelmora::ValueBox *txtValor0 = nullptr; // the CAS box on the table canvas
    zelmora::LegendFrame *frmLegenda = nullptr;

    QWidget *Picture3 = nullptr;           // the group-label options
    std::array<QRadioButton *, 2> optCol{};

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

    QTimer *tmp = nullptr;                 // the demo timer
    zelmora::TablePrinting *printing = nullptr;
    std::function<double()> demoDraw;

    QPointer<zelmora::ReportWindow> frm3;
    QPointer<zelmora::MoreInfoWindow> frm2;
    QPointer<zelmora::AboutWindow> frmSobre;
    QPointer<zelmora::NoxWindow> frmNox;
};
