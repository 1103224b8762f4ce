// Building the window: its containers, the group-label options, the lower control area with
// the lists, panels, search box, logo and button bar. Places are twips (Twips.h); every
// control gets its design name. Built once, hidden, before start-up runs.

#include "mainwindow/MainWindow.h"

#include "mainwindow/AppSetup.h"
#include "mainwindow/ColorValues.h"
#include "mainwindow/DesignList.h"
#include "mainwindow/PictureWidget.h"
#include "mainwindow/PropertyPanels.h"
#include "mainwindow/TableCanvas.h"
#include "mainwindow/Twips.h"
#include "mainwindow/WidgetBuild.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

using namespace zelmora;
using ElementData::ColorValue;

namespace {

constexpr int kClientWidth = 10935, kClientHeight = 8055;
constexpr int kScreenHeight = 8355; // picTela: 300 twips more, hidden above the client area
constexpr int kTopStripHeight = 300;

constexpr ColorValue kCanvasColor = 0x4C3C2C;
constexpr ColorValue kLowerAreaColor = 0x3A2E22;
constexpr ColorValue kWhite = 0xFFFFFF;
constexpr ColorValue kListBack = 0x2D1D0D;
constexpr ColorValue kListText = 0xFFFF80;
constexpr ColorValue kSearchBack = 0x2D1D0D;
constexpr ColorValue kSearchText = 0x2FFFAD;

// The lower control area and its rows (twips inside Picture4).
constexpr int kLowerTop = 300 + 4485;
constexpr int kLowerHeight = kScreenHeight - kLowerTop;
constexpr int kElementRowTop = 90;
constexpr int kStepButtonWidth = 435, kStepButtonHeight = 375;
constexpr int kListLeft = 465, kListWidth = 6645, kNextButtonLeft = 7140;
constexpr int kStripLeft = 60, kStripWidth = 7575;
constexpr int kRightColumnLeft = kStripLeft + kStripWidth + 60, kRightColumnWidth = 3180;
constexpr QSize kArrowPictureSize(23, 19);
constexpr int kGroupOptionsLeft = 8490;

// The button bar: two rows of four, left to right. The columns are as wide as their widest
// caption needs (the check box's mark takes room), so the four fit beside the lists.
struct BarControl {
    const char *name;
    const char *caption;
    const char *toolTip;
    bool checkBox;
};
constexpr BarControl kBarControls[] = {
    {"cmdAni", "A&nimar", "Liga e desliga a animar", false},
    {"cmdRel", "&Relatório", "Exibe os dados como um relatório", false},
    {"cmdSobre", "Sobr&e", "Mostra informações sobre o software", false},
    {"cmdFechar", "Fechar", "Fecha o software", false},
    {"chkOnTop", "&Visível", "Sempre Visível", true},
    {"cmdNox", "&Nox", "Exibe uma tabela com os cátions", false},
    {"cmdInfo", "&Mais Info", "Exibe informações sobre a tabela periódica", false},
    {"cmdSimb1", "&Símbolo", "Mostrar o símbolo ou o número atômico e o símbolo", false},
};
constexpr int kBarColumnWidths[] = {870, 750, 765, 705};
constexpr int kBarColumns = int(std::size(kBarColumnWidths));
constexpr int kBarRowHeight = 300, kBarGap = 30, kBarRowGap = 45;

const QString kSearchToolTip = QStringLiteral(
    "Digite o nome (pode ser em inglês), o  número de oxidação ou o símbolo do elemento e aperte \"Enter\"");
const QString kIupacToolTip = QStringLiteral(
    "Sistema de numeração dos grupos de 1 a 18, proposto para superar o uso desigual, de país para país, das "
    "letras A e B na designação dos subgrupos (FLUCK, E. New notations in the periodic table. Pure & Applied "
    "Chemistry, v. 60, p. 431, 1988).");

// The window icon drawn once at the sizes window managers ask for; an SVG icon would be parsed
// and drawn again for every size when the window is first shown.
QIcon renderedWindowIcon()
{
    QSvgRenderer renderer(picturePath(QStringLiteral("icon")));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int side : {16, 32, 64}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(picture);
    }
    return icon;
}

} // namespace

void MainWindow::buildInterface()
{
    setObjectName(QStringLiteral("frm1"));
    setWindowTitle(QStringLiteral(" Zelmora"));
    setWindowIcon(renderedWindowIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // A fixed border that can still maximise: no maximum size (a window manager offers no
    // maximise button when minimum and maximum agree); resizeEvent keeps the normal size.
    setMinimumSize(twipsSize(kClientWidth, kClientHeight));
    resize(minimumSize());
    // Small type snapped to whole pixels: crisp, as a bitmap font would be, and each
    // glyph is drawn once instead of once per sub-pixel position.
    installFontSubstitutes(); // the window looks the same whoever set up the application
    QFont type = build::designFont(8.25);
    type.setHintingPreference(QFont::PreferFullHinting);
    setFont(type);

    imgFundo = new PictureWidget(QStringLiteral("background"), this);
    imgFundo->setObjectName(QStringLiteral("imgFundo"));
    build::place(imgFundo, -210, -360, 11355, 8775);

    picTela = build::container(this, QStringLiteral("picTela"), 0, -300, kClientWidth, kScreenHeight);
    build::paint(picTela, kCanvasColor, kWhite);

    pctTopo = new PictureWidget(QStringLiteral("top-strip"), picTela);
    pctTopo->setObjectName(QStringLiteral("pctTopo"));
    build::place(pctTopo, 0, 0, kClientWidth, kTopStripHeight);

    buildTableCanvas();
    buildGroupOptions();
    buildLowerArea();

    tmp = new QTimer(this);
    tmp->setObjectName(QStringLiteral("tmp"));
    tmp->setInterval(500);
}

void MainWindow::buildGroupOptions()
{
    // Top right, above the legend: the two styles of group labels, in the small type of the
    // panel options so that the hint and both options fit beside the group labels.
    Picture3 = build::container(picTela, QStringLiteral("Picture3"), kGroupOptionsLeft, 315,
                                kClientWidth - kGroupOptionsLeft, 360);
    build::paint(Picture3, kCanvasColor, kWhite);
    Picture3->setFont(build::designFont(7));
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
    optCol[0]->setToolTip(QStringLiteral("Famílias"));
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
    build::paint(Picture4, kLowerAreaColor, kWhite);

    // The element row mirrors the scheme strip below it.
    cmdA = build::pictureButton(Picture4, QStringLiteral("cmdA"), QStringLiteral("element-previous"), kArrowPictureSize);
    cmdA->setAccessibleName(QStringLiteral("Elemento anterior"));
    build::place(cmdA, kStripLeft, kElementRowTop, kStepButtonWidth, kStepButtonHeight);

    cmbN = new QComboBox(Picture4);
    cmbN->setObjectName(QStringLiteral("cmbN"));
    build::place(cmbN, kStripLeft + kListLeft, kElementRowTop, kListWidth, kStepButtonHeight);
    makeDesignList(cmbN, kListBack, kListText);
    cmbN->setToolTip(QStringLiteral("Selecione um Elemento"));
    cmbN->setMaxVisibleItems(20);

    cmdP = build::pictureButton(Picture4, QStringLiteral("cmdP"), QStringLiteral("element-next"), kArrowPictureSize);
    cmdP->setAccessibleName(QStringLiteral("Próximo elemento"));
    build::place(cmdP, kStripLeft + kNextButtonLeft, kElementRowTop, kStepButtonWidth, kStepButtonHeight);

    pctTab1 = build::container(Picture4, QStringLiteral("pctTab1"), kStripLeft, 570, kStripWidth, 435);
    buildSchemeStrip();

    panels = new PropertyPanels(Picture4, pctTabela);

    buildSearchBox();
    buildButtonBar();

    Picture5 = build::container(Picture4, QStringLiteral("Picture5"), 9405, 2340, 1470, 1155);
    imgVelkarn = new PictureWidget(QStringLiteral("logo"), Picture5);
    imgVelkarn->setObjectName(QStringLiteral("imgVelkarn"));
    imgVelkarn->setGeometry(Picture5->rect());
    imgVelkarn->setCursor(Qt::PointingHandCursor);

    connect(cmdA, &QAbstractButton::clicked, this, [this] { cmdA_Click(); }, Qt::DirectConnection);
    connect(cmdP, &QAbstractButton::clicked, this, [this] { cmdP_Click(); }, Qt::DirectConnection);
}

void MainWindow::buildSearchBox()
{
    Picture6 = build::container(Picture4, QStringLiteral("Picture6"), kRightColumnLeft, kElementRowTop,
                                kRightColumnWidth, 375);

    txtBusca = new QLineEdit(Picture6);
    txtBusca->setObjectName(QStringLiteral("txtBusca"));
    build::place(txtBusca, 0, 0, kRightColumnWidth - 435, 375);
    txtBusca->setFont(QFont(QStringLiteral("Arial"), 12));
    QPalette pal = txtBusca->palette();
    pal.setColor(QPalette::Base, toQColor(kSearchBack));
    pal.setColor(QPalette::Text, toQColor(kSearchText));
    txtBusca->setPalette(pal);
    txtBusca->setToolTip(kSearchToolTip);

    auto *search = build::pictureButton(Picture6, QStringLiteral("cmdBusca"), QStringLiteral("search"), QSize(16, 16));
    build::place(search, kRightColumnWidth - 375, 0, 375, 375);
    search->setToolTip(QStringLiteral("Localizar"));
    cmdBusca = search;
}

void MainWindow::buildButtonBar()
{
    Picture2 = build::container(Picture4, QStringLiteral("Picture2"), kRightColumnLeft, 570, kRightColumnWidth,
                                2 * kBarRowHeight + kBarRowGap);

    std::array<QAbstractButton *, std::size(kBarControls)> created{};
    for (std::size_t i = 0; i < created.size(); ++i) {
        const BarControl &control = kBarControls[i];
        const QString caption = QString::fromUtf8(control.caption);
        QAbstractButton *button = control.checkBox
                                      ? static_cast<QAbstractButton *>(new QCheckBox(caption, Picture2))
                                      : static_cast<QAbstractButton *>(new QPushButton(caption, Picture2));
        button->setObjectName(QLatin1String(control.name));
        button->setToolTip(QString::fromUtf8(control.toolTip));
        const int column = int(i) % kBarColumns;
        const int row = int(i) / kBarColumns;
        int left = 0;
        for (int c = 0; c < column; ++c)
            left += kBarColumnWidths[c] + kBarGap;
        build::place(button, left, row * (kBarRowHeight + kBarRowGap), kBarColumnWidths[column], kBarRowHeight);
        created[i] = button;
    }
    cmdAni = created[0];
    cmdRel = created[1];
    cmdSobre = created[2];
    cmdFechar = created[3];
    chkOnTop = static_cast<QCheckBox *>(created[4]);
    cmdNox = created[5];
    cmdInfo = created[6];
    cmdSimb1 = created[7];

    connect(cmdFechar, &QAbstractButton::clicked, this, [this] { cmdFechar_Click(); }, Qt::DirectConnection);
}
