#include "ModelFixtures.h"

#include "GzipWriter.h"

#include "io/ByteArrayOutputStream.h"
#include "io/DataOutputStream.h"

namespace onymix::test {

std::vector<std::uint8_t> CandidateSet::bytes() const {
    gui::ByteArrayOutputStream buffer;
    gui::DataOutputStream out(buffer);
    out.writeUTF(version);
    out.writeInt(productType);
    out.writeUTF(serial);
    out.writeChar(xing);
    for (std::int32_t value : {year, month, day, hour, minute})
        out.writeInt(value);
    out.writeUTF(address);
    for (std::int32_t value : {year, month, day, hour, minute})
        out.writeInt(value);
    out.writeUTF(bazi);
    out.writeBoolean(male);
    out.writeInt(groupCount.value_or(static_cast<std::int32_t>(groups.size())));
    for (const NameGroup& group : groups) {
        out.writeInt(group.strokes1);
        out.writeInt(group.wuxing1);
        out.writeInt(group.firstCount.value_or(static_cast<std::int32_t>(group.first.size())));
        out.writeInt(group.strokes2);
        out.writeInt(group.wuxing2);
        out.writeInt(group.secondCount.value_or(static_cast<std::int32_t>(group.second.size())));
        for (char16_t c : group.first + group.second)
            out.writeChar(c);
    }
    out.writeUTF(baziPage);
    out.writeUTF(quickPage);
    out.writeUTF(firstIncluded);
    out.writeUTF(lastIncluded);
    return buffer.takeBytes();
}

std::vector<std::uint8_t> dictionaryBytes(const std::vector<DictionaryRecord>& records) {
    gui::ByteArrayOutputStream buffer;
    gui::DataOutputStream out(buffer);
    for (const DictionaryRecord& record : records) {
        out.writeUTF(record.character);
        out.writeUTF(record.description);
        out.writeInt(record.frequency);
    }
    return buffer.takeBytes();
}

void writeDictionary(const std::vector<DictionaryRecord>& records) {
    writeScrambledTable("h.db3", dictionaryBytes(records));
}

} // namespace onymix::test
