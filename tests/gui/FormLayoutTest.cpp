#include "gui/FormLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using onymix::detail::FormAttachment;
using onymix::detail::FormData;
using onymix::detail::FormLayout;
using Edge = FormAttachment::Edge;

/// A widget whose preferred size is set by the test; with a height for width it wraps like a text
/// of 6000 square pixels.
class Block : public QWidget {
public:
    Block(QWidget* parent, QSize preferred, bool wraps = false)
        : QWidget(parent), m_preferred(preferred), m_wraps(wraps) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(wraps);
        setSizePolicy(policy);
    }
    QSize sizeHint() const override { return m_preferred; }
    QSize minimumSizeHint() const override { return {0, 0}; }
    bool hasHeightForWidth() const override { return m_wraps; }
    int heightForWidth(int width) const override { return width > 0 ? 6000 / width : 0; }

private:
    QSize m_preferred;
    bool m_wraps;
};

/// A fixture of two widgets in a 400 x 300 window: `anchor` at (100, 50) sized 80 x 20 (from the area's
/// corner, inside margins of 6), and `subject`, 40 x 10 by preference, with the attachments of the case.
struct Case {
    const char* name;
    std::function<FormData(const QWidget& anchor)> attach;
    QRect expected;
    bool wraps = false;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class FormLayoutCase : public ::testing::TestWithParam<Case> {};

TEST_P(FormLayoutCase, PlacesTheWidgetByItsAttachments) {
    const Case& c = GetParam();
    QWidget window;
    auto* layout = new FormLayout(&window, 6, 6);
    auto* anchor = new Block(&window, {80, 20});
    auto* subject = new Block(&window, {40, 10}, c.wraps);
    layout->addWidget(anchor, {.left = FormAttachment::at(0, 100),
                               .right = FormAttachment::at(0, 180),
                               .top = FormAttachment::at(0, 50),
                               .bottom = FormAttachment::at(0, 70)});
    layout->addWidget(subject, c.attach(*anchor));
    window.resize(400, 300);
    window.show(); // hidden widgets take no place
    layout->setGeometry(window.rect());
    EXPECT_EQ(anchor->geometry(), QRect(106, 56, 80, 20));
    EXPECT_EQ(subject->geometry(), c.expected);
}

// The area is 388 x 288 starting at (6, 6).
INSTANTIATE_TEST_SUITE_P(
    Attachments, FormLayoutCase,
    ::testing::Values(Case{"nothing attached: the area's corner at the preferred size",
                           [](const QWidget&) { return FormData{}; }, QRect(6, 6, 40, 10)},
                      Case{"percent and offset on all sides",
                           [](const QWidget&) {
                               return FormData{.left = FormAttachment::at(50, -20),
                                               .right = FormAttachment::at(100, -10),
                                               .top = FormAttachment::at(0, 10),
                                               .bottom = FormAttachment::at(100, 0)};
                           },
                           QRect(6 + 194 - 20, 16, 194 + 10, 288 - 10)},
                      Case{"right and bottom only: ends there at the preferred size",
                           [](const QWidget&) {
                               return FormData{.right = FormAttachment::at(100, -5),
                                               .bottom = FormAttachment::at(100, -5)};
                           },
                           QRect(6 + 388 - 5 - 40, 6 + 288 - 5 - 10, 40, 10)},
                      Case{"percentages truncate",
                           [](const QWidget&) { return FormData{.left = FormAttachment::at(33, 0)}; },
                           QRect(6 + 128, 6, 40, 10)},
                      Case{"near sides of a sibling",
                           [](const QWidget& anchor) {
                               return FormData{.left = FormAttachment::to(&anchor, 4),
                                               .top = FormAttachment::to(&anchor, 24)};
                           },
                           QRect(186 + 4, 76 + 24, 40, 10)},
                      Case{"right and bottom at the near side of a sibling",
                           [](const QWidget& anchor) {
                               return FormData{.right = FormAttachment::to(&anchor, -6),
                                               .bottom = FormAttachment::to(&anchor, -5)};
                           },
                           QRect(106 - 6 - 40, 56 - 5 - 10, 40, 10)},
                      Case{"top and bottom at a sibling's top and bottom",
                           [](const QWidget& anchor) {
                               return FormData{.right = FormAttachment::to(&anchor, -6),
                                               .top = FormAttachment::to(&anchor, -2, Edge::Leading),
                                               .bottom = FormAttachment::to(&anchor, 2, Edge::Trailing)};
                           },
                           QRect(106 - 6 - 40, 54, 40, 24)},
                      Case{"bottom edges level",
                           [](const QWidget& anchor) {
                               return FormData{.bottom = FormAttachment::to(&anchor, 0, Edge::Trailing)};
                           },
                           QRect(6, 76 - 10, 40, 10)},
                      Case{"centred on a sibling both ways",
                           [](const QWidget& anchor) {
                               return FormData{.left = FormAttachment::to(&anchor, 0, Edge::Centre),
                                               .top = FormAttachment::to(&anchor, 0, Edge::Centre)};
                           },
                           QRect(106 + 20, 56 + 5, 40, 10)},
                      Case{"a bottom attachment centred on a sibling centres too",
                           [](const QWidget& anchor) {
                               return FormData{.bottom = FormAttachment::to(&anchor, 0, Edge::Centre)};
                           },
                           QRect(6, 61, 40, 10)},
                      Case{"sides crossing give an empty widget",
                           [](const QWidget&) {
                               return FormData{.left = FormAttachment::at(100, 0),
                                               .right = FormAttachment::at(0, 0)};
                           },
                           QRect(394, 6, 0, 10)},
                      Case{"a stretched wrapping widget takes the height of its width",
                           [](const QWidget&) {
                               return FormData{.left = FormAttachment::at(0, 0),
                                               .right = FormAttachment::at(0, 300)};
                           },
                           QRect(6, 6, 300, 20), true}));

TEST(FormLayout, AttachmentsInACycleEndWithoutRecursingForEver) {
    QWidget window;
    auto* layout = new FormLayout(&window);
    auto* a = new Block(&window, {30, 10});
    auto* b = new Block(&window, {30, 10});
    layout->addWidget(a, {.left = FormAttachment::to(b, 5)});
    layout->addWidget(b, {.left = FormAttachment::to(a, 5)});
    window.resize(200, 100);
    window.show();
    layout->setGeometry(window.rect());
    // a asks for b, which finds a unfinished and reads it as empty.
    EXPECT_EQ(b->geometry(), QRect(5, 0, 30, 10));
    EXPECT_EQ(a->geometry(), QRect(40, 0, 30, 10));
}

TEST(FormLayout, PreferredSizeHoldsTheWidgetsAtTheirPreferredSizesAndOffsets) {
    QWidget window;
    auto* layout = new FormLayout(&window, 6, 3);
    auto* a = new Block(&window, {50, 20});
    auto* b = new Block(&window, {30, 10});
    layout->addWidget(a, {.left = FormAttachment::at(0, 10), .top = FormAttachment::at(0, 5)});
    layout->addWidget(b, {.left = FormAttachment::to(a, 4), .top = FormAttachment::to(a, 2)});
    window.show();
    EXPECT_EQ(layout->sizeHint(), QSize(10 + 50 + 4 + 30 + 12, 5 + 20 + 2 + 10 + 6));
}

TEST(FormLayout, PreferredSizeHoldsAStretchedWrappingWidgetAtItsPreferredHeight) {
    QWidget window;
    auto* layout = new FormLayout(&window, 6, 3);
    auto* text = new Block(&window, {50, 20}, true);
    layout->addWidget(text, {.left = FormAttachment::at(0, 0),
                             .right = FormAttachment::at(100, 0),
                             .top = FormAttachment::at(0, 5)});
    window.show();
    // The area has no width of its own here; a text wrapped at none would stand a character a line.
    EXPECT_EQ(layout->sizeHint().height(), 5 + 20 + 6);
}

} // namespace
