#include "model/BirthTimeTable.h"

#include "io/DataInputStream.h"

#include <algorithm>
#include <array>

namespace onymix::detail {

namespace {

constexpr std::size_t recordSize = 5;

} // namespace

std::optional<std::int8_t> BirthTimeTable::find(std::int32_t key) const {
    if (key < 0 || static_cast<std::size_t>(key) >= m_codes.size())
        return std::nullopt;
    return m_codes[static_cast<std::size_t>(key)];
}

void BirthTimeTable::assign(std::int32_t key, std::int8_t code) {
    if (key < 0 || key >= keyLimit)
        return;
    if (m_codes.empty())
        m_codes.resize(keyLimit);
    std::optional<std::int8_t>& slot = m_codes[static_cast<std::size_t>(key)];
    if (!slot)
        ++m_size;
    slot = code;
}

void BirthTimeTable::load(gui::InputStream& in) {
    std::array<std::uint8_t, 64 * 1024> buffer{};
    // Bytes of a record that the last block cut in two wait at the start of the buffer.
    std::size_t held = 0;
    for (;;) {
        const std::ptrdiff_t count = in.read(std::span(buffer).subspan(held));
        if (count < 0)
            return;
        held += static_cast<std::size_t>(count);
        const std::size_t whole = held - held % recordSize;
        for (std::size_t at = 0; at < whole; at += recordSize)
            assign(gui::DataInputStream::bigEndianInt(&buffer[at]), static_cast<std::int8_t>(buffer[at + 4]));
        std::copy(buffer.begin() + static_cast<std::ptrdiff_t>(whole),
                  buffer.begin() + static_cast<std::ptrdiff_t>(held), buffer.begin());
        held -= whole;
    }
}

} // namespace onymix::detail
