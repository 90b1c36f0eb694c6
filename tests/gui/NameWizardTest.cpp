#include "DialogDriver.h"
#include "GzipWriter.h"
#include "PageFixture.h"
#include "WizardRun.h"

#include "gui/ElidingComboBox.h"
#include "gui/MessageBox.h"
#include "gui/NameWizard.h"
#include "gui/PageBase.h"
#include "gui/WindowCentring.h"
#include "gui/WuXingPage.h"
#include "io/IOException.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace {

using onymix::detail::child;
using onymix::detail::MessageBox;
using onymix::detail::onNextDialog;
using onymix::gui::NameWizard;
using onymix::test::CandidateSet;
using onymix::test::onDialogsAsTheyOpen;
using onymix::test::runWizard;
using onymix::test::writeInstallation;
namespace fs = std::filesystem;

constexpr int water = 2;
constexpr int wood = 1;

/// 丁川 and 卜川 carry water in both places, as the birth chart asks; 禾川 has a wood first character.
CandidateSet smallSet() {
    CandidateSet set;
    set.groups = {{2, water, u"丁卜", 3, water, u"川"}, {5, wood, u"禾", 3, water, u"川"}};
    return set;
}

QStringList itemsOf(const QComboBox& combo) {
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

template <typename W> W& shellChild(const NameWizard& wizard, const QString& name) {
    W* widget = wizard.shell->findChild<W*>(name);
    if (!widget)
        throw std::runtime_error("no widget " + name.toStdString());
    return *widget;
}

/// Picks entry `index` of the version list as the user does.
void pickVersion(NameWizard& wizard, int index) {
    wizard.comboResults->setCurrentIndex(index);
    emit wizard.comboResults->activated(index);
}

/// Saves under the offered label, answering the success box.
void saveOffered(NameWizard& wizard) {
    onNextDialog([](QDialog& dialog) { child<QPushButton>(dialog, QStringLiteral("ok")).click(); });
    MessageBox::setNextAnswer(QMessageBox::Ok);
    shellChild<QPushButton>(wizard, QStringLiteral("save")).click();
}

class NameWizardWindow : public ::testing::Test {
protected:
    void SetUp() override { MessageBox::takeAnswered(); }
};

TEST_F(NameWizardWindow, FullEditionReachesTheWizardOnSetDb) {
    writeInstallation(smallSet());
    NameWizard wizard;
    runWizard(wizard, [](NameWizard& w) {
        EXPECT_EQ(w.shell->windowTitle(), QStringLiteral("Lanvemo3.5"));
        EXPECT_EQ(w.bar, nullptr) << "the splash is gone";
        EXPECT_EQ(shellChild<QLabel>(w, QStringLiteral("infoLine")).text(),
                  QStringLiteral("王公子( 2010-3-5 8:7 真太阳时:2010-3-5 8:7)"));
        EXPECT_EQ(w.labelCandidates->text(), QStringLiteral("候选名:2"));
        EXPECT_EQ(itemsOf(*w.comboResults), QStringList{QStringLiteral("出厂版本")});
        EXPECT_EQ(w.comboResults->currentText(), QStringLiteral("出厂版本"));
        EXPECT_FALSE(w.undoButton->isEnabled());
        EXPECT_EQ(w.shell->size(), QSize(900, 675));

        const QStringList tabs{QStringLiteral("起始页"), QStringLiteral("选五行"), QStringLiteral("选首字"),
                               QStringLiteral("选末字"), QStringLiteral("逐个选")};
        ASSERT_EQ(w.tabFolder->count(), tabs.size());
        for (int i = 0; i < tabs.size(); ++i) {
            EXPECT_EQ(w.tabFolder->tabText(i), tabs[i]);
            EXPECT_EQ(w.tabFolder->widget(i), w.pages[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(w.tabFolder->currentIndex(), 0);
    });
}

TEST_F(NameWizardWindow, PagesCarryTheirNavigationButtons) {
    writeInstallation(smallSet());
    NameWizard wizard;
    runWizard(wizard, [](NameWizard& w) {
        const auto textOf = [](const QPushButton* button) {
            return button ? button->text() : QStringLiteral("-");
        };
        const QString expected[][2] = {{QStringLiteral("-"), QStringLiteral("开始筛选")},
                                       {QStringLiteral("上一步"), QStringLiteral("下一步")},
                                       {QStringLiteral("上一步"), QStringLiteral("下一步")},
                                       {QStringLiteral("上一步"), QStringLiteral("下一步")},
                                       {QStringLiteral("上一步"), QStringLiteral("-")}};
        // Left edges at 50 %, 33 % and 66 % of the page less 20 pixels, inside margins of 6.
        const auto leftAt = [](const QWidget* page, int percent) {
            return 6 + percent * (page->width() - 12) / 100 - 20;
        };
        for (std::size_t i = 0; i < w.pages.size(); ++i) {
            SCOPED_TRACE(i);
            const onymix::gui::PageBase* page = w.pages[i];
            EXPECT_EQ(textOf(page->button_Prev), expected[i][0]);
            EXPECT_EQ(textOf(page->button_Next), expected[i][1]);
        }
        w.tabFolder->setCurrentIndex(1);
        const onymix::gui::PageBase* middle = w.pages[1];
        EXPECT_EQ(middle->button_Prev->x(), leftAt(middle, 33));
        EXPECT_EQ(middle->button_Next->x(), leftAt(middle, 66));
        EXPECT_EQ(middle->button_Next->geometry().bottom(), middle->height() - 6 - 1);
        w.tabFolder->setCurrentIndex(0);
        EXPECT_EQ(w.pages[0]->button_Next->x(), leftAt(w.pages[0], 50));

        w.pages[0]->button_Next->click();
        EXPECT_EQ(w.tabFolder->currentIndex(), 1);
        w.pages[1]->button_Prev->click();
        EXPECT_EQ(w.tabFolder->currentIndex(), 0);
    });
}

TEST_F(NameWizardWindow, InfoLineShowsThePlaceShortened) {
    struct Case {
        std::u16string address;
        bool male;
        QString expected;
    };
    const Case cases[] = {
        {u" \t ", true, QStringLiteral("王公子( 2010-3-5 8:7 真太阳时:2010-3-5 8:7)")},
        {u" 浙江省杭州市西湖区文三路一二三号 ", false,
         QStringLiteral("王千金(浙江省杭州市西湖区文三路一二三号 2010-3-5 8:7 真太阳时:2010-3-5 8:7)")},
        {u"浙江省杭州市西湖区文三路一二三号四五六七", true,
         QStringLiteral("王公子(浙江省杭州市西湖区文三路一二... 2010-3-5 8:7 真太阳时:2010-3-5 8:7)")},
        {u"\u3000杭州", true, QStringLiteral("王公子(\u3000杭州 2010-3-5 8:7 真太阳时:2010-3-5 8:7)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        CandidateSet set = smallSet();
        set.address = c.address;
        set.male = c.male;
        writeInstallation(set);
        NameWizard wizard;
        runWizard(wizard, [&c](NameWizard& w) {
            EXPECT_EQ(shellChild<QLabel>(w, QStringLiteral("infoLine")).text(), c.expected);
        });
    }
}

TEST_F(NameWizardWindow, FontsScaleTheSystemFontTruncated) {
    struct Case {
        int system, large, medium;
    };
    const QFont systemFont = QApplication::font();
    for (const Case& c : {Case{9, 13, 11}, Case{10, 15, 12}, Case{12, 18, 15}}) {
        SCOPED_TRACE(c.system);
        QFont font = systemFont;
        font.setPointSize(c.system);
        QApplication::setFont(font);
        writeInstallation(smallSet());
        NameWizard wizard;
        runWizard(wizard, [&c](NameWizard& w) {
            EXPECT_EQ(w.largeFont.pointSize(), c.large);
            EXPECT_EQ(w.mediumFont.pointSize(), c.medium);
            EXPECT_EQ(w.largeFont.family(), QApplication::font().family());
        });
    }
    QApplication::setFont(systemFont);
}

TEST_F(NameWizardWindow, SplashShowsWhileTheModelIsBuilt) {
    writeInstallation(smallSet());
    NameWizard wizard;
    bool seen = false;
    QTimer::singleShot(0, [&wizard, &seen] {
        seen = true;
        EXPECT_EQ(wizard.shell->windowTitle(), QStringLiteral("Lanvemo"));
        EXPECT_FALSE(wizard.model);
        ASSERT_NE(wizard.bar, nullptr);
        EXPECT_EQ(wizard.bar->value(), 50);
        EXPECT_EQ(shellChild<QLabel>(wizard, QStringLiteral("splashText")).text(),
                  QStringLiteral("数据读取中..."));
        EXPECT_EQ(wizard.shell->size(), QSize(900, 675));
        EXPECT_EQ(wizard.shell->pos(), onymix::detail::centredPosition(
                                           wizard.shell->screen()->geometry().size(), QSize(900, 675)));
        EXPECT_FALSE(wizard.shell->windowIcon().isNull());
    });
    runWizard(wizard, [](NameWizard&) {});
    EXPECT_TRUE(seen);
}

TEST_F(NameWizardWindow, AMissingPictureEndsTheStartUp) {
    for (const char* picture : {"images/logo_s.gif", "images/splash.jpg"}) {
        SCOPED_TRACE(picture);
        writeInstallation(smallSet());
        fs::remove(picture);
        NameWizard wizard;
        EXPECT_THROW(wizard.open(), onymix::gui::IOException);
        fs::remove_all("images");
    }
}

TEST_F(NameWizardWindow, TheEntryOperationReportsWhatEndedTheRunAndExitsWithZero) {
    writeInstallation(smallSet());
    fs::remove("images/splash.jpg");
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Qt and fontconfig keep allocations until the process ends.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ONYMIX_FULL_EDITION), {});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError())
                    .contains(QStringLiteral("IOException: cannot read the picture images/splash.jpg")));
}

TEST_F(NameWizardWindow, UndoRestoresTheElementBoxes) {
    writeInstallation(smallSet());
    NameWizard wizard;
    runWizard(wizard, [](NameWizard& w) {
        QCheckBox* firstWood = w.wuXingPage->wuxing[wood];
        EXPECT_FALSE(firstWood->isChecked());
        firstWood->click();
        EXPECT_TRUE(w.model->selectionWuxing.get(wood));
        EXPECT_EQ(w.labelCandidates->text(), QStringLiteral("候选名:3"));
        EXPECT_TRUE(w.undoButton->isEnabled());

        w.undoButton->click();
        EXPECT_FALSE(w.model->selectionWuxing.get(wood));
        EXPECT_FALSE(firstWood->isChecked());
        EXPECT_TRUE(w.wuXingPage->wuxing[water]->isChecked());
        EXPECT_EQ(w.labelCandidates->text(), QStringLiteral("候选名:2"));
        EXPECT_FALSE(w.undoButton->isEnabled());
    });
}

TEST_F(NameWizardWindow, SavingShowsTheLabelAndHeadsTheVersionList) {
    writeInstallation(smallSet());
    NameWizard wizard;
    runWizard(wizard, [](NameWizard& w) {
        w.wuXingPage->wuxing[wood]->click();
        saveOffered(w);
        const std::vector<MessageBox::Question> boxes = MessageBox::takeAnswered();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
        EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^全家\\d{8}_\\d{6}存盘成功！$"))
                        .match(boxes[0].text)
                        .hasMatch())
            << boxes[0].text.toStdString();
        const QString saved = QString::fromStdU16String(w.model->resultHistory.back());
        EXPECT_EQ(itemsOf(*w.comboResults), (QStringList{saved, QStringLiteral("出厂版本")}));
        EXPECT_EQ(w.comboResults->currentText(), saved);
        EXPECT_FALSE(w.model->needSave);
    });
}

TEST_F(NameWizardWindow, LoadingAVersionAsksFirst) {
    writeInstallation(smallSet());
    NameWizard wizard;
    runWizard(wizard, [](NameWizard& w) {
        w.wuXingPage->wuxing[wood]->click();
        saveOffered(w);
        MessageBox::takeAnswered();
        const QString saved = w.comboResults->itemText(0);

        // Declined: the list shows the saved version again and the model keeps its state.
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        pickVersion(w, 1);
        std::vector<MessageBox::Question> boxes = MessageBox::takeAnswered();
        ASSERT_EQ(boxes.size(), 1U);
        EXPECT_EQ(boxes[0].text, QStringLiteral("确定要装载版本\"出厂版本\"覆盖当前结果？"));
        EXPECT_EQ(boxes[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(w.comboResults->currentText(), saved);
        EXPECT_EQ(w.model->candidats, 3);

        MessageBox::setNextAnswer(QMessageBox::Ok);
        pickVersion(w, 1);
        EXPECT_EQ(w.model->candidats, 2);
        EXPECT_EQ(w.labelCandidates->text(), QStringLiteral("候选名:2"));
        EXPECT_FALSE(w.wuXingPage->wuxing[wood]->isChecked());
        EXPECT_EQ(w.comboResults->currentText(), QStringLiteral("出厂版本"));
        EXPECT_EQ(w.comboResultsLast, QStringLiteral("出厂版本"));
        EXPECT_EQ(itemsOf(*w.comboResults), (QStringList{saved, QStringLiteral("出厂版本")}));
        EXPECT_FALSE(w.undoButton->isEnabled());

        // The version already shown still asks, and OK loads it again.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        pickVersion(w, 0);
        EXPECT_EQ(w.model->candidats, 3);
        EXPECT_TRUE(w.wuXingPage->wuxing[wood]->isChecked());
        EXPECT_EQ(MessageBox::takeAnswered().size(), 2U);
    });
}

TEST_F(NameWizardWindow, ClosingAsksToSaveUnsavedChangesOnly) {
    struct Case {
        const char* name;
        bool change;
        std::optional<QMessageBox::StandardButton> answer;
        bool confirmLabel;
        bool saved;
    };
    const Case cases[] = {
        {"nothing changed: no question", false, std::nullopt, false, false},
        {"changed, No", true, QMessageBox::No, false, false},
        {"changed, Yes, label cancelled", true, QMessageBox::Yes, false, false},
        {"changed, Yes, label confirmed", true, QMessageBox::Yes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeInstallation(smallSet());
        NameWizard wizard;
        runWizard(wizard, [&c](NameWizard& w) {
            if (c.change)
                w.wuXingPage->wuxing[wood]->click();
            if (c.answer)
                MessageBox::setNextAnswer(*c.answer);
            if (c.answer == QMessageBox::Yes)
                onNextDialog([&c](QDialog& dialog) {
                    child<QPushButton>(dialog,
                                       c.confirmLabel ? QStringLiteral("ok") : QStringLiteral("cancel"))
                        .click();
                });
            w.shell->close();
            EXPECT_FALSE(w.shell->isVisible()) << "the close is never refused";
        });
        const std::vector<MessageBox::Question> boxes = MessageBox::takeAnswered();
        ASSERT_EQ(boxes.size(), c.answer ? 1U : 0U);
        if (c.answer) {
            EXPECT_EQ(boxes[0].text, QStringLiteral("您的筛选结果没有存盘，需要存盘吗？"));
            EXPECT_EQ(boxes[0].buttons, QMessageBox::Yes | QMessageBox::No);
        }
        EXPECT_EQ(fs::exists("results"), c.saved);
        EXPECT_EQ(fs::is_empty("saved"), !c.saved);
        fs::remove_all("saved");
        fs::remove("results");
    }
}

TEST_F(NameWizardWindow, ADamagedCandidateListEndsWithTheDataErrorBox) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CandidateSet set = smallSet();
    std::vector<std::uint8_t> bytes = set.bytes();
    bytes.resize(bytes.size() / 2);
    writeInstallation(set);
    onymix::test::writeFile("set.db", bytes);
    EXPECT_EXIT(
        {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            // What the box showed, once the process ends.
            std::atexit([] {
                for (const MessageBox::Question& box : MessageBox::takeAnswered())
                    std::fprintf(stderr, "box %d: %s\n", static_cast<int>(box.icon), qPrintable(box.text));
            });
            MessageBox::setNextAnswer(QMessageBox::Ok);
            NameWizard wizard;
            wizard.open();
        },
        ::testing::ExitedWithCode(255), "数据文件损坏，请重新安装。\nbox 1: 数据文件损坏，请重新安装。\n");
}

} // namespace
