// The search's decision and the scrambler fed directly with seeded nasty texts (NastyTexts.h),
// every input checked against what must hold on any input (FuzzChecks.h). make test runs a
// short run; ZELMORA_FUZZ_INPUTS sets its length, ZELMORA_FUZZ_SEED its seed, and
// ZELMORA_FUZZ_FIRST the first input, so one failing input replays alone. The million runs
// under the sanitizers with libFuzzer (fuzz/, make soak).

#include "FuzzChecks.h"
#include "NastyTexts.h"

#include "elementdata/ElementData.h"
#include "mainwindow/TableGrid.h"
#include "windows/Windows1252.h"
#include "windows/geral.h"

#include <QtTest>

#include <bitset>
#include <cstdint>

namespace {

constexpr std::uint64_t kDefaultSeed = 1869;
constexpr std::uint64_t kDefaultInputs = 5000;

std::uint64_t fromEnvironment(const char *name, std::uint64_t otherwise)
{
    bool ok = false;
    const qulonglong value = qgetenv(name).toULongLong(&ok);
    return ok ? value : otherwise;
}

struct Run {
    std::uint64_t seed = fromEnvironment("ZELMORA_FUZZ_SEED", kDefaultSeed);
    std::uint64_t first = fromEnvironment("ZELMORA_FUZZ_FIRST", 0);
    std::uint64_t inputs = fromEnvironment("ZELMORA_FUZZ_INPUTS", kDefaultInputs);

    Run() { qInfo("ZELMORA_FUZZ_SEED=%llu ZELMORA_FUZZ_FIRST=%llu ZELMORA_FUZZ_INPUTS=%llu", ull(seed), ull(first), ull(inputs)); }

    // The failure message: what broke, the input in hex and the line that replays it alone.
    QByteArray failure(std::uint64_t input, const QString &what, const QString &hexInput) const
    {
        return QStringLiteral("%1\ninput: %2\nreplay: ZELMORA_FUZZ_SEED=%3 ZELMORA_FUZZ_FIRST=%4 ZELMORA_FUZZ_INPUTS=1 "
                              "build/tests/tst_fuzz %5")
            .arg(what, hexInput)
            .arg(seed)
            .arg(input)
            .arg(QLatin1String(QTest::currentTestFunction()))
            .toUtf8();
    }

    static unsigned long long ull(std::uint64_t v) { return v; }
};

bool blanksOnly(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

bool hasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return true;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

} // namespace

class TestFuzz : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void searchDecision();
    void scrambler();
    void generatorReachesEveryKind();
};

void TestFuzz::searchDecision()
{
    const Run run;
    for (std::uint64_t n = run.first; n < run.first + run.inputs; ++n) {
        const QString text = nasty::Generator(run.seed, n).text();
        if (const QString fault = fuzzcheck::checkSearch(text); !fault.isEmpty())
            QFAIL(run.failure(n, fault, fuzzcheck::hex(text)).constData());
    }
}

// Any bytes with any key; and texts of code-page characters, which must come back exactly.
void TestFuzz::scrambler()
{
    const Run run;
    for (std::uint64_t n = run.first; n < run.first + run.inputs; ++n) {
        nasty::Generator draw(run.seed, n);
        const bool codePage = n % 2;
        const std::string text = codePage ? draw.codePageText() : draw.bytes();
        const std::string key = draw.key();
        auto input = [&] {
            return QString::fromStdString("text " + fuzzcheck::hex(text) + "\nkey: " + fuzzcheck::hex(key));
        };
        if (const std::string fault = fuzzcheck::checkScrambler(text, key); !fault.empty())
            QFAIL(run.failure(n, QString::fromStdString(fault), input()).constData());
        if (codePage && geral::DecodeText(geral::EncodeText(text, key), key) != text)
            QFAIL(run.failure(n, QStringLiteral("a code-page text did not come back"), input()).constData());
    }
}

// The first few thousand inputs of the default seed hold every kind of text the generator is
// there for, so a change to it cannot quietly narrow what the runs try.
void TestFuzz::generatorReachesEveryKind()
{
    const QString reserved = QStringLiteral("V.E.L.K.A.R.N.");
    std::map<QString, int> seen;
    std::bitset<256> codes;
    std::bitset<ElementData::kElementCount + 1> symbols, numbers;
    auto note = [&](const char *kind, bool happened) { seen[QLatin1String(kind)] += happened; };

    for (std::uint64_t n = 0; n < 3000; ++n) {
        nasty::Generator draw(kDefaultSeed, n);
        const QString text = draw.text();
        const QString upper = text.toUpper();
        note("empty", text.isEmpty());
        note("blanks only", blanksOnly(text));
        note("10,000 characters or more", text.size() >= 10000);
        note("control character", std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; }));
        note("lone surrogate", hasLoneSurrogate(text));
        note("emoji", text.contains(QStringLiteral("\U0001F9EA")));
        note("INFO", upper == u"INFO");
        note("SOBRE", upper == u"SOBRE");
        note("the reserved text", text == reserved);
        for (int z = 1; z <= ElementData::kElementCount; ++z) {
            if (upper == QString::fromUtf8(zelmora::grid::kSymbols[std::size_t(z - 1)]).toUpper())
                symbols.set(std::size_t(z));
            if (text == QString::number(z))
                numbers.set(std::size_t(z));
        }

        const std::string bytes = draw.bytes();
        note("invalid UTF-8", QString::fromUtf8(bytes).toUtf8() != QByteArray::fromStdString(bytes));
        for (const zelmora::cp1252::Code code : zelmora::cp1252::toCodes(draw.codePageText()))
            codes.set(code);
        note("empty key", draw.key().empty());
    }
    for (const auto &[kind, count] : seen)
        QVERIFY2(count > 0, qPrintable(kind));
    QCOMPARE(int(codes.count()), 256);
    QVERIFY2(symbols.count() > 30, qPrintable(QString::number(symbols.count())));
    QVERIFY2(numbers.count() > 30, qPrintable(QString::number(numbers.count())));
}

QTEST_GUILESS_MAIN(TestFuzz)
#include "tst_fuzz.moc"
