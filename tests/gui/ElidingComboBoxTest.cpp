#include "gui/ElidingComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

using onymix::detail::ElidingComboBox;

const QString kFactory = QStringLiteral("出厂版本");
const QString kLong =
    QStringLiteral("20240101_120000 爷爷奶奶外公外婆和爸爸妈妈一起商量以后最喜欢的这几个名字");

/// A box of the factory entry and a long one, as wide as its entries need or squeezed to `width`.
void fill(ElidingComboBox& box, std::optional<int> width) {
    box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box.addItems({kLong, kFactory});
    box.resize(width.value_or(box.sizeHint().width()), box.sizeHint().height());
}

} // namespace

TEST(ElidingComboBox, ClosedBoxCutsTheCurrentEntryToItsWidth) {
    struct Case {
        const char* name;
        QString current;
        std::optional<int> width;
        bool whole;
    };
    const Case cases[] = {
        {"short entry, box as wide as its entries", kFactory, std::nullopt, true},
        {"long entry, box as wide as its entries", kLong, std::nullopt, true},
        {"short entry, narrow box", kFactory, 100, true},
        {"long entry, narrow box", kLong, 100, false},
        {"long entry, box narrower than the ellipsis", kLong, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElidingComboBox box;
        fill(box, c.width);
        box.setCurrentText(c.current);
        const QString shown = box.shownText();
        if (c.whole) {
            EXPECT_EQ(shown, c.current);
            continue;
        }
        EXPECT_LT(box.fontMetrics().horizontalAdvance(shown), box.width()) << shown.toStdString();
        if (!shown.isEmpty()) {
            ASSERT_TRUE(shown.endsWith(u'…')) << shown.toStdString();
            EXPECT_TRUE(c.current.startsWith(shown.chopped(1))) << shown.toStdString();
        }
    }
}

TEST(ElidingComboBox, ListShowsEveryEntryWholeHoweverNarrowTheBox) {
    QWidget window;
    ElidingComboBox box(&window);
    fill(box, 100);
    window.show();
    box.showPopup();
    QApplication::processEvents();
    const QAbstractItemView& list = *box.view();
    ASSERT_TRUE(list.isVisible());
    EXPECT_GE(list.viewport()->width(), list.fontMetrics().horizontalAdvance(kLong));
    box.hidePopup();
}
