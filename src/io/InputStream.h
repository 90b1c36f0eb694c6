#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace onymix::gui {

/// A source of bytes. Readers stack on one another (file, descrambling, gzip, typed reader), each
/// asking the layer below for exactly what it needs.
class InputStream {
public:
    InputStream() = default;
    InputStream(const InputStream&) = delete;
    InputStream& operator=(const InputStream&) = delete;
    virtual ~InputStream() = default;

    /// The next byte as 0 to 255, or -1 at the end of the data.
    virtual int read() = 0;

    /// Reads up to buffer.size() bytes and returns how many arrived (at least one for a non-empty
    /// buffer), or -1 at the end of the data.
    virtual std::ptrdiff_t read(std::span<std::uint8_t> buffer) = 0;

    virtual void close() {}
};

} // namespace onymix::gui
