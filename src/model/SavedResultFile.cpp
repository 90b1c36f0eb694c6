#include "model/SavedResultFile.h"

#include "io/DataInputStream.h"
#include "io/DataOutputStream.h"
#include "io/IOException.h"

#include <vector>

namespace onymix::detail {

namespace {

constexpr std::size_t bitsPerByte = 8;

void writeBits(gui::DataOutputStream& out, const BitSet& bits) {
    out.writeInt(static_cast<std::int32_t>(bits.size()));
    std::vector<std::uint8_t> packed((bits.size() + bitsPerByte - 1) / bitsPerByte);
    for (std::size_t i = bits.nextSetBit(0); i != BitSet::npos; i = bits.nextSetBit(i + 1))
        packed[i / bitsPerByte] |= static_cast<std::uint8_t>(1U << (i % bitsPerByte));
    out.write(packed);
}

BitSet readBits(gui::DataInputStream& in) {
    const std::int32_t count = in.readInt();
    if (count < 0)
        throw gui::IOException("saved result: negative bit count");
    const auto size = static_cast<std::size_t>(count);
    // The bytes are collected as they arrive, so a damaged count in a short file allocates nothing
    // in advance.
    std::vector<std::uint8_t> packed;
    for (std::size_t i = 0; i < (size + bitsPerByte - 1) / bitsPerByte; ++i)
        packed.push_back(in.readUnsignedByte());
    BitSet bits(size);
    for (std::size_t i = 0; i < size; ++i) {
        if ((packed[i / bitsPerByte] >> (i % bitsPerByte) & 1U) != 0)
            bits.set(i);
    }
    return bits;
}

} // namespace

SavedResultFile::SavedResultFile(BitSet selection, BitSet selectionWuxing)
    : m_selection(std::move(selection)), m_selectionWuxing(std::move(selectionWuxing)) {}

SavedResultFile SavedResultFile::read(gui::InputStream& source) {
    gui::DataInputStream in(source);
    if (in.readInt() != MAGIC)
        throw gui::IOException("not a saved result");
    if (in.readInt() != FORMAT_VERSION)
        throw gui::IOException("saved result of another format version");
    BitSet selection = readBits(in);
    BitSet selectionWuxing = readBits(in);
    return {std::move(selection), std::move(selectionWuxing)};
}

void SavedResultFile::write(gui::OutputStream& sink) const {
    gui::DataOutputStream out(sink);
    out.writeInt(MAGIC);
    out.writeInt(FORMAT_VERSION);
    writeBits(out, m_selection);
    writeBits(out, m_selectionWuxing);
}

} // namespace onymix::detail
