// The typed big-endian reader and its modified UTF-8 strings. Each value is preceded by a byte that
// picks its type; every string read is written back and must read back the same.
#include "TypedValue.h"

#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "io/DataInputStream.h"
#include "io/DataOutputStream.h"
#include "io/IOException.h"

#include <cstdlib>

using namespace onymix::gui;

namespace {

void requireRoundTrip(const std::u16string& text) {
    ByteArrayOutputStream buffer;
    DataOutputStream(buffer).writeUTF(text);
    ByteArrayInputStream again(buffer.takeBytes());
    if (DataInputStream(again).readUTF() != text)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteArrayInputStream bytes({data, data + size});
    DataInputStream in(bytes);
    try {
        for (;;) {
            switch (static_cast<onymix::fuzz::TypedValue>(in.readUnsignedByte() %
                                                          onymix::fuzz::typedValueCount)) {
            case onymix::fuzz::TypedValue::String:
                requireRoundTrip(in.readUTF());
                break;
            case onymix::fuzz::TypedValue::Int:
                in.readInt();
                break;
            case onymix::fuzz::TypedValue::Char:
                in.readChar();
                break;
            case onymix::fuzz::TypedValue::Boolean:
                in.readBoolean();
                break;
            case onymix::fuzz::TypedValue::Byte:
                in.readByte();
                break;
            }
        }
    } catch (const IOException&) {
        // The end of the data, a malformed string, or a string whose standard form (a NUL takes two
        // bytes there) is too long to write back: where every reader stops.
    }
    return 0;
}
