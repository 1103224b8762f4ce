#include "mainwindow/panels/PropertyPanels.h"

#include "mainwindow/panels/PanelTexts.h"
#include "widgets/Palette.h"
#include "widgets/PanelFrame.h"
#include "widgets/ReadOnlyTextBox.h"
#include "widgets/Theme.h"
#include "widgets/Twips.h"
#include "widgets/ValueBox.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

#include <span>

namespace zelmora {

namespace {

enum Panel { General = 0, Physical = 1, Electronic = 2, References = 3 };

struct PanelOption
{
    const char *caption;
    const char *toolTip; // nullptr: none
    const char *frameName;
    const char *frameCaption;
};

const std::array<PanelOption, PropertyPanels::kPanelCount> kPanelOptions = {{
    {"&Gerais", "Mostra os dados gerais", "frmDadosG", "Propriedades Gerais"},
    {"&Físicas", "Mostra os dados físicos", "frmDadosF", "Propriedades Físicas"},
    {"E&letrônicas", nullptr, "frmDadosQ", "Propriedades Eletrônicas"}, // "Sobr&e" above has E
    {"Ref. &Bibliográficas", "Mostra as Referências Bibliográficas", "frmDadosB",
     "Referências Bibliográficas"},
}};

using ElementData::Slot;
constexpr int box(Slot slot) { return PropertyPanels::box(slot); }

// Where each value box sits: panel, row and column from the top left, or the whole width of the
// panel's box columns.
constexpr int kWhole = -1;

struct BoxPlace
{
    int box;
    Panel panel;
    int row;
    int column;
    const char *caption;
};

const BoxPlace kBoxPlaces[] = {
    {box(Slot::AtomicNumber), General, 0, 0, "Número Atômico"},
    {PropertyPanels::kOriginBox, General, 0, 1, "Origem"},
    {PropertyPanels::kSpanishNameBox, General, 0, 2, "Nome em Espanhol"},
    {box(Slot::EnglishName), General, 0, 3, "Nome em Inglês"},
    {box(Slot::Discovery), General, 1, kWhole, "Descoberto por / Descoberto em"},
    {box(Slot::NameOrigin), General, 2, kWhole, "Origem do Nome"},
    {box(Slot::AtomicMass), Physical, 0, 0, "Massa Atômica (!)"},
    {box(Slot::AtomicVolume), Physical, 0, 1, "Volume Atômico"},
    {box(Slot::Density), Physical, 0, 2, "Densidade (!)"},
    {box(Slot::MeltingPoint), Physical, 1, 0, "Fusão"},
    {box(Slot::BoilingPoint), Physical, 1, 1, "Ebulição"},
    {PropertyPanels::kStateBox, Physical, 1, 2, "Estado às CNTP (!)"},
    {PropertyPanels::kLatticeBox, Physical, 2, kWhole, "Rede Cristalina"},
    {box(Slot::AtomicRadius), Electronic, 0, 0, "Raio Atômico"},
    {box(Slot::Electronegativity), Electronic, 0, 1, "Eletronegatividade"},
    {box(Slot::IonizationEnergy), Electronic, 0, 2, "1ª E. de Ionização"},
    {box(Slot::CovalentRadius), Electronic, 1, 0, "Raio Covalente"},
    {box(Slot::IonicRadius), Electronic, 1, 1, "Raio Iônico"},
    {box(Slot::Shells), Electronic, 1, 2, "Camadas"},
    {box(Slot::ElectricalConductivity), Electronic, 2, 0, "Condutividade Elét."},
    {box(Slot::Configuration), Electronic, 2, 1, "Configuração Eletrônica"},
    {box(Slot::OuterOrbital), Electronic, 2, 2, "Orbital"},
};

// The units, on the caption and on the box (the mass box's tip comes at start-up).
struct UnitTips
{
    int box;
    const char *captionTip;
    const char *boxTip = nullptr; // nullptr: the caption's
};

constexpr const char *kCelsius = "grau(s) Celsius";
constexpr const char *kAngstrom = "1 ångström (Å) = 1E-10 m = 10^(-10) m";

const UnitTips kUnitTips[] = {
    {box(Slot::MeltingPoint), kCelsius},
    {box(Slot::BoilingPoint), kCelsius},
    {box(Slot::Density), "grama(s) / centímetro(s) cúbico(s); gases: grama(s) / litro"},
    {box(Slot::AtomicVolume), "centímetro(s) cúbico(s) / mol"},
    {PropertyPanels::kStateBox, ElementData::kCntpMeaning.data()},
    {box(Slot::Shells), "K, L, M, N, O, P, Q"},
    {box(Slot::CovalentRadius), kAngstrom},
    {box(Slot::AtomicRadius), kAngstrom},
    {box(Slot::IonicRadius), "Raio de cada íon, com a sua carga, em ångström (Å): 1 Å = 1E-10 m", kAngstrom},
    {box(Slot::Electronegativity), "Escala de Pauling: um número sem unidade"},
    {box(Slot::IonizationEnergy), "Elétron-volt(s) (eV)"},
    {box(Slot::ElectricalConductivity), "Condutividade Elétrica", "E+6 / ohm(s) / metro(s)"},
};

constexpr ElementData::ColorValue kCaptionBack = 0xC5C6BB;

// Geometry in twips. The frames lie on top of each other in the lower area; boxes and notes
// are placed inside a frame.
constexpr int kFrameLeft = 60, kFrameTop = 1200, kFrameWidth = 9285, kFrameHeight = 2295;
constexpr int kInnerLeft = 120, kInnerWidth = kFrameWidth - 2 * kInnerLeft;
constexpr int kRowTops[] = {270, 960, 1650};
constexpr int kCaptionHeight = 210, kBoxHeight = 315;
constexpr int kContentBottom = kRowTops[2] + kCaptionHeight + kBoxHeight;
// Box columns (left, width). General panel: four columns over the whole width. Physical and
// electronic: three columns on the left, each just wide enough for its longest value (the
// middle one holds the electron configuration), then the note box, wide enough for the note's
// divider line.
struct Column
{
    int left;
    int width;
};
constexpr Column kWideColumns[] = {{120, 2190}, {2405, 2190}, {4690, 2190}, {6975, 2190}};
constexpr Column kNarrowColumns[] = {{120, 1740}, {1935, 1965}, {3975, 1590}};
constexpr int kNoteLeft = 5655;
// The options stand in the column right of the frames, the upper half of it; the logo takes
// the lower half.
constexpr int kOptionLeft = 9390, kOptionWidth = 1515, kOptionTop = 1260, kOptionPitch = 255,
              kOptionHeight = 240;
constexpr qreal kOptionPointSize = 7.0;

QString text(const char *utf8) { return QString::fromUtf8(utf8); }
QString text(const std::string &utf8) { return QString::fromStdString(utf8); }

const QString kNoData = QStringLiteral("---");

QRect boxAreaRect(const BoxPlace &place, int top, int height)
{
    const std::span<const Column> columns = place.panel == General ? std::span<const Column>(kWideColumns)
                                                                    : std::span<const Column>(kNarrowColumns);
    if (place.column == kWhole)
        return twipsRect(columns.front().left, top, columns.back().left + columns.back().width - columns.front().left,
                         height);
    const Column &column = columns[std::size_t(place.column)];
    return twipsRect(column.left, top, column.width, height);
}

} // namespace

PropertyPanels::PropertyPanels(QWidget *area, QWidget *focusTarget)
    : QObject(area)
    , m_focusTarget(focusTarget)
{
    buildFrames(area);
    buildOptions(area);
    buildValueBoxes();
    buildTextBoxes();
}

// The general panel is the one shown until start-up selects a panel.
void PropertyPanels::buildFrames(QWidget *area)
{
    m_stack = new QStackedWidget(area);
    m_stack->setGeometry(twipsRect(kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight));
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        auto *frame = new PanelFrame(text(kPanelOptions[i].frameCaption), m_stack);
        frame->setObjectName(text(kPanelOptions[i].frameName));
        frame->setGeometry(m_stack->rect()); // a hidden page is placed only when it is shown
        m_stack->addWidget(frame);
        m_frames[i] = frame;
    }
    m_stack->setCurrentIndex(General);
}

// "Ref. Bibliográficas" is the longest caption; at 7 points all four fit the column.
void PropertyPanels::buildOptions(QWidget *area)
{
    m_optionGroup = new QButtonGroup(this);
    m_optionGroup->setExclusive(true);
    for (std::size_t i = 0; i < m_options.size(); ++i) {
        auto *option = new QRadioButton(text(kPanelOptions[i].caption), area);
        option->setObjectName(QStringLiteral("optPropriedades_%1").arg(i));
        if (kPanelOptions[i].toolTip)
            option->setToolTip(text(kPanelOptions[i].toolTip));
        QFont font = option->font();
        font.setPointSizeF(kOptionPointSize);
        option->setFont(font);
        option->setGeometry(twipsRect(kOptionLeft, kOptionTop + int(i) * kOptionPitch, kOptionWidth,
                                      kOptionHeight));
        m_optionGroup->addButton(option, int(i));
        m_options[i] = option;
    }
    m_options[General]->setChecked(true); // before the handler is connected: nothing to switch yet
    makeTabStop(General);

    // Selecting another option switches the panel; clicking the one already selected changes
    // nothing but still hands the arrow keys back to the table.
    connect(m_optionGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            optPropriedades_Click(id);
    });
    connect(m_optionGroup, &QButtonGroup::idClicked, this, &PropertyPanels::focusTable);
}

void PropertyPanels::buildValueBoxes()
{
    for (const BoxPlace &place : kBoxPlaces) {
        QGroupBox *frame = m_frames[std::size_t(place.panel)];
        const int top = kRowTops[place.row];

        // Dark text on the light caption back, whatever the window around it uses.
        auto *caption = new QLabel(text(place.caption), frame);
        caption->setObjectName(QStringLiteral("lblNome_%1").arg(place.box));
        caption->setIndent(2);
        paint(caption, kCaptionBack, theme::kBlack);
        caption->setGeometry(boxAreaRect(place, top, kCaptionHeight));

        auto *box = new ValueBox(place.box, frame);
        setColors(box, {{QPalette::Base, theme::kValueBack},
                        {QPalette::Window, theme::kValueBack},
                        {QPalette::Text, theme::kValueText}});
        box->setGeometry(boxAreaRect(place, top + kCaptionHeight, kBoxHeight));
        caption->setBuddy(box);
        box->setAccessibleName(caption->text());

        m_captions[std::size_t(place.box)] = caption;
        m_boxes[std::size_t(place.box)] = box;
    }
    for (const UnitTips &tips : kUnitTips) {
        m_captions[std::size_t(tips.box)]->setToolTip(text(tips.captionTip));
        m_boxes[std::size_t(tips.box)]->setToolTip(text(tips.boxTip ? tips.boxTip : tips.captionTip));
    }
}

void PropertyPanels::buildTextBoxes()
{
    const QString noteTip = QStringLiteral("Informações sobre os dados");
    const QRect noteRect = twipsRect(kNoteLeft, kRowTops[0], kInnerLeft + kInnerWidth - kNoteLeft,
                                     kContentBottom - kRowTops[0]);

    auto *infoF = new ReadOnlyTextBox(QStringLiteral("txtInfoF"), m_frames[Physical]);
    infoF->setPlainText(physicalNoteText());
    auto *infoQ = new ReadOnlyTextBox(QStringLiteral("txtInfoQ"), m_frames[Electronic]);
    infoQ->setPlainText(electronicNoteText());
    for (ReadOnlyTextBox *note : {infoF, infoQ}) {
        note->setColors(theme::kValueBack, theme::kNoteText);
        note->setToolTip(noteTip);
        note->setAccessibleName(noteTip);
        note->setGeometry(noteRect);
    }

    auto *references = new ReadOnlyTextBox(QStringLiteral("txtRefBibliografica"), m_frames[References]);
    references->setColors(theme::kValueBack, theme::kNoteText);
    references->setAccessibleName(text(kPanelOptions[References].frameCaption));
    references->setGeometry(twipsRect(kInnerLeft, kRowTops[0], kInnerWidth, kContentBottom - kRowTops[0]));

    m_txtRefBibliografica = references;
}

ValueBox *PropertyPanels::valueBox(int n) const
{
    return n >= kFirstBox && n <= kLastBox ? m_boxes[std::size_t(n)] : nullptr;
}

void PropertyPanels::setValue(int n, const QString &text)
{
    if (ValueBox *box = valueBox(n))
        box->setText(text);
}

QString PropertyPanels::value(int n) const
{
    const ValueBox *box = valueBox(n);
    return box ? box->text() : QString();
}

QString PropertyPanels::caption(int n) const
{
    return n >= kFirstBox && n <= kLastBox && m_captions[std::size_t(n)] ? m_captions[std::size_t(n)]->text()
                                                                         : QString();
}

void PropertyPanels::selectPanel(int index)
{
    if (index < 0 || index >= kPanelCount)
        return;
    QRadioButton *option = m_options[std::size_t(index)];
    if (option->isChecked())
        optPropriedades_Click(index); // no toggle comes, yet the switch must run
    else
        option->setChecked(true);     // the toggle runs the switch
}

void PropertyPanels::showElement(std::int16_t atomicNumber, const std::optional<ElementData::ElementRecord> &record,
                                 const QString &symbol)
{
    using namespace ElementData;
    if (record) {
        for (int n = kFirstBox; n <= kLastRecordBox; ++n)
            setValue(n, n == box(IonicRadius) ? text(IonicRadiusText((*record)[IonicRadius], symbol.toStdString()))
                                              : text((*record)[std::size_t(n)]));
    }
    // Read back after its decimal comma.
    if (const QString conductivity = value(box(ElectricalConductivity)); conductivity != kNoData)
        setValue(box(ElectricalConductivity), conductivity + kConductivityUnit);
    setValue(kLatticeBox, text(GetLatticeName(atomicNumber)));
    setValue(kStateBox, text(GetStateAtCNTP(atomicNumber)));
    setValue(kOriginBox, text(GetOriginName(atomicNumber)));
    if (record)
        setValue(kSpanishNameBox, text((*record)[SpanishName]));
}

void PropertyPanels::fillReferences() { m_txtRefBibliografica->setPlainText(referenceText()); }

void PropertyPanels::setMassToolTip(const QString &toolTip)
{
    m_captions[std::size_t(box(Slot::AtomicMass))]->setToolTip(toolTip);
    m_boxes[std::size_t(box(Slot::AtomicMass))]->setToolTip(toolTip);
}

QList<QWidget *> PropertyPanels::focusOrder() const
{
    QList<QWidget *> order(m_options.begin(), m_options.end());
    for (const QGroupBox *frame : m_frames)
        for (QWidget *control : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (control->focusPolicy() & Qt::TabFocus)
                order << control;
    return order;
}

void PropertyPanels::optPropriedades_Click(int index)
{
    if (index < 0 || index >= kPanelCount)
        return;
    m_stack->setCurrentIndex(index);
    makeTabStop(index);
    focusTable();
}

// Tab enters the options at the chosen one; the arrows move between them.
void PropertyPanels::makeTabStop(int index)
{
    for (std::size_t i = 0; i < m_options.size(); ++i)
        m_options[i]->setFocusPolicy(int(i) == index ? Qt::StrongFocus : Qt::ClickFocus);
}

void PropertyPanels::focusTable()
{
    if (m_focusTarget)
        m_focusTarget->setFocus(Qt::OtherFocusReason);
}

} // namespace zelmora
