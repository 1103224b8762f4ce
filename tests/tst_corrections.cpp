// Every value and text set right in 2.1.88, read where the student reads it, each with the
// published source or the record it was checked against.

#include "GuiTest.h"

#include "elementdata/ElementData.h"
#include "elementdata/SchemeLegends.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PanelTexts.h"
#include "mainwindow/SchemeTable.h"
#include "windows/AboutTexts.h"
#include "windows/MoreInfoTexts.h"
#include "windows/NoxChart.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QtTest>

#include <memory>

using namespace ElementData;
using guitest::control;

namespace {

// Where a text is read.
enum class Place {
    // For Record rows the number column holds a field index of the record, such as Name, Density
    // or NameOrigin.
    Record,        // slot `number` of element `z`'s record
    // Boxes show decimal commas where the record has points: hydrogen's density reads "0,0899 g/L"
    // in txtValor_8.
    Box,           // txtValor_<number> with element `z` selected
    Symbol,        // lblSimb with element `z` selected
    ListItem,      // cmbN's item of element `z`
    Report,        // the report's lines with element `z` selected
    Origin,        // GetOriginName(z)
    // For example, the scheme "Metais das Terras Raras" puts scandium in the class of the same
    // name and actinium in "".
    SchemeClass,   // the class scheme `key` puts element `z` in (a legend caption, the scheme's name or "")
    // Only the position is used; z stays kNone.
    SchemeName,    // cmbTab's item at position `number`
    Legend,        // the caption of legend swatch `number`
    // Here key is the objectName of the control, found with guitest::control.
    ToolTip,       // the tool tip of main-window control `key`
    Caption,       // the text of main-window control `key`
    LabelsIn,      // the texts of the labels in main-window container `key`, one a line
    AboutCaption,  // the text of About-window control `key`
    PhysicalNote,  // txtInfoF
    ElectronicNote,// txtInfoQ
    References,    // txtRefBibliografica
    // Only "\r\n" pairs are removed, with nothing put in their place, so a phrase that runs across
    // a break still matches as one piece.
    MoreInfo,      // both teaching texts, line breaks taken out
    VersionNotes,  // the About window's notes and thanks, line breaks taken out
    Chart,         // the texts of the oxidation-number chart, one a line
    CopyMessage,   // the message after copying the chart
};

// All three compare case-sensitively. Equals wants the whole text, Contains a substring, and Lacks
// the absence of that substring.
enum class Match { Equals, Contains, Lacks };

// One check of the table. Columns that a place does not use hold kNone or "".
struct Row {
    const char *tag;
    Place place;
    int z;        // element, where the place has one
    // For Box, SchemeName and Legend this is the number that picks the control, list item or
    // swatch.
    int number;   // slot, box, list position or swatch
    // The scheme name for SchemeClass and the objectName for ToolTip, Caption, LabelsIn and
    // AboutCaption rows.
    const char *key;
    Match match;
    const char *expected;
    // Printed only in the failure message, to say what the expected text was checked against.
    const char *source;
};

// Marks an unused z or number; actual() does not read the column for that place.
constexpr int kNone = 0;

// Rows run in table order against one shared window, so a row that selects an element leaves that
// element selected for the rows after it.
const Row kRows[] = {
    // The names of 113 to 118: IUPAC, Pure Appl. Chem. 84 (2012) 1669 (Fl, Lv) and 88 (2016) 1225
    // (Nh, Mc, Ts, Og); the Portuguese and Spanish forms as issue 20 gives them.
    {"113 name", Place::Record, 113, Name, "", Match::Equals, "Nihônio", "IUPAC 2016: nihonium, Nh"},
    {"114 name", Place::Record, 114, Name, "", Match::Equals, "Fleróvio", "IUPAC 2012: flerovium, Fl"},
    {"115 name", Place::Record, 115, Name, "", Match::Equals, "Moscóvio", "IUPAC 2016: moscovium, Mc"},
    {"116 name", Place::Record, 116, Name, "", Match::Equals, "Livermório", "IUPAC 2012: livermorium, Lv"},
    {"117 name", Place::Record, 117, Name, "", Match::Equals, "Tenessino", "IUPAC 2016: tennessine, Ts"},
    {"118 name", Place::Record, 118, Name, "", Match::Equals, "Oganessônio", "IUPAC 2016: oganesson, Og"},
    {"113 symbol", Place::Symbol, 113, kNone, "", Match::Equals, "Nh", "IUPAC 2016"},
    {"114 symbol", Place::Symbol, 114, kNone, "", Match::Equals, "Fl", "IUPAC 2012"},
    {"115 symbol", Place::Symbol, 115, kNone, "", Match::Equals, "Mc", "IUPAC 2016"},
    {"116 symbol", Place::Symbol, 116, kNone, "", Match::Equals, "Lv", "IUPAC 2012"},
    {"117 symbol", Place::Symbol, 117, kNone, "", Match::Equals, "Ts", "IUPAC 2016"},
    {"118 symbol", Place::Symbol, 118, kNone, "", Match::Equals, "Og", "IUPAC 2016"},
    {"118 in the element list", Place::ListItem, 118, kNone, "", Match::Equals, "Oganessônio - 118",
     "the record's name"},
    {"113 English", Place::Record, 113, EnglishName, "", Match::Equals, "Nihonium", "IUPAC 2016"},
    {"114 English", Place::Record, 114, EnglishName, "", Match::Equals, "Flerovium", "IUPAC 2012"},
    {"115 English", Place::Record, 115, EnglishName, "", Match::Equals, "Moscovium", "IUPAC 2016"},
    {"116 English", Place::Record, 116, EnglishName, "", Match::Equals, "Livermorium", "IUPAC 2012"},
    {"117 English", Place::Record, 117, EnglishName, "", Match::Equals, "Tennessine", "IUPAC 2016"},
    {"118 English", Place::Record, 118, EnglishName, "", Match::Equals, "Oganesson", "IUPAC 2016"},
    {"113 Spanish", Place::Record, 113, SpanishName, "", Match::Equals, "Nihonio", "RAE and Fundéu, 2016"},
    {"114 Spanish", Place::Record, 114, SpanishName, "", Match::Equals, "Flerovio", "RAE and Fundéu"},
    {"115 Spanish", Place::Record, 115, SpanishName, "", Match::Equals, "Moscovio", "RAE and Fundéu, 2016"},
    {"116 Spanish", Place::Record, 116, SpanishName, "", Match::Equals, "Livermorio", "RAE and Fundéu"},
    {"117 Spanish", Place::Record, 117, SpanishName, "", Match::Equals, "Teneso", "RAE and Fundéu, 2016"},
    {"118 Spanish", Place::Record, 118, SpanishName, "", Match::Equals, "Oganesón", "RAE and Fundéu, 2016"},
    {"113 name origin", Place::Record, 113, NameOrigin, "", Match::Equals,
     "Homenagem ao Japão, em japonês Nihon, país da descoberta; antes: Ununtrio, Uut", "IUPAC 2016"},
    {"114 name origin", Place::Record, 114, NameOrigin, "", Match::Equals,
     "Homenagem ao Laboratório Flerov de Reações Nucleares, em Dubna - Rússia; antes: Ununquádio, Uuq",
     "IUPAC 2012"},
    {"115 name origin", Place::Record, 115, NameOrigin, "", Match::Equals,
     "Homenagem à região de Moscou - Rússia, onde fica Dubna; antes: Ununpêntio, Uup", "IUPAC 2016"},
    {"116 name origin", Place::Record, 116, NameOrigin, "", Match::Equals,
     "Homenagem ao Laboratório Lawrence Livermore e à cidade de Livermore - EUA; antes: Ununhéxio, Uuh",
     "IUPAC 2012"},
    {"117 name origin", Place::Record, 117, NameOrigin, "", Match::Equals,
     "Homenagem ao estado do Tennessee - EUA, onde ficam Oak Ridge e a Universidade Vanderbilt; antes: "
     "Ununséptio, Uus", "IUPAC 2016"},
    {"118 name origin", Place::Record, 118, NameOrigin, "", Match::Equals,
     "Homenagem ao físico russo Yuri Oganessian; antes: Ununóctio, Uuo", "IUPAC 2016"},
    // Discoveries as the IUPAC/IUPAP Joint Working Party credits them, with the year of the first
    // reported event: Barber et al., Pure Appl. Chem. 83 (2011) 1485 (114, 116); Karol et al., Pure
    // Appl. Chem. 88 (2016) 139 (113, 115, 117) and 155 (118).
    {"113 discovery", Place::Record, 113, Discovery, "", Match::Equals, "Instituto RIKEN - Japão / 2004",
     "Morita et al., J. Phys. Soc. Jpn. 73 (2004) 2593"},
    {"114 discovery", Place::Record, 114, Discovery, "", Match::Equals,
     "Dubna (JINR) - Rússia e Livermore (LLNL) - EUA / 1998", "Oganessian et al., Phys. Rev. Lett. 83 (1999) 3154"},
    {"115 discovery", Place::Record, 115, Discovery, "", Match::Equals,
     "Dubna (JINR) - Rússia, Livermore (LLNL) e Oak Ridge (ORNL) - EUA / 2003",
     "Oganessian et al., Phys. Rev. C 69 (2004) 021601"},
    {"116 discovery", Place::Record, 116, Discovery, "", Match::Equals,
     "Dubna (JINR) - Rússia e Livermore (LLNL) - EUA / 2000 - [colisão de 48Ca com 248Cm]",
     "Oganessian et al., Phys. Rev. C 63 (2000) 011301; bodr discoveryDate 2000"},
    {"117 discovery", Place::Record, 117, Discovery, "", Match::Equals,
     "Dubna (JINR) - Rússia, Livermore (LLNL), Oak Ridge (ORNL) e Universidade Vanderbilt - EUA / 2010",
     "Oganessian et al., Phys. Rev. Lett. 104 (2010) 142502"},
    {"118 discovery", Place::Record, 118, Discovery, "", Match::Equals,
     "Dubna (JINR) - Rússia e Livermore (LLNL) - EUA / 2002", "Oganessian et al., Phys. Rev. C 74 (2006) 044602"},

    // Values.
    {"carbon density", Place::Record, 6, Density, "", Match::Equals, "2.26 g/cm³",
     "graphite, 2.26 g/cm³ (NIST X-ray tables; CRC gives 2.2, python3-periodictable 1.9-2.3)"},
    {"technetium mass", Place::Record, 43, AtomicMass, "", Match::Equals, "97.9072*",
     "Tc-98, half-life 4.2 million years (bodr exactMass 97.907216); 98.9063 is Tc-99"},
    {"curium origin", Place::Origin, 96, kNone, "", Match::Equals, "Artificial",
     "made by Seaborg, James and Ghiorso in a cyclotron (1944); not found in nature"},
    {"hydrogen density shown", Place::Box, 1, 8, "", Match::Equals, "0,0899 g/L", "H2 at 0 °C and 1 atm: 0.0899 g/L"},
    {"helium density", Place::Record, 2, Density, "", Match::Equals, "0.1785 g/L", "CRC: 0.1786 g/L at 0 °C"},
    {"nitrogen density", Place::Record, 7, Density, "", Match::Equals, "1.2506 g/L", "CRC: 1.251 g/L"},
    {"oxygen density", Place::Record, 8, Density, "", Match::Equals, "1.429 g/L", "CRC: 1.429 g/L"},
    {"fluorine density", Place::Record, 9, Density, "", Match::Equals, "1.696 g/L", "CRC: 1.696 g/L"},
    {"neon density", Place::Record, 10, Density, "", Match::Equals, "0.9002 g/L", "CRC: 0.900 g/L"},
    {"chlorine density", Place::Record, 17, Density, "", Match::Equals, "3.214 g/L", "CRC: 3.214 g/L"},
    {"argon density", Place::Record, 18, Density, "", Match::Equals, "1.784 g/L", "CRC: 1.784 g/L"},
    {"krypton density", Place::Record, 36, Density, "", Match::Equals, "3.74 g/L", "CRC: 3.749 g/L"},
    {"xenon density", Place::Record, 54, Density, "", Match::Equals, "5.89 g/L", "CRC: 5.894 g/L"},
    {"radon density", Place::Record, 86, Density, "", Match::Equals, "9.73 g/L", "CRC: 9.73 g/L"},
    {"ionisation energy in eV", Place::Box, 1, 14, "", Match::Equals, "13,598 eV",
     "an energy: hydrogen 13.5984 eV (bodr)"},
    {"iron's ions", Place::Box, 26, 10, "", Match::Equals, "Fe2+ 0,76; Fe3+ 0,64 Å", "the record: 0.76E+2 / 0.64E+3"},
    {"carbon's ions", Place::Box, 6, 10, "", Match::Equals, "C4\u2212 2,60; C4+ 0,15 Å",
     "the record: 2.60E-4 / 0.15E+4"},
    {"iron's ions in the report", Place::Report, 26, kNone, "", Match::Contains,
     "Raio Iônico = Fe2+ 0,76; Fe3+ 0,64 Å", "the report repeats the panel"},

    // Classes that follow the records.
    {"phosphorus discovered 1669", Place::SchemeClass, 15, kNone, "Data da Descoberta", Match::Equals,
     "Antes do século 18", "the record: Hennig Brand / 1669"},
    {"antimony known in antiquity", Place::SchemeClass, 51, kNone, "Data da Descoberta", Match::Equals,
     "Antes do século 18", "the record: Na Antiguidade"},
    {"beryllium 1798", Place::SchemeClass, 4, kNone, "Data da Descoberta", Match::Equals, "Século 18", "the record"},
    {"strontium 1790", Place::SchemeClass, 38, kNone, "Data da Descoberta", Match::Equals, "Século 18", "the record"},
    {"yttrium 1794", Place::SchemeClass, 39, kNone, "Data da Descoberta", Match::Equals, "Século 18", "the record"},
    {"zirconium 1789", Place::SchemeClass, 40, kNone, "Data da Descoberta", Match::Equals, "Século 18", "the record"},
    {"barium 1774", Place::SchemeClass, 56, kNone, "Data da Descoberta", Match::Equals, "Século 18", "the record"},
    {"platinum 1748", Place::SchemeClass, 78, kNone, "Data da Descoberta", Match::Equals, "Século 18",
     "the record: described by Ulloa in 1748"},
    {"uranium 1789", Place::SchemeClass, 92, kNone, "Data da Descoberta", Match::Equals, "Século 18", "the record"},
    {"neodymium 1885", Place::SchemeClass, 60, kNone, "Data da Descoberta", Match::Equals, "Século 19", "the record"},
    {"holmium 1878", Place::SchemeClass, 67, kNone, "Data da Descoberta", Match::Equals, "Século 19", "the record"},
    {"ytterbium 1878", Place::SchemeClass, 70, kNone, "Data da Descoberta", Match::Equals, "Século 19", "the record"},
    {"europium 1901", Place::SchemeClass, 63, kNone, "Data da Descoberta", Match::Equals, "Século 20",
     "the record; the 1900s are the 20th century, as radon's 1900"},
    {"115 in 2003", Place::SchemeClass, 115, kNone, "Data da Descoberta", Match::Equals, "Século 21", "the record"},
    {"116 in 2000", Place::SchemeClass, 116, kNone, "Data da Descoberta", Match::Equals, "Século 21",
     "the record; 2000 opens the 21st as 1900 opened the 20th"},
    {"117 in 2010", Place::SchemeClass, 117, kNone, "Data da Descoberta", Match::Equals, "Século 21", "the record"},
    {"118 in 2002", Place::SchemeClass, 118, kNone, "Data da Descoberta", Match::Equals, "Século 21", "the record"},
    {"neptunium at 700 °C", Place::SchemeClass, 93, kNone, "Estado a 700 °C", Match::Equals, "Líquido",
     "the record: melts at 639 °C, boils at 3902 °C"},
    {"plutonium at 700 °C", Place::SchemeClass, 94, kNone, "Estado a 700 °C", Match::Equals, "Líquido",
     "the record: melts at 640 °C, boils at 3232 °C"},
    {"lithium's biology", Place::SchemeClass, 3, kNone, "Efeito Biológico", Match::Equals, "Tóxico",
     "Emsley, Nature's Building Blocks (2001): no known role, toxic except in very small doses; Li-6 and "
     "Li-7 are stable"},
    {"scandium a rare earth", Place::SchemeClass, 21, kNone, "Metais das Terras Raras", Match::Equals,
     "Metais das Terras Raras", "IUPAC Red Book (2005) IR-3.5: Sc, Y and the lanthanoids"},
    {"actinium not a rare earth", Place::SchemeClass, 89, kNone, "Metais das Terras Raras", Match::Equals, "",
     "IUPAC Red Book (2005) IR-3.5"},
    {"112 beyond fermium", Place::SchemeClass, 112, kNone, "Transférmios", Match::Equals, "Elementos Transférmios",
     "transfermium: Z > 100 (IUPAC, Pure Appl. Chem. 69 (1997) 2471)"},
    {"118 beyond fermium", Place::SchemeClass, 118, kNone, "Transférmios", Match::Equals, "Elementos Transférmios",
     "transfermium: Z > 100"},

    // Spelling by the 1990 agreement (Volp, Academia Brasileira de Letras) and one name per thing.
    {"antiquity", Place::Box, 26, 17, "", Match::Equals, "Na Antiguidade", "Volp: antiguidade, no diaeresis"},
    {"eloquence", Place::Record, 80, NameOrigin, "", Match::Contains, "da eloquência", "Volp: eloquência"},
    {"asteroid", Place::Record, 46, NameOrigin, "", Match::Equals, "Homenagem ao asteroide Palas, descoberto em 1802",
     "Volp: asteroide, no accent on the open diphthong"},
    {"asteroid Ceres", Place::Record, 58, NameOrigin, "", Match::Contains, "asteroide Ceres", "Volp: asteroide"},
    {"aluminium group", Place::SchemeName, kNone, 1, "", Match::Equals, "Aluminoides", "Volp: aluminoide"},
    {"carbon group", Place::SchemeName, kNone, 4, "", Match::Equals, "Carbonoides", "Volp: carbonoide"},
    {"300 K", Place::SchemeName, kNone, 5, "", Match::Equals, "Condutividade Térmica a 300 K",
     "SI Brochure, 9th ed. (2019): a space between the number and the unit"},
    {"non-metals", Place::SchemeName, kNone, 17, "", Match::Equals, "Não Metais (Ametais)",
     "1990 agreement: não as a prefix takes no hyphen"},
    {"nitrogen group", Place::SchemeName, kNone, 18, "", Match::Equals, "Nitrogenoides (Pnicogênios)",
     "Volp: nitrogenoide"},
    {"crystal lattice scheme", Place::SchemeName, kNone, 22, "", Match::Equals, "Rede Cristalina",
     "one name: the panel and the version notes say rede cristalina"},
    {"semimetals", Place::SchemeName, kNone, 23, "", Match::Equals, "Semimetais (Metaloides) - (ANTIGA)",
     "Volp: semimetal, metaloide"},
    {"crystal lattice caption", Place::Caption, kNone, kNone, "lblNome_19", Match::Equals, "Rede Cristalina",
     "one name with the scheme"},
    {"alkaline-earth legend", Place::Legend, kNone, 1, "", Match::Equals, "Metais Alcalino-Terrosos",
     "one name with the scheme"},
    {"non-metals legend", Place::Legend, kNone, 5, "", Match::Equals, "Não Metais (Ametais)",
     "one name with the scheme"},
    {"radius range", Place::Legend, kNone, 44, "", Match::Equals, "0 a 0,65 Å",
     "no crase before a number: de 0 a 0,65"},
    {"radius range 2", Place::Legend, kNone, 42, "", Match::Equals, "2 a 2,22 Å", "no crase before a number"},
    {"thermal range", Place::Legend, kNone, 59, "", Match::Equals, "0 a 32 W/(m·K)",
     "SI Brochure, 9th ed. (2019): brackets, never two solidi: W/(m·K)"},
    {"thermal top class", Place::Legend, kNone, 61, "", Match::Equals, "Maior que 232 W/(m·K)", "SI Brochure"},
    {"animation tool tip", Place::ToolTip, kNone, kNone, "cmdAni", Match::Equals, "Liga e desliga a animação",
     "a noun after the article"},
    {"mass tool tip", Place::ToolTip, kNone, kNone, "txtValor_2", Match::Contains,
     "isótopo mais estável. Os valores têm",
     "agreement of article and noun"},
    {"state tool tip", Place::ToolTip, kNone, kNone, "txtValor_20", Match::Equals,
     "Condições normais de temperatura e pressão = 0 °C e 1 atm", "SI Brochure: 1 atm, with a space"},
    {"state legend tool tip", Place::ToolTip, kNone, kNone, "lblEstado", Match::Equals,
     "Condições normais de temperatura e pressão = 0 °C e 1 atm", "SI Brochure"},
    {"state legend", Place::LabelsIn, kNone, kNone, "pctLegendaEstado_10", Match::Contains, "Azul para líquidos",
     "a common noun mid-sentence is lower case, as in the lines below it"},
    {"shells tool tip", Place::ToolTip, kNone, kNone, "txtValor_3", Match::Equals, "K, L, M, N, O, P, Q",
     "no blank before a comma"},
    {"ångström", Place::ToolTip, kNone, kNone, "txtValor_9", Match::Equals,
     "1 ångström (Å) = 1E-10 m = 10^(-10) m",
     "SI Brochure, 8th ed., non-SI units: the ångström; unit names are lower case"},
    {"ionic radius tool tip", Place::ToolTip, kNone, kNone, "lblNome_10", Match::Equals,
     "Raio de cada íon, com a sua carga, em ångström (Å): 1 Å = 1E-10 m", "the box now shows charges"},
    {"Pauling scale", Place::ToolTip, kNone, kNone, "lblNome_13", Match::Equals,
     "Escala de Pauling: um número sem unidade",
     "Pauling electronegativities are pure numbers (IUPAC Gold Book, electronegativity)"},
    {"ionisation energy tool tip", Place::ToolTip, kNone, kNone, "txtValor_14", Match::Equals, "Elétron-volt(s) (eV)",
     "an energy, not a potential"},
    {"density tool tip", Place::ToolTip, kNone, kNone, "lblNome_8", Match::Equals,
     "grama(s) / centímetro(s) cúbico(s); gases: grama(s) / litro", "the gases' values are g/L"},
    {"density note", Place::PhysicalNote, kNone, kNone, "", Match::Contains, " g/L a 0 °C e 1 atm", "SI: g/L"},
    {"Pauling note", Place::ElectronicNote, kNone, kNone, "", Match::Contains, "Pauling, que não tem\r\n unidade",
     "IUPAC Gold Book: electronegativity"},
    {"CAS-ID in the report", Place::Report, 26, kNone, "", Match::Contains, "CAS-ID = 7439-89-6",
     "one name: the table's label lblCASID reads CAS-ID"},

    // Teaching texts.
    {"iodine and vanadium", Place::MoreInfo, kNone, kNone, "", Match::Contains,
     "O iodo e o vanádio têm os símbolos de uma só letra I e V.",
     "IUPAC Red Book (2005) Table I; no IUPAC text allows Id or Va"},
    {"no Id", Place::MoreInfo, kNone, kNone, "", Match::Lacks, "Id, para o iodo", "no known source"},
    {"semimetals as the older class", Place::MoreInfo, kNone, kNone, "", Match::Contains,
     "Na classificação antiga, silício e germânio eram semimetais.",
     "the summary legend counts Si as a non-metal and Ge as a metal"},
    {"Mendeleiev", Place::MoreInfo, kNone, kNone, "", Match::Contains, "Dmitri Mendeleiev",
     "spelt as the record of 101 spells it"},
    {"no Mendeleev", Place::MoreInfo, kNone, kNone, "", Match::Lacks, "Mendeleev ", "one spelling"},
    {"names of 113 to 118", Place::MoreInfo, kNone, kNone, "", Match::Contains,
     "Nihônio, Moscóvio, Tenessino e Oganessônio em 2016", "IUPAC 2016"},
    {"Aluminoides in the text", Place::MoreInfo, kNone, kNone, "", Match::Contains, "\"Aluminoides\"", "Volp"},
    {"oxidation number +1", Place::Chart, kNone, kNone, "", Match::Contains, "\n+1\n",
     "an oxidation number carries its sign first (+2); an ion's charge after the number (Fe2+)"},
    {"oxidation number +2", Place::Chart, kNone, kNone, "", Match::Contains, "\n+2\n", "as +1"},
    {"oxidation number +3", Place::Chart, kNone, kNone, "", Match::Contains, "\n+3\n", "as +1"},
    {"oxidation number +4", Place::Chart, kNone, kNone, "", Match::Contains, "\n+4\n", "as +1"},
    {"mercury(I) ion", Place::Chart, kNone, kNone, "", Match::Contains, "Hg_{2}^{2+} mercúrio I",
     "Hg₂²⁺, the charge on the whole ion, without brackets"},
    {"copper(I) named", Place::Chart, kNone, kNone, "", Match::Contains, "Cu^{+} cobre I", "named as gold's ions"},
    {"copy message", Place::CopyMessage, kNone, kNone, "", Match::Equals,
     " Imagem copiada para a área de transferência.", "a área de transferência, with the article"},
    {"version note", Place::VersionNotes, kNone, kNone, "", Match::Contains, "Versão 2.1.88", "this version"},
    {"thanks to no untrue group", Place::VersionNotes, kNone, kNone, "", Match::Lacks, "testaram o programa",
     "only contributors and users who reported errors"},
    {"database date", Place::AboutCaption, kNone, kNone, "lblLast", Match::Equals,
     "Interface Gráfica: 09 / 2009. Banco de Dados: 12 / 2026", "this data, December 2026"},
    {"first reference's author", Place::References, kNone, kNone, "", Match::Contains,
     "WIESER, M. E. (2006) Atomic weights of the elements 2005 (IUPAC Technical Report).",
     "Pure Appl. Chem. 78 (2006) 2051"},
    {"Chatt's title", Place::References, kNone, kNone, "", Match::Contains, "Recommendations for the naming",
     "Pure Appl. Chem. 51 (1979) 381"},
    {"Coplen and Peiser", Place::References, kNone, kNone, "", Match::Contains,
     "COPLEN, T. B.; PEISER, H. S. (1998)\r\nHistory of the recommended atomic-weight values",
     "Pure Appl. Chem. 70 (1998) 237"},
    {"Rocha-Filho and Chagas", Place::References, kNone, kNone, "", Match::Contains,
     "Sobre os nomes dos elementos químicos, inclusive dos transférmicos. Química Nova,",
     "Quím. Nova 22 (1999) 769"},
    {"Vocke's title", Place::References, kNone, kNone, "", Match::Contains, "Atomic weights of the elements 1997",
     "Pure Appl. Chem. 71 (1999) 1593"},
    {"transfermium names", Place::References, kNone, kNone, "", Match::Contains,
     "Names and symbols of transfermium elements (IUPAC Recommendations 1997).", "Pure Appl. Chem. 69 (1997) 2471"},
    {"no encyclopaedia", Place::References, kNone, kNone, "", Match::Lacks, "wikipedia",
     "the source credited to whom it belongs"},
};

// The table's literals carry accents in UTF-8, such as "Nihônio", and are decoded explicitly as
// such.
QString utf8(const char *text) { return QString::fromUtf8(text); }

// The argument is const, so the removal works on a copy. For example, "abc\r\ndef" becomes
// "abcdef" with no space in between.
QString withoutLineBreaks(const QString &text)
{
    QString joined = text;
    return joined.remove(QStringLiteral("\r\n"));
}

} // namespace

// A single data-driven test: each table row names where to read a text and how to compare it. All
// reading goes through actual() on one main window shown in initTestCase.
class TestCorrections : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void correctedTexts_data();
    void correctedTexts();

private:
    QString actual(Place place, int z, int number, const QString &key);
    void select(int z);
    QString textOfModal(const QString &button, const std::function<QString(QWidget *)> &read);

    // Built once and shown active; the Box, Symbol, Report and ListItem rows all read its element
    // list and panel.
    std::unique_ptr<MainWindow> main;
};

void TestCorrections::initTestCase()
{
    // The application set-up comes before the window is built, and the window must be active
    // before any row reads it.
    guitest::setUpApplication();
    main = std::make_unique<MainWindow>();
    QVERIFY(guitest::showActive(main.get()));
}

// Destroys the window while the QApplication from QTEST_MAIN still exists.
void TestCorrections::cleanupTestCase() { main.reset(); }

void TestCorrections::select(int z)
{
    auto *elements = control<QComboBox>(main.get(), QStringLiteral("cmbN"));
    QVERIFY(elements);
    // The list holds the elements in order of number, so element z sits at index z - 1: 118 is
    // index 117. A failed QVERIFY above leaves only this helper, and actual() goes on to read
    // whatever is shown.
    elements->setCurrentIndex(z - 1);
}

// Clicks `button` and reads the modal window it opens.
QString TestCorrections::textOfModal(const QString &button, const std::function<QString(QWidget *)> &read)
{
    // The watch is set up before the click because the modal window runs its own event loop inside
    // mouseClick. The callback must read the window while it is open.
    QString text;
    guitest::ModalWatch watch([&](QWidget *modal) { text = read(modal); });
    auto *clicked = control<QAbstractButton>(main.get(), button);
    // A missing button gives a placeholder text that cannot equal any expected value, so the row
    // fails with a readable message instead of a crash.
    if (!clicked)
        return QStringLiteral("<no button %1>").arg(button);
    QTest::mouseClick(clicked, Qt::LeftButton);
    // If no modal window opened, a placeholder is returned in place of the still-empty text.
    return watch.handled() ? text : QStringLiteral("<no modal window>");
}

QString TestCorrections::actual(Place place, int z, int number, const QString &key)
{
    switch (place) {
    case Place::Record:
        // at() checks the field index and throws std::out_of_range for one past the record's end.
        return QString::fromStdString(GetElementRecord(std::int16_t(z))->at(std::size_t(number)));
    case Place::Box:
        select(z);
        // For example, number 8 reads txtValor_8 once element z is selected.
        return guitest::textOf(main.get(), QStringLiteral("txtValor_%1").arg(number));
    case Place::Symbol:
        select(z);
        return guitest::textOf(main.get(), QStringLiteral("lblSimb"));
    case Place::ListItem:
        // Reads the list item directly without changing the selection.
        return control<QComboBox>(main.get(), QStringLiteral("cmbN"))->itemText(z - 1);
    case Place::Report:
        select(z);
        // The report opens as a modal window and is read from its txtRel control while it is
        // shown.
        return textOfModal(QStringLiteral("cmdRel"), [](QWidget *report) {
            return guitest::shownText(control(report, QStringLiteral("txtRel")));
        });
    case Place::Origin:
        return QString::fromStdString(GetOriginName(std::int16_t(z)));
    case Place::SchemeClass: {
        // Schemes are looked up by their shown name, such as "Data da Descoberta". An unknown name
        // gives a placeholder instead of a null dereference.
        const zelmora::SchemeRow *scheme = zelmora::schemeNamed(key);
        if (!scheme)
            return QStringLiteral("<no scheme %1>").arg(key);
        const zelmora::CellColors none{};
        // The scheme takes a zero-based element index, hence z - 1. The class caption is then
        // found from the colour the scheme gives that cell.
        return zelmora::schemeClassName(*scheme, zelmora::schemeCellColor(*scheme, z - 1, {none, 298.15}));
    }
    case Place::SchemeName:
        return control<QComboBox>(main.get(), QStringLiteral("cmbTab"))->itemText(number);
    case Place::Legend:
        // Searches every legend in turn and returns the caption of the first swatch with this
        // number. Number 44, for example, gives "0 a 0,65 Å".
        for (int legend = 0; legend < kLegendCount; ++legend)
            for (const LegendEntry &entry : LegendEntries(ElementData::Legend(legend)))
                if (entry.swatch == number)
                    return QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size()));
        // No legend has a swatch with this number.
        return QStringLiteral("<no swatch %1>").arg(number);
    case Place::ToolTip:
        // Returns the toolTip property as set on the control.
        if (QWidget *widget = control(main.get(), key))
            return widget->toolTip();
        return QStringLiteral("<no control %1>").arg(key);
    case Place::Caption:
        return guitest::textOf(main.get(), key);
    case Place::LabelsIn: {
        QStringList texts;
        // findChildren also searches nested widgets by default, so labels inside sub-containers
        // are included, joined one per line.
        if (QWidget *container = control(main.get(), key))
            for (const QLabel *label : container->findChildren<QLabel *>())
                texts << label->text();
        return texts.join(QLatin1Char('\n'));
    }
    case Place::AboutCaption:
        // The About window is found among the main window's children by the name frmSobre, and its
        // control is read there.
        return guitest::textOf(control(main.get(), QStringLiteral("frmSobre")), key);
    case Place::PhysicalNote:
        return zelmora::physicalNoteText();
    case Place::ElectronicNote:
        return zelmora::electronicNoteText();
    case Place::References:
        return zelmora::referenceText();
    case Place::MoreInfo:
        // The two teaching texts are joined with no separator before the breaks come out, so
        // Contains checks run over both at once.
        return withoutLineBreaks(zelmora::introductionText() + zelmora::groupsText());
    case Place::VersionNotes:
        return withoutLineBreaks(zelmora::versionNotesText());
    case Place::Chart:
        // Entries are joined with '\n', so an expected "\n+1\n" means an entry that is exactly
        // "+1" and is neither the first nor the last.
        return zelmora::nox::chartTexts().join(QLatin1Char('\n'));
    case Place::CopyMessage:
        // Two modal windows nest here. The outer watch catches the chart opened by cmdNox. Inside
        // it, a second watch, set up before cmdCopiar is clicked, reads the message box the copy
        // opens. The message stays empty if that window is not a QMessageBox.
        return textOfModal(QStringLiteral("cmdNox"), [](QWidget *chart) {
            QString message;
            guitest::ModalWatch copied([&](QWidget *box) {
                if (auto *messageBox = qobject_cast<QMessageBox *>(box))
                    message = messageBox->text();
            });
            QTest::mouseClick(control<QAbstractButton>(chart, QStringLiteral("cmdCopiar")), Qt::LeftButton);
            return message;
        });
    }
    // Reached only by a place value outside the listed ones; an empty text then fails every Equals
    // and Contains check.
    return {};
}

void TestCorrections::correctedTexts_data()
{
    // Each data row carries only an index into kRows, tagged with the row's tag so a failure names
    // the check.
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(kRows)); ++row)
        QTest::newRow(kRows[row].tag) << row;
}

void TestCorrections::correctedTexts()
{
    QFETCH(int, row);
    // A reference into the static table, valid for the whole test.
    const Row &r = kRows[row];
    const QString expected = utf8(r.expected);
    const QString shown = actual(r.place, r.z, r.number, utf8(r.key));
    // The shown text is cut to 200 characters so that long texts, such as the report or the
    // references, stay readable in the failure message. The message reads like: shows "…"; want
    // exactly "…" (source).
    const QString why = QStringLiteral("shows \"%1\"; want %2 \"%3\" (%4)")
                            .arg(shown.left(200),
                                 r.match == Match::Equals ? QStringLiteral("exactly")
                                 : r.match == Match::Contains ? QStringLiteral("a text containing")
                                                              : QStringLiteral("no"),
                                 expected, utf8(r.source));
    // Each match kind is turned into one QVERIFY2, which returns from the test on failure with the
    // message built above.
    switch (r.match) {
    case Match::Equals:
        QVERIFY2(shown == expected, qPrintable(why));
        break;
    case Match::Contains:
        QVERIFY2(shown.contains(expected), qPrintable(why));
        break;
    case Match::Lacks:
        QVERIFY2(!shown.contains(expected), qPrintable(why));
        break;
    }
}

QTEST_MAIN(TestCorrections)
#include "tst_corrections.moc"
