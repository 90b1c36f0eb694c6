#include "CurationFixtures.h"

#include "GzipWriter.h"

#include "io/ByteArrayOutputStream.h"
#include "io/DataOutputStream.h"
#include "io/Utf8.h"

namespace onymix::test {

std::vector<std::uint8_t> zidianBytes(const std::vector<ZidianRecord>& records,
                                      const std::vector<std::uint8_t>& tail) {
    gui::ByteArrayOutputStream buffer;
    gui::DataOutputStream out(buffer);
    for (const ZidianRecord& record : records) {
        out.writeUTF(record.character);
        out.writeUTF(record.description);
    }
    out.write(tail);
    return buffer.takeBytes();
}

void writeZidian(const std::vector<ZidianRecord>& records, const std::vector<std::uint8_t>& tail) {
    writeFile(detail::CharacterCuration::ZIDIAN_FILE, zidianBytes(records, tail));
}

char16_t distinctCharacter(std::size_t index) {
    return static_cast<char16_t>(u'一' + index);
}

std::vector<ZidianRecord> distinctRecords(std::size_t count) {
    std::vector<ZidianRecord> records;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        records.push_back({std::u16string(1, distinctCharacter(i)),
                           u"记录\n第" + std::u16string(number.begin(), number.end()) + u"条"});
    }
    return records;
}

std::vector<std::uint8_t> badFileBytes(std::u16string_view characters) {
    const std::string bytes = detail::toUtf8(characters);
    return {bytes.begin(), bytes.end()};
}

void writeBadFile(const std::u16string& characters) {
    writeFile(detail::CharacterCuration::BAD_FILE, badFileBytes(characters));
}

std::u16string readBadFile() {
    const std::vector<std::uint8_t> bytes = readFile(detail::CharacterCuration::BAD_FILE);
    return detail::fromUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

detail::CharacterCuration loadedCuration() {
    detail::CharacterCuration curation;
    curation.initZidian();
    curation.loadLastResult();
    return curation;
}

} // namespace onymix::test
