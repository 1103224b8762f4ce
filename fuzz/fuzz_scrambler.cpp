// libFuzzer: the scrambler on any bytes under any key, checked as tst_fuzz checks it. The first
// byte is the key's length in bytes; the key follows, then the text.

#include "FuzzChecks.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    std::string_view key;
    if (!rest.empty()) {
        const std::size_t keyLength = std::min<std::size_t>(static_cast<unsigned char>(rest[0]), rest.size() - 1);
        key = rest.substr(1, keyLength);
        rest.remove_prefix(1 + keyLength);
    }
    if (const std::string fault = fuzzcheck::checkScrambler(rest, key); !fault.empty()) {
        std::fprintf(stderr, "scrambler: %s\ntext: %s\nkey: %s\n", fault.c_str(), fuzzcheck::hex(rest).c_str(),
                     fuzzcheck::hex(key).c_str());
        std::abort();
    }
    return 0;
}
