// The committed installation data read by the program's own readers: the builder and the readers must
// agree on the key, the compression and every format.
#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "model/GenerateNameSetFree.h"
#include "model/NameDBFree.h"
#include "model/NameWizardModelFree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace onymix::gui;
using onymix::detail::BirthTimeTable;
using onymix::utils::WuXing;

namespace fs = std::filesystem;

namespace {

class InstallationData : public ::testing::Test {
protected:
    void SetUp() override {
        for (const auto& entry : fs::directory_iterator(ONYMIX_DATA_DIR)) {
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), entry.path().filename());
        }
        fs::create_directory("saved");
    }
};

} // namespace

TEST_F(InstallationData, PartnerEditionGeneratesARealCandidateList) {
    GenerateNameSetFree::initClass();
    GenerateNameSetFree::initBazi();
    NameDBFree::initClass();
    ByteArrayOutputStream generated;
    ASSERT_TRUE(GenerateNameSetFree::generateNameSet(u"eskar", 5, u"bazieskar.htm", u"quickeskar.htm", u'王',
                                                     2010, 3, 5, 8, 7, u"", 120.0, 1, generated));
    ByteArrayInputStream in(generated.takeBytes());
    const NameWizardModelFree model(&in);

    ASSERT_FALSE(model.names.empty());
    EXPECT_EQ(static_cast<std::size_t>(model.candidats), model.names.size());
    // One-character names are proposed where their 人格, 地格 and 总格 are lucky.
    const auto oneCharacter = std::count_if(model.names.begin(), model.names.end(),
                                            [](const std::u16string& name) { return name.size() == 1; });
    EXPECT_GT(oneCharacter, 0);
    EXPECT_LT(static_cast<std::size_t>(oneCharacter), model.names.size());
    const NameDBFree& boys = NameDBFree::standard1();
    for (std::size_t i = 0; i < model.names.size(); i += 97) {
        for (const char16_t c : model.names[i]) {
            EXPECT_EQ(boys.getWuxing(c), model.wx);
            EXPECT_TRUE(model.getDesc4Char(c).has_value());
        }
    }
    EXPECT_GT(fs::file_size("bazi.htm"), 0U);
    EXPECT_GT(fs::file_size("quick.htm"), 0U);
}

TEST_F(InstallationData, BirthTimeTableNamesAnElementThroughoutTheAcceptedYears) {
    GenerateNameSetFree::initClass();
    GenerateNameSetFree::initBazi();
    // Every period from 1 January of the first year to 1 January after the last.
    EXPECT_EQ(GenerateNameSetFree::bazi().size(), 705672U);
    for (int year = BirthTimeTable::firstYear; year <= BirthTimeTable::lastYear; ++year) {
        EXPECT_NE(GenerateNameSetFree::baziString(year, 1, 1, 0, 0), u"") << year;
        EXPECT_NE(GenerateNameSetFree::baziString(year, 12, 31, 23, 30), u"") << year;
    }
}

TEST_F(InstallationData, FullEditionReadsTheSampleCandidateSet) {
    const NameWizardModel model;
    EXPECT_FALSE(model.names.empty());
    EXPECT_FALSE(model.firstIncluded.empty());
    EXPECT_FALSE(model.lastIncluded.empty());
    EXPECT_FALSE(model.zipin.empty());
    EXPECT_EQ(model.resultHistory.size(), 1U);
}
