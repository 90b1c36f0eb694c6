#include "gui/PromptDialog.h"

#include "DialogDriver.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <vector>

using namespace onymix::detail;
using onymix::gui::PromptDialog;
using onymix::gui::UserInfo;

namespace onymix::gui {

void PrintTo(const UserInfo& info, std::ostream* out) {
    *out << "{" << QString(QChar(info.xing)).toStdString() << " " << info.year << "-" << info.month << "-"
         << info.day << " " << info.hour << ":" << info.minute << (info.male ? " male}" : " female}");
}

} // namespace onymix::gui

namespace {

QStringList itemsOf(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

} // namespace

TEST(PromptUserInfo, ShowsItsTextsAndPresets) {
    onNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("用户信息"));
        EXPECT_TRUE(dialog.isModal());
        EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("prompt")).text(),
                  QStringLiteral("请提供用户姓，性别，出生年月日时分："));
        EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("note")).text(),
                  QStringLiteral("注意：若当时实行夏令制，请把夏令时转成正常时间。"));
        const auto& gender = child<QComboBox>(dialog, QStringLiteral("gender"));
        EXPECT_FALSE(gender.isEditable());
        EXPECT_EQ(itemsOf(gender), (QStringList{QStringLiteral("男"), QStringLiteral("女")}));
        EXPECT_EQ(gender.currentText(), QStringLiteral("男"));
        EXPECT_EQ(child<QDateEdit>(dialog, QStringLiteral("birthDate")).date(), QDate::currentDate());
        EXPECT_EQ(child<QDateEdit>(dialog, QStringLiteral("birthDate")).calendarWidget()->locale().language(),
                  QLocale::Chinese);
        const auto& ok = child<QPushButton>(dialog, QStringLiteral("ok"));
        EXPECT_EQ(ok.text(), QStringLiteral("确定"));
        EXPECT_TRUE(ok.isDefault());
        EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cancel")), nullptr);
        dialog.close();
    });
    PromptDialog::promptUserInfo(nullptr);
}

TEST(PromptUserInfo, ReturnsWhatWasEntered) {
    struct Case {
        const char* name;
        QString typed;
        int genderIndex;
        QDate date;
        QTime time;
        Ending ending;
        QString fieldAfterTyping;
        std::optional<UserInfo> expected;
    };
    const std::vector<Case> cases = {
        {"boy at the end of the year", QStringLiteral("张"), 0, QDate(2010, 12, 31), QTime(23, 59),
         Ending::Ok, QStringLiteral("张"), UserInfo{u'张', 2010, 12, 31, 23, 59, true}},
        {"girl, Enter in the surname field", QStringLiteral("李"), 1, QDate(1940, 1, 1), QTime(0, 0),
         Ending::EnterInEditor, QStringLiteral("李"), UserInfo{u'李', 1940, 1, 1, 0, 0, false}},
        {"the field takes one character", QStringLiteral("欧阳"), 0, QDate(2001, 6, 15), QTime(8, 5),
         Ending::Ok, QStringLiteral("欧"), UserInfo{u'欧', 2001, 6, 15, 8, 5, true}},
        {"an ideographic space is no blank", QStringLiteral("\u3000"), 0, QDate(2001, 6, 15), QTime(8, 5),
         Ending::Ok, QStringLiteral("\u3000"), UserInfo{u'\u3000', 2001, 6, 15, 8, 5, true}},
        {"one blank", QStringLiteral(" "), 0, QDate(2001, 6, 15), QTime(8, 5), Ending::Ok,
         QStringLiteral(" "), std::nullopt},
        {"nothing typed", QString(), 1, QDate(2001, 6, 15), QTime(8, 5), Ending::Ok, QString(), std::nullopt},
        {"close box", QStringLiteral("张"), 0, QDate(2001, 6, 15), QTime(8, 5), Ending::CloseBox,
         QStringLiteral("张"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onNextDialog([&c](QDialog& dialog) {
            auto& surname = child<QLineEdit>(dialog, QStringLiteral("surname"));
            retype(surname, c.typed);
            EXPECT_EQ(surname.text(), c.fieldAfterTyping);
            child<QComboBox>(dialog, QStringLiteral("gender")).setCurrentIndex(c.genderIndex);
            child<QDateEdit>(dialog, QStringLiteral("birthDate")).setDate(c.date);
            child<QTimeEdit>(dialog, QStringLiteral("birthTime")).setTime(c.time);
            end(dialog, c.ending, surname);
        });
        EXPECT_EQ(PromptDialog::promptUserInfo(nullptr), c.expected);
    }
}

TEST(PromptQuickCheck, ShowsItsTextsWithTheCaretAfterTheText) {
    onNextDialog([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("可用字速查"));
        EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("prompt")).text(),
                  QStringLiteral("请编辑您需要速查的字（可以是多个），可用的速查字会被排到选字区最前面："));
        const auto& field = child<QLineEdit>(dialog, QStringLiteral("text"));
        EXPECT_EQ(field.text(), QStringLiteral("明德"));
        EXPECT_EQ(field.cursorPosition(), 2);
        EXPECT_EQ(child<QPushButton>(dialog, QStringLiteral("cancel")).text(), QStringLiteral("取消"));
        EXPECT_TRUE(child<QPushButton>(dialog, QStringLiteral("ok")).isDefault());
        dialog.close();
    });
    PromptDialog::promptQuickCheck(nullptr, QStringLiteral("明德"));
}

TEST(PromptResultPrefix, OffersThePresetsInOrder) {
    struct Case {
        std::optional<QString> initialText;
        QString shown;
    };
    const Case cases[] = {
        {std::nullopt, QStringLiteral("全家")},
        {QString(), QString()},
        {QStringLiteral("妈妈"), QStringLiteral("妈妈")},
        {QStringLiteral("小宝"), QStringLiteral("小宝")},
    };
    for (const Case& c : cases) {
        onNextDialog([&c](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("存盘命名"));
            EXPECT_EQ(
                child<QLabel>(dialog, QStringLiteral("prompt")).text(),
                QStringLiteral("存盘命名可以区分多人的筛选结果，请选择系统预设的命名或者输入自定义的命名"));
            const auto& labels = child<QComboBox>(dialog, QStringLiteral("label"));
            EXPECT_TRUE(labels.isEditable());
            EXPECT_EQ(itemsOf(labels),
                      (QStringList{QStringLiteral("全家"), QStringLiteral("爸爸"), QStringLiteral("妈妈"),
                                   QStringLiteral("爷爷"), QStringLiteral("奶奶"), QStringLiteral("外公"),
                                   QStringLiteral("外婆")}));
            EXPECT_EQ(labels.currentText(), c.shown);
            dialog.close();
        });
        PromptDialog::promptResultPrefix(nullptr, c.initialText);
    }
}

TEST(PromptResultPrefix, ChoosingAPresetReturnsIt) {
    onNextDialog([](QDialog& dialog) {
        child<QComboBox>(dialog, QStringLiteral("label")).setCurrentIndex(4);
        end(dialog, Ending::Ok, dialog);
    });
    EXPECT_EQ(PromptDialog::promptResultPrefix(nullptr, QStringLiteral("爸爸")), QStringLiteral("奶奶"));
}

namespace {

/// The quick-check and the save-label dialog edit one text and share their buttons and result rule.
struct TextPrompt {
    const char* name;
    std::optional<QString> (*prompt)(const QString& initialText);
    QLineEdit& (*editor)(QDialog& dialog);
};

const TextPrompt textPrompts[] = {
    {"QuickCheck",
     [](const QString& initialText) { return PromptDialog::promptQuickCheck(nullptr, initialText); },
     [](QDialog& dialog) -> QLineEdit& { return child<QLineEdit>(dialog, QStringLiteral("text")); }},
    {"ResultPrefix",
     [](const QString& initialText) { return PromptDialog::promptResultPrefix(nullptr, initialText); },
     [](QDialog& dialog) -> QLineEdit& {
         return *child<QComboBox>(dialog, QStringLiteral("label")).lineEdit();
     }},
};

void PrintTo(const TextPrompt& textPrompt, std::ostream* out) {
    *out << textPrompt.name;
}

class TextPromptTest : public ::testing::TestWithParam<TextPrompt> {};

} // namespace

TEST_P(TextPromptTest, ReturnsTheTextOnlyWhenConfirmed) {
    struct Case {
        const char* name;
        std::optional<QString> typed; // none: left as offered
        Ending ending;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"unchanged", std::nullopt, Ending::Ok, QStringLiteral("明德")},
        {"emptied", QString(), Ending::Ok, QString()},
        {"typed text is kept as typed", QStringLiteral(" 小明 "), Ending::Ok, QStringLiteral(" 小明 ")},
        {"Enter after the first character of a preset", QStringLiteral("外"), Ending::EnterInEditor,
         QStringLiteral("外")},
        {"Enter confirms", QStringLiteral("安"), Ending::EnterInEditor, QStringLiteral("安")},
        {"cancel after editing", QStringLiteral("安"), Ending::Cancel, std::nullopt},
        {"close box after editing", QStringLiteral("安"), Ending::CloseBox, std::nullopt},
    };
    const TextPrompt& textPrompt = GetParam();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onNextDialog([&c, &textPrompt](QDialog& dialog) {
            QLineEdit& editor = textPrompt.editor(dialog);
            if (c.typed)
                retype(editor, *c.typed);
            end(dialog, c.ending, editor);
        });
        EXPECT_EQ(textPrompt.prompt(QStringLiteral("明德")), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TextPromptTest, ::testing::ValuesIn(textPrompts),
                         [](const ::testing::TestParamInfo<TextPrompt>& info) { return info.param.name; });
