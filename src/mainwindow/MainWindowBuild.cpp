// Building the window: its containers, the table canvas with what stands on it, the group-label
// options, the lower control area with the element strip, panels, search box, logo and button
// bar. Places are twips. Built once, hidden, before start-up runs.

#include "mainwindow/MainWindow.h"

#include "mainwindow/startup/AppSetup.h"
#include "mainwindow/schemes/CurrentScheme.h"
#include "mainwindow/schemes/LegendFrame.h"
#include "mainwindow/table/CellCaptions.h"
#include "mainwindow/table/FixedLabels.h"
#include "mainwindow/table/GroupLabels.h"
#include "mainwindow/table/SelectedElementDisplay.h"
#include "mainwindow/panels/PropertyPanels.h"
#include "mainwindow/printing/TablePrinting.h"
#include "mainwindow/ReadOnlyList.h"
#include "mainwindow/search/SearchBox.h"
#include "mainwindow/schemes/SchemeTable.h"
#include "mainwindow/demo/Demo.h"
#include "mainwindow/layout/WindowFit.h"
#include "mainwindow/secondarywindows/SecondaryWindows.h"
#include "mainwindow/PeriodicTable.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ModalGuard.h"
#include "widgets/Palette.h"
#include "widgets/PictureWidget.h"
#include "widgets/Pictures.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"
#include "widgets/WidgetBuild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <type_traits>

using namespace zelmora;

namespace {

constexpr int kClientWidth = WindowFit::kClientWidth;
// picTela opens with its top strip hidden above the client area; maximised, it shows it.
constexpr int kTopStripHeight = 300;
constexpr int kScreenHeight = WindowFit::kClientHeight + kTopStripHeight;
// The table canvas (pctTabela) under the top strip.
constexpr int kCanvasTop = kTopStripHeight, kCanvasHeight = 4485;
constexpr ElementData::ColorValue kLowerAreaColor = 0x3A2E22;
// Beyond the background picture on a large screen: the dark of the picture's edges.
constexpr ElementData::ColorValue kBeyondBackground = 0x1A1007;

// The lower control area and its rows (twips inside Picture4).
constexpr int kLowerTop = kCanvasTop + kCanvasHeight;
constexpr int kLowerHeight = kScreenHeight - kLowerTop;
constexpr int kElementRowTop = 90;
constexpr int kSchemeStripTop = 570, kStripHeight = 435;
constexpr int kSchemeRowTop = 30; // inside pctTab1
constexpr int kStripLeft = 60, kStripWidth = 7575;
constexpr int kRightColumnLeft = kStripLeft + kStripWidth + 60, kRightColumnWidth = 3180;
constexpr int kGroupOptionsLeft = 8490;

// The button bar: two rows of four. The columns are as wide as their widest caption needs
// (the check box's mark takes room), so the four fit beside the lists.
constexpr int kBarColumnWidths[] = {870, 750, 765, 705};
constexpr int kBarRowHeight = 300, kBarGap = 30, kBarRowGap = 45;

// The names and texts of a list strip: step button back, list, step button on.
struct ListStrip {
    const char *previous, *previousPicture, *previousName;
    const char *list, *listToolTip;
    int visibleItems;
    const char *next, *nextPicture, *nextName;
};

constexpr ListStrip kElementStrip{
    "cmdA", "element-previous", "Elemento anterior", "cmbN", "Selecione um Elemento", 20,
    "cmdP", "element-next", "Próximo elemento"};
constexpr ListStrip kSchemeStrip{
    "cmdA2", "scheme-previous", "Tabela anterior", "cmbTab", "Selecione a tabela que deseja ver", kSchemeCount,
    "cmdP2", "scheme-next", "Próxima tabela"};

// A list between its two step buttons, at `left`, `top` (twips) in `parent`.
void buildListStrip(QWidget *parent, int left, int top, const ListStrip &strip, QAbstractButton *&previous,
                    QComboBox *&list, QAbstractButton *&next)
{
    previous = build::pictureButton(parent, QLatin1String(strip.previous), QLatin1String(strip.previousPicture),
                                    theme::kArrowPictureSize);
    previous->setAccessibleName(QString::fromUtf8(strip.previousName));
    build::place(previous, left, top, theme::kStepButtonWidth, theme::kStepButtonHeight);

    list = new GuardedComboBox(parent);
    list->setObjectName(QLatin1String(strip.list));
    build::place(list, left + theme::kStripListLeft, top, theme::kStripListWidth, theme::kStepButtonHeight);
    makeReadOnlyList(list);
    list->setToolTip(QString::fromUtf8(strip.listToolTip));
    list->setMaxVisibleItems(strip.visibleItems);

    next = build::pictureButton(parent, QLatin1String(strip.next), QLatin1String(strip.nextPicture),
                                theme::kArrowPictureSize);
    next->setAccessibleName(QString::fromUtf8(strip.nextName));
    build::place(next, left + theme::kStripNextLeft, top, theme::kStepButtonWidth, theme::kStepButtonHeight);
}

QRect barPlace(int row, int column)
{
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += kBarColumnWidths[c] + kBarGap;
    return twipsRect(left, row * (kBarRowHeight + kBarRowGap), kBarColumnWidths[column], kBarRowHeight);
}

template <class Button>
Button *barControl(QWidget *bar, int row, int column, const char *name, const char *caption, const char *toolTip)
{
    auto *button = new Button(QString::fromUtf8(caption), bar);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QString::fromUtf8(toolTip));
    button->setGeometry(barPlace(row, column));
    if constexpr (std::is_same_v<Button, QPushButton>)
        button->setAutoDefault(true); // Enter presses the button that has the focus
    return button;
}

const QString kSearchToolTip = QStringLiteral(
    "Digite o nome (pode ser em inglês), o número atômico ou o símbolo do elemento e aperte \"Enter\"");
// Enough for any name; a longer text only slows typing down.
constexpr int kSearchMaxLength = 255;
const QString kIupacToolTip = QStringLiteral(
    "Numeração dos grupos de 1 a 18, proposta para superar o uso desigual, de país para país, das letras A e B "
    "na designação dos subgrupos (recomendações da IUPAC de 1988: FLUCK, E. New notations in the periodic "
    "table. Pure and Applied Chemistry, v. 60, n. 3, p. 431-436, 1988).");

} // namespace

void MainWindow::buildInterface()
{
    setObjectName(QStringLiteral("frm1"));
    setWindowTitle(theme::windowTitle());
    setWindowIcon(renderedWindowIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Shown only around the background picture when maximised; picTela sets its own colours.
    setColors(this, {{QPalette::Window, kBeyondBackground}});
    setAutoFillBackground(true);
    // Controls inherit type from here, whoever set up the application.
    installFontSubstitutes();
    setFont(theme::sansFont());

    // Everything stands on one area, which goes into a view that scrolls where the screen is
    // too small for it.
    auto *area = new QWidget(this);
    imgFundo = new PictureWidget(QStringLiteral("background"), area);
    imgFundo->setObjectName(QStringLiteral("imgFundo"));
    build::place(imgFundo, -210, -360, 11355, 8775);

    picTela = build::container(area, QStringLiteral("picTela"), 0, -kTopStripHeight, kClientWidth, kScreenHeight);
    paint(picTela, theme::kCanvas, theme::kWhite);
    fit = std::make_unique<WindowFit>(*this, *area, *picTela, *imgFundo);

    pctTopo = new PictureWidget(QStringLiteral("top-strip"), picTela);
    pctTopo->setObjectName(QStringLiteral("pctTopo"));
    build::place(pctTopo, 0, 0, kClientWidth, kTopStripHeight);

    buildTableCanvas();
    buildGroupOptions();
    buildLowerArea();

    demo = new Demo(this, demoSteps());
    windows = std::make_unique<SecondaryWindows>(
        this, [this] { demo->stop(); }, [this] { focusTable(); });
    printing = new TablePrinting(this, [this] { return handoutContent(); });
}

void MainWindow::buildTableCanvas()
{
    pctTabela = new PeriodicTable(picTela);
    build::place(pctTabela, 0, kCanvasTop, kClientWidth, kCanvasHeight);
    cellCaptions = std::make_unique<CellCaptions>(*pctTabela);
    // Colours and type come from picTela and the window: white on the canvas colour, "MS Sans
    // Serif" 8. Controls set only what differs, which keeps building the table cheap.
    markers = buildMarkers(pctTabela);
    groupLabels = std::make_unique<GroupLabels>(pctTabela);
    selectedElement = std::make_unique<SelectedElementDisplay>(pctTabela);
    buildStateLegend(pctTabela);
    frmLegenda = new LegendFrame(pctTabela);
    currentScheme = std::make_unique<CurrentScheme>(*pctTabela, *frmLegenda);
}

void MainWindow::buildGroupOptions()
{
    // Top right, above the legend: the two styles of group labels, in the small type of the
    // panel options so that the hint and both options fit beside the group labels.
    Picture3 = build::container(picTela, QStringLiteral("Picture3"), kGroupOptionsLeft, 315,
                                kClientWidth - kGroupOptionsLeft, 360);
    paint(Picture3, theme::kCanvas, theme::kWhite);
    Picture3->setFont(theme::sansFont(7));
    Picture3->raise();

    QLabel *hint = new QLabel(QStringLiteral("<< grupos"), Picture3);
    hint->setObjectName(QStringLiteral("lblGrupos"));
    std::array<QWidget *, 3> row{hint, nullptr, nullptr};
    const char *captions[] = {"Famílias", "IUPAC"};
    for (std::size_t i = 0; i < optCol.size(); ++i) {
        auto *option = new QRadioButton(QString::fromUtf8(captions[i]), Picture3);
        option->setObjectName(QStringLiteral("optCol_%1").arg(i));
        optCol[i] = option;
        row[i + 1] = option;
    }
    optCol[0]->setToolTip(optCol[0]->text());
    optCol[1]->setToolTip(kIupacToolTip);
    optCol[1]->setChecked(true);

    // Left to right at their natural widths, the spare room shared out between them.
    int spare = Picture3->width();
    for (QWidget *widget : row)
        spare -= widget->sizeHint().width();
    const int gap = std::max(0, spare / int(row.size()));
    int x = gap / 2;
    for (QWidget *widget : row) {
        widget->setGeometry(x, 0, widget->sizeHint().width(), Picture3->height());
        x += widget->sizeHint().width() + gap;
    }
}

void MainWindow::buildLowerArea()
{
    Picture4 = build::container(picTela, QStringLiteral("Picture4"), 0, kLowerTop, kClientWidth, kLowerHeight);
    paint(Picture4, kLowerAreaColor, theme::kWhite);

    // The element row mirrors the scheme strip below it.
    buildListStrip(Picture4, kStripLeft, kElementRowTop, kElementStrip, cmdA, cmbN, cmdP);
    pctTab1 = build::container(Picture4, QStringLiteral("pctTab1"), kStripLeft, kSchemeStripTop, kStripWidth,
                               kStripHeight);
    buildListStrip(pctTab1, 0, kSchemeRowTop, kSchemeStrip, cmdA2, cmbTab, cmdP2);

    panels = new PropertyPanels(Picture4, pctTabela);

    buildSearchBox();
    buildButtonBar();

    Picture5 = new ClickableLabel(Picture4);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    build::place(Picture5, 9405, 2340, 1470, 1155);
    Picture5->setToolTip(QStringLiteral("Clique aqui!"));
    imgVelkarn = new PictureWidget(QStringLiteral("logo"), Picture5);
    imgVelkarn->setObjectName(QStringLiteral("imgVelkarn"));
    imgVelkarn->setGeometry(Picture5->rect());
    imgVelkarn->setCursor(Qt::PointingHandCursor);
    imgVelkarn->setToolTip(QStringLiteral("Clique!"));
    imgVelkarn->setFocusPolicy(Qt::TabFocus); // the mouse leaves the focus where it is
}

void MainWindow::buildSearchBox()
{
    Picture6 = build::container(Picture4, QStringLiteral("Picture6"), kRightColumnLeft, kElementRowTop,
                                kRightColumnWidth, 375);

    txtBusca = new SearchBox(Picture6);
    txtBusca->setObjectName(QStringLiteral("txtBusca"));
    build::place(txtBusca, 0, 0, kRightColumnWidth - 435, 375);
    txtBusca->setFont(theme::sansFont(12));
    paintTextBox(txtBusca, theme::kListBack, theme::kValueText);
    txtBusca->setToolTip(kSearchToolTip);
    txtBusca->setMaxLength(kSearchMaxLength);

    cmdBusca = build::pictureButton(Picture6, QStringLiteral("cmdBusca"), QStringLiteral("search"), QSize(16, 16));
    build::place(cmdBusca, kRightColumnWidth - 375, 0, 375, 375);
    cmdBusca->setToolTip(QStringLiteral("Localizar"));
}

void MainWindow::buildButtonBar()
{
    Picture2 = build::container(Picture4, QStringLiteral("Picture2"), kRightColumnLeft, kSchemeStripTop,
                                kRightColumnWidth, 2 * kBarRowHeight + kBarRowGap);

    cmdAni = barControl<QPushButton>(Picture2, 0, 0, "cmdAni", "A&nimar", "Liga e desliga a animação");
    cmdRel = barControl<QPushButton>(Picture2, 0, 1, "cmdRel", "&Relatório", "Exibe os dados como um relatório");
    cmdSobre = barControl<QPushButton>(Picture2, 0, 2, "cmdSobre", "Sobr&e", "Mostra informações sobre o software");
    cmdFechar = barControl<QPushButton>(Picture2, 0, 3, "cmdFechar", "Fechar", "Fecha o software");
    chkOnTop = barControl<QCheckBox>(Picture2, 1, 0, "chkOnTop", "&Visível", "Sempre Visível");
    // "A&nimar" above has N: the later caption takes another letter of its word.
    cmdNox = barControl<QPushButton>(Picture2, 1, 1, "cmdNox", "N&ox", "Exibe uma tabela com os cátions");
    cmdInfo = barControl<QPushButton>(Picture2, 1, 2, "cmdInfo", "&Mais Info",
                                      "Exibe informações sobre a tabela periódica");
    cmdSimb1 = barControl<QPushButton>(Picture2, 1, 3, "cmdSimb1", "&Símbolo",
                                       "Mostrar o símbolo ou o número atômico e o símbolo");
}
