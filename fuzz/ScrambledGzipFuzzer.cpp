// A ".db3" file's layers: gzip decompression over the descrambling stream. The data are read twice,
// once byte by byte and once in blocks whose sizes the input picks; both must end or fail alike, with
// the same bytes, except that a block read that fails takes with it what it had decompressed.
#include "io/ByteArrayInputStream.h"
#include "io/CryptStream.h"
#include "io/GzipInputStream.h"
#include "io/IOException.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

using namespace onymix::gui;

namespace {

struct Outcome {
    std::vector<std::uint8_t> bytes;
    bool failed = false;
};

/// Block sizes cycle through the first bytes of the file; none means one byte at a time.
Outcome readLayers(const std::vector<std::uint8_t>& file, std::optional<std::size_t> blockSeed) {
    GzipInputStream in(std::make_unique<CryptStream>(std::make_unique<ByteArrayInputStream>(file)));
    Outcome outcome;
    std::vector<std::uint8_t> block(256);
    try {
        for (std::size_t round = 0;; ++round) {
            if (!blockSeed) {
                const int c = in.read();
                if (c < 0)
                    break;
                outcome.bytes.push_back(static_cast<std::uint8_t>(c));
                continue;
            }
            const std::size_t size = 1 + (file.empty() ? 0 : file[(*blockSeed + round) % file.size()]);
            const std::ptrdiff_t n = in.read(std::span(block).first(std::min(size, block.size())));
            if (n < 0)
                break;
            outcome.bytes.insert(outcome.bytes.end(), block.begin(), block.begin() + n);
        }
        // The end stays the end.
        if (in.read() != -1)
            std::abort();
    } catch (const IOException&) {
        outcome.failed = true;
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> file(data, data + size);
    const Outcome bytewise = readLayers(file, std::nullopt);
    const Outcome blockwise = readLayers(file, 0);
    const bool same = bytewise.failed ? blockwise.bytes.size() <= bytewise.bytes.size() &&
                                            std::equal(blockwise.bytes.begin(), blockwise.bytes.end(),
                                                       bytewise.bytes.begin())
                                      : blockwise.bytes == bytewise.bytes;
    if (bytewise.failed != blockwise.failed || !same)
        std::abort();
    return 0;
}
