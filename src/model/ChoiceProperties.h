#pragma once

#include "utils/WuXing.h"

#include <cstdint>
#include <optional>

namespace onymix::gui {

/// Stroke counts and elements of the two characters of one candidate name. A one-character name has
/// strokes2 == 0; its wuxing2 then means nothing.
class ChoiceProperties {
public:
    /// The elements are ordinals; an ordinal outside 0 to 4 stores none.
    ChoiceProperties(std::int32_t strokes1, std::int32_t wuxing1, std::int32_t strokes2,
                     std::int32_t wuxing2);

    std::int32_t strokes1;
    std::optional<utils::WuXing> wuxing1;
    std::int32_t strokes2;
    std::optional<utils::WuXing> wuxing2;
};

} // namespace onymix::gui
