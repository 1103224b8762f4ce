// Shape of the About window's fixed texts: line breaks, the 55-column width of their box,
// the framed headings, the release history and the maker's addresses.

#include "LineEnds.h"
#include "windows/AboutTexts.h"

#include <QRegularExpression>
#include <QtTest>

#include <iterator>

namespace {
const QString kRule(55, QLatin1Char('='));

qsizetype indexOfTrimmed(const QStringList &lines, const QString &wanted)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == wanted)
            return i;
    return -1;
}
} // namespace

class TestAboutTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineShape_data();
    void lineShape();
    void framedHeadings_data();
    void framedHeadings();
    void releaseOrder_data();
    void releaseOrder();
    void historyLines();
    void addresses();
    void termsAreTheLicence();
};

void TestAboutTexts::lineShape_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("version notes") << zelmora::versionNotesText();
    QTest::newRow("terms of use") << zelmora::termsOfUseText();
}

void TestAboutTexts::lineShape()
{
    QFETCH(QString, text);
    QVERIFY(guitest::onlyCrLf(text));
    QVERIFY(text.endsWith(QStringLiteral("\r\n")));
    QVERIFY(!text.endsWith(QStringLiteral("\r\n\r\n")));
    QVERIFY(!text.contains(QLatin1Char('\t')));
    for (const QString &line : guitest::crlfLines(text))
        QVERIFY2(line.size() <= 55, qPrintable(line));
}

void TestAboutTexts::framedHeadings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("opensText");
    QTest::newRow("notes") << zelmora::versionNotesText() << QStringLiteral("NOTAS DA VERSÃO") << true;
    QTest::newRow("thanks") << zelmora::versionNotesText() << QStringLiteral("AGRADECIMENTOS") << false;
    QTest::newRow("terms") << zelmora::termsOfUseText() << QStringLiteral("TERMOS DE USO") << true;
}

void TestAboutTexts::framedHeadings()
{
    QFETCH(QString, text);
    QFETCH(QString, heading);
    QFETCH(bool, opensText);
    const QStringList lines = guitest::crlfLines(text);
    const qsizetype at = indexOfTrimmed(lines, heading);
    QVERIFY(at >= 1);
    QCOMPARE(lines[at - 1], kRule);
    QCOMPARE(lines.value(at + 1), kRule);
    if (opensText)
        QCOMPARE(at, 1);
}

void TestAboutTexts::releaseOrder_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("previous");
    const char *const order[] = {"Histórico", "Versão 2.1.88", "Versão 2.1.85", "Versão 2.0.181", "Versão 2.0.168",
                                 "Versão 2.0.113", "Versão 1.0.164", "Versão 1.0.161", "Versão 1.0.160",
                                 "Versão 1.0.155", "Versão 1.0.144", "AGRADECIMENTOS"};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QTest::newRow(order[i]) << QString::fromUtf8(order[i]) << QString::fromUtf8(order[i - 1]);
}

// Each heading appears once, after the one before it.
void TestAboutTexts::releaseOrder()
{
    QFETCH(QString, line);
    QFETCH(QString, previous);
    const QStringList lines = guitest::crlfLines(zelmora::versionNotesText());
    const qsizetype at = indexOfTrimmed(lines, line);
    QVERIFY(at > indexOfTrimmed(lines, previous));
    QCOMPARE(lines.count(lines[at]), 1);
}

// Between "Histórico" and the thanks, a line is empty, a release heading, a sub-heading
// ("  Name:"), an item ("    * ") or the continuation of an item (six blanks). Every release
// lists at least one item.
void TestAboutTexts::historyLines()
{
    const QStringList lines = guitest::crlfLines(zelmora::versionNotesText());
    const qsizetype first = lines.indexOf(QStringLiteral("Histórico")) + 1;
    const qsizetype last = indexOfTrimmed(lines, QStringLiteral("AGRADECIMENTOS")) - 1;
    QVERIFY(first > 0 && last > first);

    const QRegularExpression release(QStringLiteral("^Versão \\d+\\.\\d+\\.\\d+$"));
    const QRegularExpression subHeading(QStringLiteral("^  \\S.*:$"));
    const QRegularExpression item(QStringLiteral("^    \\* \\S"));
    const QRegularExpression continuation(QStringLiteral("^      \\S"));

    int releases = 0;
    int itemsInRelease = 1;
    bool inItem = false;
    for (qsizetype i = first; i < last; ++i) {
        const QString &text = lines[i];
        if (release.match(text).hasMatch()) {
            QVERIFY2(itemsInRelease > 0, qPrintable(lines[i - 1]));
            ++releases;
            itemsInRelease = 0;
            inItem = false;
        } else if (item.match(text).hasMatch()) {
            ++itemsInRelease;
            inItem = true;
        } else if (continuation.match(text).hasMatch()) {
            QVERIFY2(inItem, qPrintable(text));
        } else {
            QVERIFY2(text.isEmpty() || subHeading.match(text).hasMatch(), qPrintable(text));
            inItem = false;
        }
    }
    QVERIFY(itemsInRelease > 0);
    QCOMPARE(releases, 10);
}

void TestAboutTexts::addresses()
{
    const QRegularExpression mail(QStringLiteral("^[a-z0-9._-]+@([a-z0-9-]+\\.)+example$"));
    const QRegularExpression site(QStringLiteral("^https?://([a-z0-9-]+\\.)+example/?$"));
    QVERIFY2(mail.match(zelmora::makerEmail()).hasMatch(), qPrintable(zelmora::makerEmail()));
    QVERIFY2(site.match(zelmora::makerWebAddress()).hasMatch(), qPrintable(zelmora::makerWebAddress()));
    // The terms tell where to report errors: the address of the e-mail box.
    QVERIFY(zelmora::termsOfUseText().contains(zelmora::makerEmail()));
}

// The terms say what the package's copyright file and LICENSE say: GPL version 3 or later,
// no warranty, and where the whole text is.
void TestAboutTexts::termsAreTheLicence()
{
    const QString terms = guitest::crlfLines(zelmora::termsOfUseText()).join(QLatin1Char(' ')).simplified();
    for (const char *part : {"Licença Pública Geral GNU", "versão 3 ou, a seu critério, qualquer versão posterior",
                             "(GPL-3.0-or-later)", "SEM NENHUMA GARANTIA", "arquivo LICENSE",
                             "/usr/share/common-licenses/GPL-3", "/usr/share/doc/zelmora/copyright"})
        QVERIFY2(terms.contains(QString::fromUtf8(part)), part);
    // Free software may be sold; terms that forbid it would contradict the licence.
    QVERIFY(!terms.contains(QStringLiteral("proibido")));
}

QTEST_APPLESS_MAIN(TestAboutTexts)
#include "tst_abouttexts.moc"
