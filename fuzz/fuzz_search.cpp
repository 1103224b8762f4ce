// libFuzzer: the search's decision on any text, checked as tst_fuzz checks it. The first byte
// says how the rest becomes the box's text: even, as UTF-8 (a paste: invalid bytes become
// U+FFFD); odd, as UTF-16 little-endian, where lone surrogates get through.

#include "FuzzChecks.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QString text;
    if (size > 0 && data[0] % 2 == 0) {
        text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    } else if (size > 0) {
        for (std::size_t i = 1; i + 1 < size; i += 2)
            text += QChar(char16_t(data[i] | (data[i + 1] << 8)));
    }
    if (const QString fault = fuzzcheck::checkSearch(text); !fault.isEmpty()) {
        std::fprintf(stderr, "search: %s\ntext, UTF-16: %s\n", qPrintable(fault), qPrintable(fuzzcheck::hex(text)));
        std::abort();
    }
    return 0;
}
