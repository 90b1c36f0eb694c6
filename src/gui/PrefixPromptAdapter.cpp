#include "gui/PrefixPromptAdapter.h"

#include "gui/PromptDialog.h"
#include "gui/TextConversion.h"

#include <QPointer>
#include <QWidget>

namespace onymix::detail {

gui::PrefixPrompt makePrefixPrompt(QWidget* parent) {
    return [parent = QPointer<QWidget>(parent)](
               const std::optional<std::u16string>& offered) -> std::optional<std::u16string> {
        std::optional<QString> initialText;
        if (offered)
            initialText = toQString(*offered);
        const std::optional<QString> label = gui::PromptDialog::promptResultPrefix(parent, initialText);
        if (!label)
            return std::nullopt;
        return toU16String(*label);
    };
}

} // namespace onymix::detail
