// Feeds a fuzz target a fixed, reproducible run of inputs: its seed files, mutations of them
// and of earlier inputs, and random bytes biased towards the characters the parsers look
// for. A crash or a failed check inside the target fails the run; the count of inputs
// bounds its length.
//
// Usage: <program> <count of inputs> [seed folder]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// C linkage binds this declaration to the LLVMFuzzerTestOneInput that a fuzz target file defines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Pieces spliced into inputs: delimiters and markers of INI text, HTML, registry paths and library
// lines, plus a few raw high bytes.
const std::string tokens[] = {
    "[",      "]",        "=",        "\r\n",     "\n",        "\r",
    " ",      "\"",       "'",        "<",        ">",         "/",
    "\\",     "<a href=", "</a>",     "HREF=",    "HKEY_",     "HKEY_LOCAL_MACHINE",
    " 3 ",    " 20 ",     " 21 ",     "932767A",  "000000B",   "http://",
    "System", "Set1",     "\xb0\xa1", "\x81",     "\xff",      "\x80\x40",
    "-",      "0",        "9",        "+",        "\t",        "\0",
    "&",      "&#",       ";",        "<!--",     "-->",       "<b>",
    "</b>",   "<div>",    "<br>",     "<script>", " style=\"", "charset=gbk"};

class Inputs {
public:
    explicit Inputs(std::vector<std::string> seeds) : seeds_(std::move(seeds)) {}

    // Half the calls mutate a seed when there are seeds; of the rest, a third mutate a kept input;
    // otherwise 0 to 63 pieces are joined, each a token or a random byte with even odds, so the
    // input can be empty.
    std::string next() {
        if (!seeds_.empty() && pick(2) == 0)
            return mutate(seeds_[pick(seeds_.size())]);
        if (!kept_.empty() && pick(3) == 0)
            return mutate(kept_[pick(kept_.size())]);
        std::string input;
        const size_t pieces = pick(64);
        for (size_t i = 0; i < pieces; ++i)
            input +=
                pick(2) == 0 ? tokens[pick(std::size(tokens))] : std::string(1, char(pick(256)));
        keep(input);
        return input;
    }

private:
    // Uniform in [0, below); each caller passes a count above zero, since zero would make below -
    // 1 wrap around.
    size_t pick(size_t below) {
        return std::uniform_int_distribution<size_t>(0, below - 1)(random_);
    }

    // One to eight edits, each inserting a token, erasing 1 to 4 characters, or inserting a random
    // byte, at a position from 0 to the size; an erase at the end is skipped.
    std::string mutate(std::string input) {
        const size_t edits = 1 + pick(8);
        for (size_t i = 0; i < edits; ++i) {
            const size_t at = input.empty() ? 0 : pick(input.size() + 1);
            switch (pick(3)) {
            case 0:
                input.insert(at, tokens[pick(std::size(tokens))]);
                break;
            case 1:
                if (at < input.size())
                    input.erase(at, 1 + pick(4));
                break;
            default:
                input.insert(at, 1, char(pick(256)));
            }
        }
        keep(input);
        return input;
    }

    // The pool stops growing at 256; after that a random slot is overwritten, so memory stays
    // bounded while new inputs still come in.
    void keep(const std::string& input) {
        if (kept_.size() < 256)
            kept_.push_back(input);
        else
            kept_[pick(kept_.size())] = input;
    }

    // A fixed seed makes the run the same every time for the same seed files and count.
    std::mt19937_64 random_{0x4c696e6b76616e65};
    std::vector<std::string> seeds_;
    std::vector<std::string> kept_;
};

std::vector<std::string> readSeeds(const char* folder) {
    std::vector<std::string> seeds;
    if (!folder)
        return seeds;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    // Sorting makes the seed order independent of how the directory happens to list its files, so
    // runs stay reproducible.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

} // namespace

int main(int argc, char** argv) {
    // Without an argument 10000 inputs are made; text that is not a number gives 0, so only the
    // empty input and the seeds are run.
    const long runs = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    std::vector<std::string> seeds = readSeeds(argc > 2 ? argv[2] : nullptr);
    // The empty input comes first, with null data and size 0.
    LLVMFuzzerTestOneInput(nullptr, 0);
    // Each seed file is fed unchanged before any mutation of it.
    for (const std::string& seed : seeds)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
    Inputs inputs(std::move(seeds));
    for (long i = 0; i < runs; ++i) {
        const std::string input = inputs.next();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    // Reached only when no check aborted and no target crashed.
    std::printf("%ld inputs, no failure\n", runs);
    return 0;
}
