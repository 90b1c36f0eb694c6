#include "ModelFixtures.h"

#include "io/ByteArrayInputStream.h"
#include "model/NameWizardModelFree.h"

#include <gtest/gtest.h>

using namespace onymix::gui;
using onymix::test::CandidateSet;
using onymix::test::writeDictionary;

namespace {

class NameTestLink : public ::testing::Test {
protected:
    void SetUp() override { writeDictionary(); }

    /// The surname 王 and the true-solar birth time 2010-03-05 08:07 of the fixture stream.
    template <class Model> static Model build(std::u16string serial = u"eskar") {
        ByteArrayInputStream in(CandidateSet{.serial = std::move(serial)}.bytes());
        return Model(&in);
    }
};

std::string narrow(const std::u16string& text) {
    return {text.begin(), text.end()};
}

} // namespace

TEST_F(NameTestLink, WorkedExamples) {
    auto model = build<NameWizardModelFree>();
    EXPECT_EQ(model.computeTestURL(u"明华"),
              model.baseURL() + u"/test/$738b$660e$534e1/201003050807?serial=eskar");

    model.male = false;
    model.serial = u"";
    EXPECT_EQ(model.computeTestURL(u"明"), model.baseURL() + u"/test/$738b$660e0/201003050807");
}

TEST_F(NameTestLink, HexGroupsAndDatePadding) {
    struct Case {
        char16_t xing;
        std::int32_t year, month, day, hour, minute;
        std::u16string name;
        std::u16string path;
    };
    const Case cases[] = {
        {u'A', 2010, 12, 31, 0, 0, u"z", u"/test/$0041$007a0/201012310000"},
        {u'\uFFFF', 999, 1, 9, 10, 59, u"\u0100\u0fff", u"/test/$ffff$0100$0fff0/99901091059"},
    };
    auto model = build<NameWizardModel>(u"");
    model.male = false;
    for (const Case& c : cases) {
        model.xing = c.xing;
        model.yearTST = c.year;
        model.monthTST = c.month;
        model.dayTST = c.day;
        model.hourTST = c.hour;
        model.minuteTST = c.minute;
        EXPECT_EQ(model.computeTestURL(c.name), model.baseURL() + c.path);
    }
}

TEST_F(NameTestLink, PartnerBaseIsTheChannelSubDomain) {
    const auto full = build<NameWizardModel>();
    const auto eskar = build<NameWizardModelFree>(u"eskar");
    const auto brisa = build<NameWizardModelFree>(u"brisa");
    const std::u16string eskarHost = u"http://eskar.";
    const std::u16string brisaHost = u"http://brisa.";

    EXPECT_TRUE(full.baseURL().starts_with(u"http://")) << narrow(full.baseURL());
    EXPECT_TRUE(full.baseURL().ends_with(u"/gate")) << narrow(full.baseURL());
    EXPECT_EQ(full.baseURL().find(u"eskar"), std::u16string::npos) << narrow(full.baseURL());
    ASSERT_TRUE(eskar.baseURL().starts_with(eskarHost)) << narrow(eskar.baseURL());
    EXPECT_TRUE(eskar.baseURL().ends_with(u"/gate")) << narrow(eskar.baseURL());
    ASSERT_TRUE(brisa.baseURL().starts_with(brisaHost)) << narrow(brisa.baseURL());
    EXPECT_EQ(eskar.baseURL().substr(eskarHost.size()), brisa.baseURL().substr(brisaHost.size()));
    // The link is built on the model's own base.
    EXPECT_TRUE(eskar.computeTestURL(u"明").starts_with(eskar.baseURL() + u"/test/"));
}
