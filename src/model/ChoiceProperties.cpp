#include "model/ChoiceProperties.h"

namespace onymix::gui {

ChoiceProperties::ChoiceProperties(std::int32_t strokes1, std::int32_t wuxing1, std::int32_t strokes2,
                                   std::int32_t wuxing2)
    : strokes1(strokes1), wuxing1(utils::WuXing::valueOf(wuxing1)), strokes2(strokes2),
      wuxing2(utils::WuXing::valueOf(wuxing2)) {}

} // namespace onymix::gui
