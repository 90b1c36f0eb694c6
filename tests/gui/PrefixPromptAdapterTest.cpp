#include "gui/PrefixPromptAdapter.h"

#include "DialogDriver.h"

#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

using namespace onymix::detail;

TEST(PrefixPromptAdapter, AsksWithTheSaveLabelDialogOverItsWindow) {
    struct Case {
        std::optional<std::u16string> offered;
        QString shown;
        Ending ending;
        std::optional<std::u16string> expected;
    };
    const Case cases[] = {
        {std::nullopt, QStringLiteral("全家"), Ending::Ok, u"全家"},
        {u"外婆", QStringLiteral("外婆"), Ending::Ok, u"外婆"},
        {u"", QString(), Ending::Ok, u""},
        {u"爸爸", QStringLiteral("爸爸"), Ending::Cancel, std::nullopt},
    };
    QWidget window;
    const onymix::gui::PrefixPrompt prompt = makePrefixPrompt(&window);
    for (const Case& c : cases) {
        onNextDialog([&c, &window](QDialog& dialog) {
            EXPECT_EQ(dialog.parentWidget(), &window);
            auto& labels = child<QComboBox>(dialog, QStringLiteral("label"));
            EXPECT_EQ(labels.currentText(), c.shown);
            end(dialog, c.ending, labels);
        });
        EXPECT_EQ(prompt(c.offered), c.expected);
    }
}

TEST(PrefixPromptAdapter, AsksWithoutOwnerOnceItsWindowIsGone) {
    auto window = std::make_unique<QWidget>();
    const onymix::gui::PrefixPrompt prompt = makePrefixPrompt(window.get());
    window.reset();
    onNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.parentWidget(), nullptr);
        end(dialog, Ending::Ok, dialog);
    });
    EXPECT_EQ(prompt(std::nullopt), u"全家");
}
