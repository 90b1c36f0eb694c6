#include "PageFixture.h"
#include "WindowFit.h"

#include "gui/NameWizard.h"

#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

using namespace onymix::test;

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

} // namespace

// Runs at the normal scale and, as its own CTest entry, at twice the scale.
TEST(WindowMinimumSize, IsTheSmallestAtWhichNoPageOverlapsItself) {
    writeInstallation(widestSet());
    const auto wizard = openWizard();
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
}
