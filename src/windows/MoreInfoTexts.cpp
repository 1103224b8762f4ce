/*
 * Provides two fixed Portuguese texts: an introduction to the periodic table, and notes on the
 * groups, the element symbols and the element names. Each is written as a list of UTF-8 lines
 * handed to linesWithCrLf, which appends CR LF to every line, the last one included. An empty
 * entry therefore becomes a blank line that separates paragraphs, and in the groups text kRule
 * lines frame each section heading. The accented letters depend on these narrow literals being
 * stored as UTF-8, since every line is decoded with fromUtf8.
 */
#include "windows/MoreInfoTexts.h"

#include "widgets/TextLines.h"

namespace zelmora {

namespace {

// Frames every section heading of the groups text.
constexpr const char *kRule = "======================================================================";

} // namespace

// Holds two paragraphs, split by the single empty entry. The returned text ends with the CR LF
// that follows its final line.
QString introductionText()
{
    // Every line of a paragraph except its last ends in a blank that stays before the CR LF, so
    // the text reads "dos elementos em CR LF função". The empty entry yields only CR LF, which
    // after the previous line's own CR LF leaves exactly one blank line.
    return linesWithCrLf({
        "A tabela periódica dos elementos químicos é a disposição sistemática dos elementos em ",
        "função de suas propriedades. Ela reúne num só quadro muitas informações sobre os ",
        "elementos e permite prever o comportamento deles e de seus compostos. Sua criação é ",
        "atribuída ao químico russo Dmitri Mendeleiev, que a publicou em 1869. Ele ordenou os ",
        "elementos então conhecidos pela massa atômica e reuniu no mesmo grupo os de ",
        "propriedades semelhantes. Na mesma época, o químico alemão Lothar Meyer chegou, de ",
        "forma independente, a uma classificação parecida. Mendeleiev deixou lacunas na tabela ",
        "para elementos ainda desconhecidos e previu as propriedades de alguns deles, como o ",
        "gálio e o germânio, descobertos mais tarde, em 1875 e 1886, respectivamente.",
        "",
        "Na tabela, os elementos estão dispostos em linhas horizontais, chamadas períodos, e ",
        "em colunas verticais, chamadas grupos ou famílias. Os elementos de um mesmo grupo ",
        "têm, em geral, propriedades químicas semelhantes. A tabela moderna é ordenada pelo ",
        "número atômico, isto é, pelo número de prótons do núcleo, e não mais pela massa ",
        "atômica. Essa mudança resultou dos estudos sobre a carga nuclear dos átomos, em ",
        "especial os do físico inglês Henry Moseley, que, em 1913, ao analisar os espectros de ",
        "raios X dos elementos, mostrou que a carga do núcleo aumenta em uma unidade de um ",
        "elemento para o seguinte. Assim, ficou explicado por que alguns pares, como telúrio e ",
        "iodo ou cobalto e níquel, estão fora da ordem crescente das massas atômicas.",
    });
}

// Holds three sections, headed "SOBRE OS GRUPOS", "SOBRE OS SÍMBOLOS DOS ELEMENTOS" and "SOBRE OS
// NOMES DOS ELEMENTOS". Each heading is written as kRule, the heading, kRule and then an empty
// line before its body.
QString groupsText()
{
    // In the groups section, most entries begin with the group's label, then " = " and a
    // description that may run over several lines, with empty lines between entries. The escaped
    // quotes put plain double quotes into the shown text. Each section body except the last ends
    // in an empty entry, so a blank line comes before the next kRule.
    return linesWithCrLf({
        kRule,
        "SOBRE OS GRUPOS",
        kRule,
        "",
        "1A = Metais alcalinos. \"Alcalino\" vem de \"álcali\", do árabe al-qali, ",
        "\"cinzas de plantas\", das quais se extraíam compostos desses metais. ",
        "Com a água, formam hidróxidos, que são bases fortes.",
        "",
        "2A = Metais alcalino-terrosos. \"Terroso\" lembra que os químicos ",
        "antigos chamavam seus óxidos de \"terras\", sólidos que não se ",
        "alteravam no fogo. São menos reativos que os metais alcalinos.",
        "",
        "3B (3), 4B (4), 5B (5), 6B (6) 7B (7), 8B (8, 9 e 10), 1B (11), 2B (12) = ",
        "Elementos de transição: metais cujo elétron mais energético ocupa um ",
        "subnível d. Muitos deles formam compostos coloridos.",
        "",
        "3A (13) = Grupo III: família do boro, ou \"Aluminoides\". O boro é um ",
        "ametal (na classificação antiga, um semimetal); os demais são metais.",
        "",
        "4A (14) = Grupo IV: família do carbono, ou \"Carbonoides\". Reúne ",
        "ametais (carbono e silício) e metais (germânio, estanho e chumbo). Na ",
        "classificação antiga, silício e germânio eram semimetais.",
        "",
        "5A (15) = Grupo V: família do nitrogênio, ou \"Nitrogenoides\". Reúne ",
        "ametais (nitrogênio, fósforo, arsênio) e metais (antimônio, bismuto). ",
        "Na classificação antiga, arsênio e antimônio eram semimetais.",
        "",
        "6A (16) = Grupo VI: calcogênios, \"formadores de minérios\" (do grego ",
        "khalkós, \"cobre, minério\", e -genés, \"que gera\"): ametais e o metal ",
        "polônio. Na classificação antiga, telúrio e polônio eram semimetais.",
        "",
        "7A (17) = Grupo VII: halogênios, do grego háls, \"sal\", e -genés, \"que ",
        "gera\": \"formadores de sais\". São ametais e, com os metais, formam ",
        "sais, como o cloreto de sódio.",
        "",
        "8A (18 ou zero) = Grupo VIII: gases nobres, também chamados de gases ",
        "raros ou inertes. Quase não reagem; só os mais pesados, como o ",
        "criptônio e o xenônio, formam alguns compostos.",
        "",
        "Observação: o H é anômalo. Fica no grupo 1 por ter um só elétron, mas ",
        "não é um metal alcalino. Como os halogênios, precisa de apenas um ",
        "elétron para completar a camada; por isso, também pode ser incluído ",
        "no grupo 17.",
        "",
        kRule,
        "SOBRE OS SÍMBOLOS DOS ELEMENTOS",
        kRule,
        "",
        "Os símbolos dos elementos são definidos pela IUPAC (União ",
        "Internacional de Química Pura e Aplicada) e são os mesmos em todas as ",
        "línguas. Têm uma ou duas letras, a primeira maiúscula e a segunda ",
        "minúscula, e muitos vêm do nome latino, como Fe (ferrum) e Pb ",
        "(plumbum). O iodo e o vanádio têm os símbolos de uma só letra I e V. ",
        "Formas como \"Id\" e \"Va\", que às vezes aparecem, não são símbolos ",
        "desses elementos: nenhuma recomendação da IUPAC as admite.",
        "",
        kRule,
        "SOBRE OS NOMES DOS ELEMENTOS",
        kRule,
        "",
        "Até que a descoberta seja confirmada, um elemento novo tem um nome ",
        "provisório, sistemático, segundo uma recomendação da IUPAC de 1979. ",
        "Esses nomes são formados pelas raízes latinas e gregas dos algarismos ",
        "do número atômico, como un (1), bi (2), quad (4) e oct (8), e pela ",
        "terminação -ium, em português \"-io\": o 114, por exemplo, foi o ",
        "Ununquádio (um-um-quatro), de símbolo Uuq. Confirmada a descoberta, a ",
        "IUPAC aprova o nome definitivo: o 112, antes Ununbio, passou a ",
        "Copernício em 2010; o 114 e o 116 passaram a Fleróvio e Livermório em ",
        "2012; e o 113, o 115, o 117 e o 118, a Nihônio, Moscóvio, Tenessino e ",
        "Oganessônio em 2016, completando o sétimo período da tabela.",
    });
}

} // namespace zelmora
