#pragma once

#include "io/InputStream.h"
#include "io/OutputStream.h"
#include "model/BitSet.h"

#include <cstdint>

namespace onymix::detail {

/// The contents of one file under "saved/": the selection and the element bit set of a narrowing
/// state. The form is our own: the tag "LVSR", a format version, then each bit set as its bit count
/// followed by its bits, eight to a byte, lowest bit first. Nothing else is stored; the label lives
/// in the index.
class SavedResultFile {
public:
    static constexpr std::int32_t MAGIC = 0x4C565352; // "LVSR"
    static constexpr std::int32_t FORMAT_VERSION = 1;

    SavedResultFile(BitSet selection, BitSet selectionWuxing);

    /// Throws IOException when the data are not of this form, of another version, or end early.
    static SavedResultFile read(gui::InputStream& in);
    void write(gui::OutputStream& out) const;

    const BitSet& selection() const { return m_selection; }
    const BitSet& selectionWuxing() const { return m_selectionWuxing; }

private:
    BitSet m_selection;
    BitSet m_selectionWuxing;
};

} // namespace onymix::detail
