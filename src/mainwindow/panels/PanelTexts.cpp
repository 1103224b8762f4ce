/*
 * Supplies the fixed texts of the lower panels: the notes on the physical data and on the
 * electronic data, and the list of bibliographic references. Each text is a list of lines handed
 * to linesWithCrLf, so the strings carry no line breaks of their own. The references are kept as a
 * table of entries of several lines each. referenceText joins those entries in table order, adding
 * kLineEnd after each one. No function keeps state; every call builds its text anew from the
 * constants here.
 */
#include "mainwindow/panels/PanelTexts.h"

#include "widgets/TextLines.h"

namespace zelmora {

namespace {

// One reference per entry, its lines in order; an empty line follows each one.
using Reference = std::initializer_list<const char *>;

// The order of this table is the order the reference box shows. All of one entry's lines belong in
// one inner list, because the separating line end is added only between the inner lists.
const std::initializer_list<Reference> kReferences = {
    {"WIESER, M. E. (2006) Atomic weights of the elements 2005 (IUPAC Technical Report).",
     "Pure Appl. Chem., Vol. 78, No. 11, pp. 2051-2066, 2006."},
    {"ROCHA-FILHO, R. C. (1995) \"Classificação Periódica dos Elementos da SBQ: algumas explicações.\"",
     "Química Nova, v. 18, p. 398, 1995."},
    {"ROCHA-FILHO, R. C.; CHAGAS, A. P. (1999)",
     "Nomes Recomendados para os elementos químicos,",
     "Atualidades em Química - Química Nova na Escola,",
     "Nº 10, Novembro de 1999"},
    {"CHATT, J. (1979) Recommendations for the naming of elements of atomic numbers",
     "greater than 100. Pure & Applied Chemistry, v. 51, p. 381, 1979."},
    {"FLUCK, E. (1988) New notations in the periodic table.",
     "Pure & Applied Chemistry, v. 60, p. 431, 1988."},
    {"IUPAC Periodic Table of the Elements. Disponível em:",
     "< http://www.iupac.org/reports/periodic_table/ >. Acesso em: 03 jan 2008"},
    {"COPLEN, T. B.; PEISER, H. S. (1998)",
     "History of the recommended atomic-weight values from 1882 to 1997:",
     "a comparison of differences from current values",
     "to the estimated uncertainties of earlier values (Technical Report).",
     "Pure & Applied Chemistry, v. 70, p.237, 1998."},
    {"USBERCO, J.; SALVADOR, E. (1998) Química.",
     "Saraiva, 1998"},
    {"ROCHA-FILHO, R. C.; CHAGAS, A. P. (1999)",
     "Sobre os nomes dos elementos químicos, inclusive dos transférmicos. Química Nova,",
     "v. 22, p. 769, 1999."},
    {"VOCKE, R. D., Jr. Atomic weights of the elements 1997 (Technical Report).",
     "Pure & Applied Chemistry,",
     "v. 71, n. 8, 1999."},
    {"RUSSELL, J. B. Química Geral, 2.ª.edição v.1 e.3, São Paulo: Makron Books, 1994"},
    {"STANDARD ATOMIC WEIGHTS REVISED. ",
     "Commission on Isotopic Abundances and Atomic Weights.",
     "International Union of Pure and Applied Chemistry, 25 out 2006.",
     "< http://www.iupac.org/news/archives/2005/atomic-weights_revised05.html >.",
     "Acesso em: jan 2008"},
    {"STANDARD ATOMIC WEIGHTS REVISED. ",
     "Commission on Isotopic Abundances and Atomic Weights.",
     "International Union of Pure and Applied Chemistry, 28 nov 2007.",
     "< http://www.iupac.org/news/archives/2007/atomic-weights_revised07.html >.",
     "Acesso em: 25 jan 2008"},
    {"IUPAC COMMISSION ON NOMENCLATURE OF INORGANIC CHEMISTRY. (1997)",
     "Names and symbols of transfermium elements (IUPAC Recommendations 1997).",
     "Pure & Applied Chemistry, v. 69, p. 2471, 1997."},
};

} // namespace

// The note for the physical panel. Empty strings give the blank lines inside a section, and the
// rows of equals signs divide the parts on the mass, state and density fields.
QString physicalNoteText()
{
    return linesWithCrLf({
        "(!) Informações ",
        "",
        " Para os valores mostrados no ",
        " campo Massa Atômica:",
        "",
        " - Valores seguidos de um",
        " número entre parênteses",
        " são incertos,",
        " exemplo: A(Al) = 26.981 538 (2)",
        " = 26.981 538 ± 0.000 002",
        "",
        " - Valores com asterisco são",
        " a massa atômica relativa do",
        " isótopo de meia-vida mais",
        " longa; não se aplica a Th,",
        " Pa e U, cuja composição",
        " isotópica terrestre é",
        " conhecida",
        "",
        " - O valor entre colchetes",
        " indica que o lítio comercial",
        " tem massas atômicas entre",
        " 6.939 e 6.966",
        "",
        " - Os valores têm como",
        " referência o isótopo 12",
        " do carbono",
        "",
        "==============================",
        "",
        " Para os valores mostrados no ",
        " campo Estado às CNTP",
        "",
        " - Condições normais de",
        " temperatura e pressão:",
        " CNTP = 0 °C e 1 atm",
        "",
        "==============================",
        "",
        " Para os valores mostrados no ",
        " campo Densidade",
        "",
        " - Elementos sólidos e",
        " líquidos: em g/cm³",
        " a 20 °C e 1 atm",
        "",
        " - Elementos gasosos: em",
        " g/L a 0 °C e 1 atm",
        "",
        " - Elementos de número",
        " atômico acima de 104: só",
        " existem meias-vidas, sem",
        " outros dados",
    });
}

// The electronic panel's note has a single part, on the electronegativity field, so it has no
// divider rows.
QString electronicNoteText()
{
    return linesWithCrLf({
        " Para os valores mostrados no ",
        " campo Eletronegatividade",
        "",
        " - Valores na escala de",
        " Pauling, que não tem",
        " unidade",
    });
}

QString referenceText()
{
    // With no entries in kReferences the loop never runs and the result stays an empty string.
    QString text;
    // kLineEnd goes after each entry's own lines, and this alone sets one entry apart from the
    // next; the last entry is followed by it as well.
    for (const Reference &reference : kReferences)
        text += linesWithCrLf(reference) + kLineEnd;
    return text;
}

} // namespace zelmora
