#pragma once

#include "gui/NameWizard.h"

#include <cstdint>

namespace onymix::gui {

/// The partner editions: the model is built from a candidate set generated at start-up for the child
/// whose data the user enters. The editions differ only in the constants they pass here.
class NameWizardFree : public NameWizard {
public:
    // Five consecutive numbers from a base set by the build.
    static constexpr std::int32_t PRODUCT_TYPE_ARVEL = ONYMIX_PRODUCT_TYPE_BASE;
    static constexpr std::int32_t PRODUCT_TYPE_BRISA = ONYMIX_PRODUCT_TYPE_BASE + 1;
    static constexpr std::int32_t PRODUCT_TYPE_DUNEL = ONYMIX_PRODUCT_TYPE_BASE + 2;
    static constexpr std::int32_t PRODUCT_TYPE_CIRRO = ONYMIX_PRODUCT_TYPE_BASE + 3;
    static constexpr std::int32_t PRODUCT_TYPE_ESKAR = ONYMIX_PRODUCT_TYPE_BASE + 4;

    NameWizardFree(QString title, std::u16string productId, std::int32_t productType,
                   std::u16string baziTemplate, std::u16string quickTemplate);

    /// Asks for the child's data until a candidate set can be generated for them (Cancel ends the
    /// process with status -1) and builds the model on it.
    void constructModel() override;

private:
    /// Asks for the child's data until they pass the checks and a generation succeeds; returns the
    /// candidate-set stream.
    std::vector<std::uint8_t> generateUntilAccepted();

    QString title;
    std::u16string baziTemplate;
    std::u16string quickTemplate;
    std::int32_t productType;
    std::u16string productId;
};

} // namespace onymix::gui
