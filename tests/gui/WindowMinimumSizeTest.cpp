#include "PageFixture.h"
#include "WindowFit.h"

#include "gui/ElidingComboBox.h"
#include "gui/NameWizard.h"
#include "model/NameWizardModel.h"

#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

using namespace onymix::test;
using onymix::detail::ElidingComboBox;

namespace {

constexpr int kStep = 10;

/// The widest top bar the wizard shows: an address as long as it is shown (16 characters) and a
/// candidate count of five digits (100 first characters by 100 last ones).
CandidateSet widestSet() {
    NameGroup group = namesStartingWith(u'一', 100);
    for (char16_t c = u'一' + 1; group.first.size() < 100; ++c)
        group.first.push_back(c);
    CandidateSet set;
    set.address = u"黑龙江省哈尔滨市南岗区学府路七十四号";
    set.groups = {group};
    return set;
}

/// The version saved in the working directory when the wizard starts, if any, and whether the version
/// box keeps its full width, showing the current version whole, in the smallest window.
struct Versions {
    const char* name;
    std::optional<std::u16string> savedLabel;
    bool fullWidth;
};

void PrintTo(const Versions& versions, std::ostream* out) {
    *out << versions.name;
}

/// Saves a version under `label` as the wizard does, through the model's label prompt.
void saveVersion(const std::u16string& label) {
    onymix::gui::NameWizardModel model;
    model.setPrefixPrompt([&label](const auto&) { return label; });
    ASSERT_TRUE(model.saveResult()) << "the version could not be saved";
}

class WindowMinimumSize : public ::testing::TestWithParam<Versions> {};

} // namespace

// Runs at the normal scale and, as its own CTest entries, at twice the scale.
TEST_P(WindowMinimumSize, IsTheSmallestAtWhichNoPageOverlapsItself) {
    writeInstallation(widestSet());
    const Versions& versions = GetParam();
    if (versions.savedLabel)
        saveVersion(*versions.savedLabel);
    const auto wizard = openWizard();
    ASSERT_EQ(wizard->model->resultHistory.size(), versions.savedLabel ? 2U : 1U) << "versions listed";
    QWidget& window = *wizard->shell;
    QStringList faults;
    const auto everyPageFits = [&wizard, &window, &faults] {
        for (int page = 0; page < wizard->tabFolder->count(); ++page) {
            showPage(*wizard, page);
            faults = misfits(window);
            if (!faults.isEmpty())
                return false;
        }
        return true;
    };
    ASSERT_TRUE(everyPageFits()) << faults.join(u'\n').toStdString();

    const QSize smallest = smallestFittingSize(window, kStep, everyPageFits);
    EXPECT_EQ(window.minimumSize(), smallest) << "one step smaller: " << faults.join(u'\n').toStdString();

    window.resize(window.minimumSize());
    settle();
    const ElidingComboBox& box = *wizard->comboResults;
    EXPECT_EQ(box.width() == box.sizeHint().width(), versions.fullWidth) << box.width();
    EXPECT_EQ(box.shownText() == box.currentText(), versions.fullWidth) << box.shownText().toStdString();
}

// With the factory entry alone the box is as wide as Qt makes it, even in the smallest window. The longest
// label is as long as an index line keeps: 100 bytes less the stamp and its space, 28 characters of three
// bytes each.
INSTANTIATE_TEST_SUITE_P(Versions, WindowMinimumSize,
                         ::testing::Values(Versions{"FactoryOnly", std::nullopt, true},
                                           Versions{
                                               "LongestLabel",
                                               {u"爷爷奶奶外公外婆和爸爸妈妈一起商量以后最喜欢的这几个名字"},
                                               false}),
                         [](const auto& info) { return std::string(info.param.name); });
