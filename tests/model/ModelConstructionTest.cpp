#include "DataErrorExpectation.h"
#include "GzipWriter.h"
#include "ModelFixtures.h"

#include "model/NameWizardModel.h"

#include <gtest/gtest.h>

using onymix::gui::NameWizardModel;
using onymix::test::CandidateSet;
using onymix::test::readFile;
using onymix::test::writeFile;

TEST(ModelConstruction, MissingDictionaryEndsBeforeTheCandidateSetIsRead) {
    writeFile("set.db", CandidateSet{}.bytes());
    writeFile("bazi.htm", {'o', 'l', 'd'});
    writeFile("quick.htm", {'o', 'l', 'd'});
    EXPECT_DATA_ERROR(NameWizardModel());
    // Reading "set.db" would have rewritten both pages.
    EXPECT_EQ(readFile("bazi.htm"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(readFile("quick.htm"), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
}
