#pragma once

#include "io/InputStream.h"
#include "io/OutputStream.h"

#include <cstdint>
#include <memory>

namespace onymix::gui {

/// Undoes the scrambling of a ".db3" file: the byte at file offset k is exclusive-or'ed with key
/// byte k % 11. The position counts delivered bytes, whichever read form delivered them, so the
/// layers above may mix single-byte and block reads freely.
class CryptStream : public InputStream {
public:
    explicit CryptStream(std::unique_ptr<InputStream> in);

    int read() override;
    std::ptrdiff_t read(std::span<std::uint8_t> buffer) override;
    using InputStream::read;
    /// Closes the wrapped stream.
    void close() override;

    /// Copies all of in to out through the same transform, then closes in and then out. A read or
    /// write error leaves at once with neither stream closed.
    static void cryptOutputStream(InputStream& in, OutputStream& out);

    /// The scrambling tool: turns "zi.db.gz" in the working directory into "h.db3".
    static int main(int argc, char** argv);

private:
    friend class CryptStreamTestAccess;

    std::unique_ptr<InputStream> m_in;
    /// The number of bytes delivered so far: 64 bits, so that no file is long enough to wrap it
    /// and offset k always meets key byte k % 11.
    std::uint64_t idx = 0;
};

} // namespace onymix::gui
