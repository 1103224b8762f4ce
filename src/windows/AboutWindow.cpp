#include "windows/AboutWindow.h"

#include "widgets/ClickableLabel.h"
#include "widgets/Palette.h"
#include "widgets/PictureWidget.h"
#include "widgets/ReadOnlyLine.h"
#include "widgets/ReadOnlyTextBox.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"
#include "widgets/WidgetBuild.h"
#include "windows/AboutTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVersionNumber>

namespace zelmora {

namespace {

constexpr int kWidth = 7305, kHeight = 7200;
constexpr double kPointSize = 9.75;

constexpr ColorValue kBack = 0xB0A897;
constexpr ColorValue kLineColor = 0x404040;
constexpr ColorValue kNotesBack = 0x443322;
constexpr ColorValue kNotesText = 0xFFFF00;
constexpr ColorValue kButtonFace = 0x6B6352;
constexpr ColorValue kButtonPressed = 0x3B3322;

// Labels that take the width of their text: their places (twips) are wide enough for it, and
// they are fitted when the window is first shown.
const char *const kFitsText = "fitsText";

QLabel *autoSizeLabel(QWidget *window, const char *name, const QString &text, int left, int top, int width,
                      int height)
{
    QLabel *label = build::label(window, QLatin1String(name), text, left, top, width, height);
    label->setProperty(kFitsText, true);
    return label;
}

void fitToText(QLabel *label) { label->resize(label->sizeHint().width(), label->height()); }

QString versionText()
{
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("Versão: %1.%2.%3")
        .arg(version.majorVersion())
        .arg(version.minorVersion())
        .arg(version.microVersion());
}

} // namespace

AboutWindow::AboutWindow(QWidget *mainWindow)
    : SecondaryWindow(mainWindow, QStringLiteral("frmSobre"), kWidth, kHeight, kPointSize)
{
    paint(this, kBack, theme::kBlack);
    buildLabels();
    Form_Load();
}

void AboutWindow::setVisible(bool visible)
{
    if (visible && !m_textBoxesBuilt) {
        m_textBoxesBuilt = true;
        buildTextBoxes();
        // Only now: a label that takes the focus lays its text out as a document when it is
        // polished, and polishing the main window at start-up polishes this window too.
        lblOk->setFocusPolicy(Qt::StrongFocus);
        lblOk->setFocus();
    }
    SecondaryWindow::setVisible(visible);
}

void AboutWindow::buildLabels()
{
    auto *productLogo = new PictureWidget(QStringLiteral("icon"), this);
    productLogo->setObjectName(QStringLiteral("Image1"));
    productLogo->setAccessibleName(QStringLiteral("Logotipo do ") + theme::kProductName);
    build::place(productLogo, 90, 120, 720, 720);

    lblName = build::label(this, QStringLiteral("lblName"), QStringLiteral("Nome do software"), 930, 90, 4395, 315);
    lblName->setFont(theme::arialFont(14.25, true));
    lblVersao = autoSizeLabel(this, "lblVersao", QStringLiteral("Versão:"), 930, 420, 705, 240);
    autoSizeLabel(this, "lblLast",
                  QStringLiteral("Interface Gráfica: 09 / 2009. Banco de Dados: ")
                      + QString::fromUtf8(ElementData::kDataDate),
                  930, 630, 4815, 240);

    // The separator: one line across the window, from (90, 960) to (7260, 960).
    QWidget *line = build::container(this, QStringLiteral("Line1"), 90, 960, 7260 - 90, 15);
    paint(line, kLineColor, kLineColor);

    Label6 = autoSizeLabel(this, "Label6", QStringLiteral("Desenvolvido por:"), 90, 1050, 1710, 240);
    Label6->setFont(theme::arialFont(9.75, true));
    auto *makerLogo = new PictureWidget(QStringLiteral("maker-wordmark"), this);
    makerLogo->setObjectName(QStringLiteral("velkarn"));
    makerLogo->setAccessibleName(theme::kProductName); // the mark reads the name
    build::place(makerLogo, 1860, 1020, 1170, 285);
    Label4 = autoSizeLabel(this, "Label4", QString(), 90, 1320, 3570, 240);
    Label8 = autoSizeLabel(this, "Label8", QString(), 90, 2235, 3045, 240);

    // OK: a label on a slightly larger filled rectangle, looking and acting as a push button,
    // the keyboard's too: it has the focus when the window opens (see setVisible), so Enter or
    // Space closes it.
    QWidget *shape = build::container(this, QStringLiteral("Shape1"), 3030, 6810, 1245, 315);
    paint(shape, kButtonFace, kButtonFace);
    lblOk = new ClickableLabel(QStringLiteral("OK"), this);
    lblOk->setObjectName(QStringLiteral("lblOk"));
    build::place(lblOk, 3060, 6840, 1185, 255);
    lblOk->setAlignment(Qt::AlignCenter);
    lblOk->setFont(theme::formFont(kPointSize, true));
    paint(lblOk, kButtonFace, theme::kWhite);
    connect(lblOk, &ClickableLabel::pressed, this, [this] { paint(lblOk, kButtonPressed, theme::kWhite); });
    connect(lblOk, &ClickableLabel::released, this, [this] { paint(lblOk, kButtonFace, theme::kWhite); });
    connect(lblOk, &ClickableLabel::clicked, this, &QWidget::close);
}

void AboutWindow::buildTextBoxes()
{
    struct Address {
        const char *name;
        const char *accessibleName;
        QString text;
        int top;
        int width;
        int height;
    };
    for (const Address &address : {Address{"txtMail", "E-mail", makerEmail(), 1560, 2565, 285},
                                   Address{"txtSite", "Página na internet", makerWebAddress(), 1800, 3045, 240}}) {
        auto *box = new ReadOnlyLine(this);
        box->setObjectName(QLatin1String(address.name));
        box->setAccessibleName(QString::fromUtf8(address.accessibleName));
        build::place(box, 90, address.top, address.width, address.height);
        box->setFrame(false);
        setColors(box, {{QPalette::Base, kBack}, {QPalette::Window, kBack}});
        box->setText(address.text);
    }

    struct FixedText {
        const char *name;
        const char *accessibleName;
        QString text;
        int top;
        int height;
    };
    for (const FixedText &fixed : {FixedText{"txtNotas", "Notas da versão", versionNotesText(), 2670, 2175},
                                   FixedText{"txtLicença", "Termos de uso", termsOfUseText(), 4890, 1815}}) {
        auto *box = new ReadOnlyTextBox(QString::fromUtf8(fixed.name), this, ReadOnlyTextBox::Copy::Never);
        box->setAccessibleName(QString::fromUtf8(fixed.accessibleName));
        build::place(box, 90, fixed.top, 7125, fixed.height);
        box->setColors(kNotesBack, kNotesText);
        box->setFont(theme::courierFont(9.75));
        box->setPlainText(fixed.text);
    }

    for (QLabel *label : findChildren<QLabel *>())
        if (label->property(kFitsText).toBool())
            fitToText(label);
}

void AboutWindow::Form_Load()
{
    SetCreditLabels();
    // The icon came from the main window when the window was built.
    setWindowTitle(QStringLiteral(" Sobre ") + theme::kProductName);
    lblName->setText(theme::kProductName);
    lblVersao->setText(versionText());
    setStaysOnTop(true);
    // The version notes and the terms are read-only boxes: nothing can be added to them.
}

void AboutWindow::SetCreditLabels()
{
    for (const Credit credit : {Credit::Developer, Credit::Heading, Credit::Notice})
        setCredit(credit, QString::fromStdString(creditText(credit)));
}

void AboutWindow::setCredit(Credit credit, const QString &text)
{
    QLabel *label = credit == Credit::Developer ? Label4 : credit == Credit::Heading ? Label6 : Label8;
    label->setText(text);
    if (m_textBoxesBuilt)
        fitToText(label);
}

} // namespace zelmora
