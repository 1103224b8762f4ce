// Writes the libFuzzer seed inputs into DIR/search and DIR/scrambler: the named nasty texts, in
// both of fuzz_search's forms and under a key for fuzz_scrambler, and the first draws of the
// generator tst_fuzz takes its inputs from, whose names, symbols, numbers, keywords and stray
// bytes a UTF-16 text cannot carry.

#include "NastyTexts.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr std::uint64_t kGeneratorSeed = 2026;
constexpr int kGeneratorDraws = 64;

bool write(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(file);
}

// fuzz_search: a first byte 0 for UTF-8, 1 for UTF-16 little-endian.
std::string utf8Input(const std::string &utf8) { return std::string(1, '\0') + utf8; }

std::string utf16Input(const QString &text)
{
    std::string input(1, '\1');
    for (const QChar c : text) {
        input += char(c.unicode() & 0xFF);
        input += char(c.unicode() >> 8);
    }
    return input;
}

// fuzz_scrambler: a first byte giving the key's length, the key, then the text.
std::string scramblerInput(std::string key, const std::string &text)
{
    key.resize(std::min<std::size_t>(key.size(), 255));
    return std::string(1, char(key.size())) + key + text;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_seeds DIR\n");
        return 2;
    }
    const std::filesystem::path search = std::filesystem::path(argv[1]) / "search";
    const std::filesystem::path scrambler = std::filesystem::path(argv[1]) / "scrambler";
    std::filesystem::create_directories(search);
    std::filesystem::create_directories(scrambler);

    bool written = true;
    int n = 0;
    for (const auto &[name, text] : nasty::namedTexts()) {
        const std::string utf8 = text.toStdString();
        const std::string id = std::to_string(n++);
        written = write(search / ("named-utf8-" + id), utf8Input(utf8)) && written;
        written = write(search / ("named-utf16-" + id), utf16Input(text)) && written;
        written = write(scrambler / ("named-" + id), scramblerInput("ouro", utf8)) && written;
    }
    for (int draw = 0; draw < kGeneratorDraws; ++draw) {
        nasty::Generator g(kGeneratorSeed, std::uint64_t(draw));
        const std::string id = std::to_string(draw);
        written = write(search / ("drawn-text-" + id), utf16Input(g.text())) && written;
        written = write(search / ("drawn-bytes-" + id), utf8Input(g.bytes())) && written;
        const std::string key = g.key();
        const std::string text = draw % 2 ? g.codePageText() : g.bytes();
        written = write(scrambler / ("drawn-" + id), scramblerInput(key, text)) && written;
    }
    if (!written) {
        std::fprintf(stderr, "write_seeds: could not write into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
