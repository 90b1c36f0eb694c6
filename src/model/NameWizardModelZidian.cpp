// The character dictionary of NameWizardModel: descriptions and frequency values from "h.db3".
#include "model/NameWizardModel.h"

#include "io/DataInputStream.h"
#include "io/IOException.h"
#include "io/ScrambledTable.h"

#include <memory>

namespace onymix::gui {

void NameWizardModel::initZidian() {
    std::unique_ptr<InputStream> table;
    try {
        table = detail::openScrambledTable("h.db3");
    } catch (const IOException&) {
        dataError();
    }
    DataInputStream in(*table);
    // The records simply follow one another; the first failure of any kind (end of data, damaged
    // gzip data or trailer, a malformed string, an empty character) ends the dictionary, keeping
    // every complete record before it.
    try {
        for (;;) {
            const std::u16string character = in.readUTF();
            if (character.empty())
                break;
            std::u16string description = in.readUTF();
            const std::int32_t frequency = in.readInt();
            zidian.insert_or_assign(character.front(), std::move(description));
            zipin.insert_or_assign(character.front(), frequency);
        }
    } catch (const IOException&) {
    }
    table->close();
}

std::optional<std::u16string> NameWizardModel::getDesc4Char(char16_t c) const {
    const auto entry = zidian.find(c);
    if (entry == zidian.end())
        return std::nullopt;
    return entry->second;
}

} // namespace onymix::gui
