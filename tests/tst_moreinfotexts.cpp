// The shape of the two teaching texts of the more-information window: line breaks, line widths,
// paragraphs, framed headings and the group entries in their order. The wording is free.

#include "LineEnds.h"
#include "windows/MoreInfoTexts.h"

#include <QtTest>

using zelmora::groupsText;
using zelmora::introductionText;

namespace {

const QString kRule(70, QLatin1Char('='));
const QString kTransitionKey =
    QStringLiteral("3B (3), 4B (4), 5B (5), 6B (6) 7B (7), 8B (8, 9 e 10), 1B (11), 2B (12)");

// Runs of non-empty lines.
QList<QStringList> paragraphs(const QStringList &lines)
{
    QList<QStringList> result(1);
    for (const QString &line : lines) {
        if (line.isEmpty())
            result.append(QStringList());
        else
            result.last().append(line);
    }
    result.removeAll(QStringList());
    return result;
}

// The body of the groups section: from the line after its framing up to the next rule.
QStringList groupsSection()
{
    const QStringList all = guitest::crlfLines(groupsText());
    const qsizetype next = all.indexOf(kRule, 3);
    return all.mid(3, next - 3);
}

} // namespace

class TestMoreInfoTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineBreaksAndWidth_data();
    void lineBreaksAndWidth();
    void introductionParagraphs();
    void framedHeadings();
    void groupEntries_data();
    void groupEntries();
    void hydrogenNoteClosesTheGroups();
};

void TestMoreInfoTexts::lineBreaksAndWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxWidth");
    QTest::newRow("introduction") << introductionText() << 86;
    QTest::newRow("groups") << groupsText() << 70;
}

void TestMoreInfoTexts::lineBreaksAndWidth()
{
    QFETCH(QString, text);
    QFETCH(int, maxWidth);

    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n\r\n")));
    QVERIFY2(guitest::onlyCrLf(text), "bare CR or LF");

    for (const QString &line : guitest::crlfLines(text)) {
        // The transition key alone is longer than the rule; its line holds nothing else.
        if (line == kTransitionKey + QStringLiteral(" = "))
            continue;
        QVERIFY2(line.size() <= maxWidth, qPrintable(line));
    }
}

// Two paragraphs; every broken line keeps a trailing blank so that the words stay apart.
void TestMoreInfoTexts::introductionParagraphs()
{
    const QStringList all = guitest::crlfLines(introductionText());
    QCOMPARE(all.first(),
             QStringLiteral("A tabela periódica dos elementos químicos é a disposição sistemática dos elementos em "));

    const QList<QStringList> parts = paragraphs(all);
    QCOMPARE(parts.size(), 2);
    QCOMPARE(all.count(QString()), 1);
    for (const QStringList &part : parts) {
        for (qsizetype i = 0; i < part.size(); ++i)
            QVERIFY2(part[i].endsWith(QLatin1Char(' ')) == (i + 1 < part.size()), qPrintable(part[i]));
    }
}

// Every heading sits between two rules and is followed by an empty line; an empty line also
// parts one section from the next.
void TestMoreInfoTexts::framedHeadings()
{
    const QStringList all = guitest::crlfLines(groupsText());
    QCOMPARE(all.first(), kRule);

    QStringList headings;
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i] != kRule)
            continue;
        QVERIFY2(i + 3 < all.size() && all[i + 2] == kRule, "rule without a framed heading");
        QCOMPARE(all[i + 3], QString());
        if (i > 0)
            QCOMPARE(all[i - 1], QString());
        headings.append(all[i + 1]);
        i += 2;
    }
    const QStringList expected = {QStringLiteral("SOBRE OS GRUPOS"), QStringLiteral("SOBRE OS SÍMBOLOS DOS ELEMENTOS"),
                                  QStringLiteral("SOBRE OS NOMES DOS ELEMENTOS")};
    QCOMPARE(headings, expected);
    QVERIFY(!all.last().isEmpty());
}

void TestMoreInfoTexts::groupEntries_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("key");
    const char *keys[] = {"1A", "2A", "3B (3), 4B (4), 5B (5), 6B (6) 7B (7), 8B (8, 9 e 10), 1B (11), 2B (12)",
                          "3A (13)", "4A (14)", "5A (15)", "6A (16)", "7A (17)", "8A (18 ou zero)"};
    int position = 0;
    for (const char *key : keys) {
        QTest::newRow(key) << position << QString::fromUtf8(key);
        ++position;
    }
}

// Entry n of the groups section opens with its key and " = "; the description takes one to
// three lines after the key.
void TestMoreInfoTexts::groupEntries()
{
    QFETCH(int, position);
    QFETCH(QString, key);

    const QList<QStringList> entries = paragraphs(groupsSection());
    QVERIFY(position < entries.size());
    const QStringList entry = entries[position];
    const QString opening = key + QStringLiteral(" = ");
    QVERIFY2(entry.first().startsWith(opening), qPrintable(entry.first()));

    const qsizetype descriptionLines = entry.first() == opening ? entry.size() - 1 : entry.size();
    QVERIFY(descriptionLines >= 1 && descriptionLines <= 3);
    for (const QString &line : entry.mid(1))
        QVERIFY2(!line.contains(QStringLiteral(" = ")), qPrintable(line));
}

void TestMoreInfoTexts::hydrogenNoteClosesTheGroups()
{
    const QList<QStringList> parts = paragraphs(groupsSection());
    QCOMPARE(parts.size(), 10);
    const QString note = parts.last().join(QString());
    QVERIFY2(note.contains(QStringLiteral("H é anômalo")) && note.contains(QStringLiteral("grupo 17")),
             qPrintable(note));
}

QTEST_APPLESS_MAIN(TestMoreInfoTexts)
#include "tst_moreinfotexts.moc"
