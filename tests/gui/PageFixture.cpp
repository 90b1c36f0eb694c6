#include "PageFixture.h"

#include "gui/ScrolledChoices.h"

#include "GzipWriter.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QDialog>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

#include <array>
#include <cstdint>
#include <filesystem>

namespace onymix::test {

namespace {

/// A one-pixel GIF: Qt reads GIF but cannot write it.
constexpr std::array<std::uint8_t, 43> kTinyGif = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
    0x00, 0xFF, 0xFF, 0xFF, 0x21, 0xF9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00,
    0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};

constexpr int kPollMilliseconds = 10;
/// How long a wizard may take to replace its splash before the run is given up.
constexpr int kBuildDeadlineMilliseconds = 20000;

} // namespace

void writePictures() {
    std::filesystem::create_directories("images");
    std::filesystem::create_directories("saved");
    writeFile("images/logo_s.gif", {kTinyGif.begin(), kTinyGif.end()});
    QImage splash(90, 60, QImage::Format_RGB32);
    splash.fill(Qt::darkCyan);
    splash.save(QStringLiteral("images/splash.jpg"));
}

void writeInstallation(const CandidateSet& set, const std::vector<DictionaryRecord>& dictionary) {
    writeFile("set.db", set.bytes());
    writeDictionary(dictionary);
    writePictures();
}

void repeatWhile(std::function<bool()> step) {
    auto* timer = new QTimer(QApplication::instance());
    timer->setInterval(kPollMilliseconds);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step = std::move(step)] {
        // Stopped while the step runs, which may open dialogs with loops of their own.
        timer->stop();
        if (step())
            timer->start();
        else
            timer->deleteLater();
    });
    timer->start();
}

void whenBuilt(gui::NameWizard& wizard, std::function<void()> act) {
    repeatWhile([&wizard, act = std::move(act), deadline = QDeadlineTimer(kBuildDeadlineMilliseconds)] {
        if (wizard.tabFolder)
            act();
        else if (deadline.hasExpired())
            QApplication::exit(1);
        else
            return true;
        return false;
    });
}

void fillChildData(QDialog& dialog, const ChildData& child) {
    dialog.findChild<QLineEdit*>(QStringLiteral("surname"))->setText(child.surname);
    dialog.findChild<QComboBox*>(QStringLiteral("gender"))->setCurrentIndex(child.male ? 0 : 1);
    dialog.findChild<QDateEdit*>(QStringLiteral("birthDate"))->setDate(child.birthDate);
    dialog.findChild<QTimeEdit*>(QStringLiteral("birthTime"))->setTime(child.birthTime);
}

void answerUserInfo(const ChildData& child, std::function<void()> beforeOk) {
    repeatWhile([child, beforeOk = std::move(beforeOk)] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return true;
        fillChildData(*dialog, child);
        if (beforeOk)
            beforeOk();
        dialog->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        return false;
    });
}

std::unique_ptr<gui::NameWizard> openWizard() {
    auto wizard = std::make_unique<gui::NameWizard>();
    // Stops the event loop of open() once the wizard has replaced the splash.
    whenBuilt(*wizard, [] { QApplication::exit(0); });
    wizard->open();
    settle();
    return wizard;
}

void showPage(gui::NameWizard& wizard, int index) {
    wizard.tabFolder->setCurrentIndex(index);
    settle();
}

void settle() {
    // A layout request raises the next one up the widget tree only once it is handled.
    for (int pass = 0; pass < 4; ++pass)
        QApplication::processEvents();
}

NameGroup namesStartingWith(char16_t first, int count) {
    std::u16string seconds;
    for (int k = 0; k < count; ++k)
        seconds.push_back(static_cast<char16_t>(0x5000 + k));
    return {.strokes1 = 5,
            .wuxing1 = kWater,
            .first = {first},
            .strokes2 = 6,
            .wuxing2 = kWater,
            .second = seconds};
}

std::vector<QCheckBox*> shownButtons(const QWidget& choices) {
    std::vector<QCheckBox*> buttons;
    const QLayout& grid = *choices.layout();
    for (int i = 0; i < grid.count(); ++i) {
        if (auto* button = qobject_cast<QCheckBox*>(grid.itemAt(i)->widget()))
            buttons.push_back(button);
    }
    return buttons;
}

std::vector<QString> textsOf(const std::vector<QCheckBox*>& buttons) {
    std::vector<QString> texts;
    for (const QCheckBox* button : buttons)
        texts.push_back(button->text());
    return texts;
}

void setAreaWidth(detail::ScrolledChoices& area, int width) {
    auto* sash = qobject_cast<QSplitter*>(area.parentWidget());
    const int total = sash->width() - sash->handleWidth();
    sash->setSizes({width, total - width});
    settle();
}

} // namespace onymix::test
