#include "GzipWriter.h"

#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "io/CryptStream.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <zlib.h>

namespace onymix::test {

std::vector<std::uint8_t> gzip(const std::vector<std::uint8_t>& bytes, const GzipHeader& header) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // zlib keeps pointers to the fields until the header is written by the first deflate.
    auto extra = header.extra;
    auto name = header.name;
    auto comment = header.comment;
    gz_header fields{};
    fields.os = 3;
    fields.extra = extra.empty() ? Z_NULL : extra.data();
    fields.extra_len = static_cast<uInt>(extra.size());
    fields.name = name.empty() ? Z_NULL : reinterpret_cast<Bytef*>(name.data());
    fields.comment = comment.empty() ? Z_NULL : reinterpret_cast<Bytef*>(comment.data());
    fields.hcrc = header.headerCrc ? 1 : 0;
    if (deflateSetHeader(&stream, &fields) != Z_OK)
        throw std::runtime_error("deflateSetHeader");
    // The bound counts the header fields set above.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("deflate");
    return out;
}

std::vector<std::uint8_t> scramble(const std::vector<std::uint8_t>& bytes) {
    gui::ByteArrayInputStream in(bytes);
    gui::ByteArrayOutputStream out;
    gui::CryptStream::cryptOutputStream(in, out);
    return out.takeBytes();
}

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeScrambledTable(const std::filesystem::path& path, const std::vector<std::uint8_t>& plain) {
    writeFile(path, scramble(gzip(plain)));
}

} // namespace onymix::test
