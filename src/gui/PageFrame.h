#pragma once

#include "gui/FormLayout.h"

class QGroupBox;

namespace onymix::detail {

/// The untitled frame over a filter page above its previous button, and the frame's own form layout.
struct PageFrame {
    QGroupBox* group;
    FormLayout* layout;
};

/// Adds the frame to `page`, whose form layout is `pageForm`: full width, from the top to 6 pixels above
/// `previous`.
PageFrame addPageFrame(QWidget& page, FormLayout& pageForm, const QWidget* previous);

} // namespace onymix::detail
