#include "windows/MoreInfoTexts.h"

#include "widgets/TextLines.h"

namespace zelmora {

namespace {

// Frames every section heading of the groups text.
constexpr const char *kRule = "======================================================================";

} // namespace

QString introductionText()
{
    return linesWithCrLf({
        "A tabela periódica dos elementos químicos é a disposição sistemática dos elementos em ",
        "função de suas propriedades. Ela reúne num só quadro muitas informações sobre os ",
        "elementos e permite prever o comportamento deles e de seus compostos. Sua criação é ",
        "atribuída ao químico russo Dmitri Mendeleev, que a publicou em 1869. Ele ordenou os ",
        "elementos então conhecidos pela massa atômica e reuniu no mesmo grupo os de ",
        "propriedades semelhantes. Na mesma época, o químico alemão Lothar Meyer chegou, de ",
        "forma independente, a uma classificação parecida. Mendeleev deixou lacunas na tabela ",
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

QString groupsText()
{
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
        "3A (13) = Grupo III: família do boro, ou \"Aluminóides\". O boro é um ",
        "semimetal, e os demais elementos são metais.",
        "",
        "4A (14) = Grupo IV: família do carbono, ou \"Carbonóides\". Reúne ",
        "metais (estanho e chumbo), semimetais (silício e germânio) e um ",
        "ametal (carbono).",
        "",
        "5A (15) = Grupo V: família do nitrogênio, ou \"Nitrogenóides\". Reúne ",
        "um metal (bismuto), semimetais (arsênio e antimônio) e ametais ",
        "(nitrogênio e fósforo).",
        "",
        "6A (16) = Grupo VI: calcogênios, do grego khalkós, \"cobre, minério\", ",
        "e -genés, \"que gera\": \"formadores de minérios\". Reúne semimetais ",
        "(telúrio e polônio) e ametais (oxigênio, enxofre e selênio).",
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
        "Segundo uma recomendação atribuída à IUPAC (União Internacional de ",
        "Química Pura e Aplicada), de 1988, os símbolos Id, para o iodo, e Va, ",
        "para o vanádio, podem ser usados nos casos em que os de uma só letra ",
        "causariam confusão, por exemplo com os algarismos romanos I e V. Esse ",
        "uso é raro: os símbolos oficiais continuam sendo I e V.",
        "",
        kRule,
        "SOBRE OS NOMES DOS ELEMENTOS",
        kRule,
        "",
        "Os elementos de número atômico acima de 111 receberam nomes ",
        "provisórios, baseados numa recomendação mais antiga da IUPAC, de ",
        "1979. São nomes sistemáticos, formados pelas raízes latinas e gregas ",
        "dos algarismos do número atômico, como un (1), bi (2), quad (4) e oct ",
        "(8), e pela terminação -ium, em português \"-io\": o 114, por exemplo, ",
        "é o Ununquádio (um-um-quatro). O nome definitivo só é dado depois que ",
        "a descoberta é confirmada. Foi o caso do elemento 112, antes chamado ",
        "Ununbio: confirmado em 2009, recebeu o nome Copernício.",
    });
}

} // namespace zelmora
