#include "TableFixtures.h"

#include "GzipWriter.h"

#include "io/ByteArrayOutputStream.h"
#include "io/DataOutputStream.h"

namespace onymix::test {

void writeTextTable(const std::filesystem::path& path, std::string_view text) {
    writeScrambledTable(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::vector<std::uint8_t> baziBytes(const std::vector<BaziRecord>& records) {
    gui::ByteArrayOutputStream buffer;
    gui::DataOutputStream out(buffer);
    for (const BaziRecord& record : records) {
        out.writeInt(record.key);
        out.writeByte(record.code);
    }
    return buffer.takeBytes();
}

void writeBaziTable(const std::vector<BaziRecord>& records) {
    writeScrambledTable("c.db3", baziBytes(records));
}

std::map<std::int32_t, std::int8_t> baziContents(const detail::BirthTimeTable& table) {
    std::map<std::int32_t, std::int8_t> contents;
    for (std::int32_t key = 0; key < detail::BirthTimeTable::keyLimit; ++key) {
        if (const auto code = table.find(key))
            contents.emplace(key, *code);
    }
    return contents;
}

} // namespace onymix::test
