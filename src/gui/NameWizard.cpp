#include "gui/NameWizard.h"

#include "gui/Application.h"
#include "gui/DecisionPage.h"
#include "gui/ElidingComboBox.h"
#include "gui/FirstCharPage.h"
#include "gui/FormLayout.h"
#include "gui/LastCharPage.h"
#include "gui/MessageBox.h"
#include "gui/PrefixPromptAdapter.h"
#include "gui/ScaledFont.h"
#include "gui/StartPage.h"
#include "gui/TextConversion.h"
#include "gui/WindowCentring.h"
#include "gui/WuXingPage.h"
#include "io/IOException.h"
#include "model/TextRules.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>

#include <future>

namespace onymix::gui {

namespace {

using detail::FormAttachment;
using Edge = FormAttachment::Edge;

constexpr QSize kWindowSize(900, 675);
/// The smallest wizard in which no page places two widgets over each other or beyond its edge, with
/// the widest top bar (an address of 16 characters, a candidate count of five digits), whatever the
/// labels of the saved versions.
constexpr QSize kWizardMinimumSize(840, 445);

/// The picture decoded from `path`; a missing or unreadable one ends the start-up.
QPixmap pictureOf(const QImage& image, const QString& path) {
    if (image.isNull())
        throw IOException("cannot read the picture " + path.toStdString());
    return QPixmap::fromImage(image);
}

/// A picture of the installation.
QPixmap loadPicture(const QString& path) {
    return pictureOf(QImage(path), path);
}

/// Starts decoding a picture of the installation on a worker thread; take() waits for it. Decoding the
/// splash takes as long as loading the fonts, which the window does meanwhile.
class PictureDecoding {
public:
    explicit PictureDecoding(QString path)
        : m_path(std::move(path)),
          m_image(std::async(std::launch::async, [path = m_path] { return QImage(path); })) {}

    /// The picture, once decoded.
    QPixmap take() { return pictureOf(m_image.get(), m_path); }

private:
    QString m_path;
    std::future<QImage> m_image;
};

/// What the naming model shows before it ends the process on a damaged installation.
void showDataError(std::u16string_view message) {
    detail::MessageBox::ask(QApplication::activeWindow(), QMessageBox::Information, QMessageBox::Ok,
                            detail::toQString(message));
}

QFrame* verticalSeparator(QWidget* parent) {
    auto* separator = new QFrame(parent);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    return separator;
}

/// Shows the busy cursor for as long as it lives.
class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

NameWizard::NameWizard() = default;

NameWizard::~NameWizard() = default;

int NameWizard::main(int argc, char** argv) {
    return runEdition<NameWizard>(argc, argv);
}

int NameWizard::runEdition(int argc, char** argv,
                           const std::function<std::unique_ptr<NameWizard>()>& create) {
    Application application(argc, argv);
    try {
        create()->open();
    } catch (...) {
        Application::reportCurrentException();
    }
    return 0;
}

void NameWizard::open() {
    largeFont = detail::scaledSystemFont(1.5);
    mediumFont = detail::scaledSystemFont(1.25);
    bgColor = QApplication::palette().color(QPalette::Window);
    importantColor = QColor(0, 0, 255);
    maleColor = QColor(50, 100, 150);
    femaleColor = QColor(255, 100, 100);
    NameWizardModel::setDataErrorHandler(showDataError);

    createContents();
    shell->show();
    QTimer::singleShot(100, this, [this] { startUp(); });
    // Runs until the window closes: it is the program's only window once the start-up dialogs are gone.
    QApplication::exec();
}

void NameWizard::createContents() {
    PictureDecoding splash(QStringLiteral("images/splash.jpg"));
    shell = std::make_unique<QWidget>();
    shell->setWindowTitle(QStringLiteral("Lanvemo"));
    shell->resize(kWindowSize);
    shell->move(detail::centredPosition(shell->screen()->geometry().size(), kWindowSize));
    shell->setWindowIcon(loadPicture(QStringLiteral("images/logo_s.gif")));
    auto* form = new detail::FormLayout(shell.get());

    // Made first, so that the texts stand in front of it; placed once decoded.
    auto* picture = new QLabel(shell.get());

    bar = new QProgressBar(shell.get());
    bar->setRange(0, 100);
    bar->setValue(50);
    bar->setTextVisible(false);
    form->addWidget(bar, {.left = FormAttachment::at(0, 5),
                          .right = FormAttachment::at(100, -5),
                          .bottom = FormAttachment::at(100, -5)});

    auto* reading = new QLabel(QStringLiteral("数据读取中..."), shell.get());
    reading->setObjectName(QStringLiteral("splashText"));
    reading->setFont(largeFont);
    form->addWidget(
        reading, {.left = FormAttachment::to(bar, 0, Edge::Centre), .bottom = FormAttachment::to(bar, -5)});
    // Placing the bar and the text measures the text, which loads the fonts while the picture decodes.
    form->activate();

    // Placed as if the window's inside were 900 x 675, so that it sits in the middle whatever the frame.
    const QPixmap splashPicture = splash.take();
    picture->setPixmap(splashPicture);
    form->addWidget(picture,
                    {.left = FormAttachment::at(0, (kWindowSize.width() - splashPicture.width()) / 2),
                     .top = FormAttachment::at(0, (kWindowSize.height() - splashPicture.height()) / 2)});
}

void NameWizard::startUp() {
    constructModel();
    model->setPrefixPrompt(detail::makePrefixPrompt(shell.get()));
    bar->setValue(100);
    createTrueContents();
}

void NameWizard::constructModel() {
    model = std::make_unique<NameWizardModel>();
    shell->setWindowTitle(QStringLiteral("Lanvemo3.5"));
}

void NameWizard::createTrueContents() {
    delete shell->layout();
    qDeleteAll(shell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    bar = nullptr;
    shell->setMinimumSize(kWizardMinimumSize);
    auto* form = new detail::FormLayout(shell.get());
    QWidget* window = shell.get();

    undoButton = new QPushButton(QStringLiteral("撤消上次筛选"), window);
    undoButton->setObjectName(QStringLiteral("undo"));
    undoButton->setEnabled(false);
    form->addWidget(undoButton, {.right = FormAttachment::at(100, -10), .top = FormAttachment::at(0, 10)});
    // Separators reach 2 pixels beyond the buttons at the top and the bottom.
    const auto besideUndo = [this](QWidget* right) {
        return detail::FormData{.right = FormAttachment::to(right, -6),
                                .top = FormAttachment::to(undoButton, -2, Edge::Leading),
                                .bottom = FormAttachment::to(undoButton, 2, Edge::Trailing)};
    };
    form->addWidget(verticalSeparator(window), besideUndo(undoButton));

    auto* saveButton = new QPushButton(QStringLiteral("存盘"), window);
    saveButton->setObjectName(QStringLiteral("save"));
    form->addWidget(saveButton, {.right = FormAttachment::to(undoButton, -12),
                                 .top = FormAttachment::to(undoButton, 0, Edge::Leading)});
    form->addWidget(verticalSeparator(window), besideUndo(saveButton));

    auto* info = new QLabel(infoLine(), window);
    info->setObjectName(QStringLiteral("infoLine"));
    form->addWidget(
        info, {.left = FormAttachment::at(0, 10), .top = FormAttachment::to(undoButton, 0, Edge::Centre)});
    labelCandidates = new QLabel(window);
    labelCandidates->setObjectName(QStringLiteral("candidates"));
    form->addWidget(labelCandidates,
                    {.left = FormAttachment::to(info, 4), .top = FormAttachment::to(info, 0, Edge::Leading)});

    // The caption and the box stand at the right of the room between the candidate count and 存盘. A
    // saved label is as long as the parent typed it, so the box takes the width of its longest entry
    // only while the room allows and otherwise gives way, eliding the current entry, down to its width
    // with the factory entry alone: that entry is in every list and always shows whole.
    auto* versions = new QWidget(window);
    versions->setObjectName(QStringLiteral("versionGroup"));
    auto* versionRow = new QHBoxLayout(versions);
    versionRow->setContentsMargins(0, 0, 0, 0);
    versionRow->setSpacing(2);
    versionRow->addStretch();
    versionRow->addWidget(new QLabel(QStringLiteral("版本:"), versions), 0, Qt::AlignVCenter);
    comboResults = new detail::ElidingComboBox(versions);
    comboResults->setObjectName(QStringLiteral("versions"));
    comboResults->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    comboResults->addItem(detail::toQString(NameWizardModel::FACTORY_ENTRY));
    comboResults->setMinimumWidth(comboResults->sizeHint().width());
    // Any minimum contents length stops Qt's own smallest width from following the longest entry.
    comboResults->setMinimumContentsLength(1);
    versionRow->addWidget(comboResults);
    form->addWidget(versions, {.left = FormAttachment::to(labelCandidates, 4),
                               .right = FormAttachment::to(saveButton, -12),
                               .top = FormAttachment::to(undoButton, 0, Edge::Leading)});

    tabFolder = new QTabWidget(window);
    form->addWidget(tabFolder, {.left = FormAttachment::at(0, 0),
                                .right = FormAttachment::at(100, 0),
                                .top = FormAttachment::to(info, 24),
                                .bottom = FormAttachment::at(100, 0)});

    // The pages that list candidates stay empty until shown, when rebuild() fills them (every way to a
    // page passes there): filled while hidden, their hundreds of buttons would be built, polished and
    // measured at start-up only to be rebuilt before anyone sees them.
    pages = {};
    const auto addPage = [this](PageBase* page, const QString& text, int index) {
        tabFolder->addTab(page, text);
        pages[static_cast<std::size_t>(index)] = page;
    };
    addPage(startPage = new StartPage(tabFolder, *this), QStringLiteral("起始页"), 0);
    addPage(wuXingPage = new WuXingPage(tabFolder, *this, 1), QStringLiteral("选五行"), 1);
    addPage(firstCharPage = new FirstCharPage(tabFolder, *this, 2), QStringLiteral("选首字"), 2);
    addPage(lastCharPage = new LastCharPage(tabFolder, *this, 3), QStringLiteral("选末字"), 3);
    addPage(decisionPage = new DecisionPage(tabFolder, *this, 4), QStringLiteral("逐个选"), 4);
    tabFolder->setCurrentIndex(0);

    connect(undoButton, &QPushButton::clicked, this, &NameWizard::undo);
    connect(saveButton, &QPushButton::clicked, this, &NameWizard::save);
    connect(comboResults, &QComboBox::activated, this, &NameWizard::loadPickedVersion);
    // Programmatic switches block the folder's signals, so this sees the user's picks only; the page
    // left is not asked.
    connect(tabFolder, &QTabWidget::currentChanged, this,
            [this](int index) { rebuild(tabFolder->widget(index)); });
    shell->installEventFilter(this);
    refreshUI();
}

QString NameWizard::infoLine() const {
    const NameWizardModel& m = *model;
    return QString(QChar(m.xing)) + (m.male ? QStringLiteral("公子") : QStringLiteral("千金")) + u'(' +
           compactString(m.address, 16) +
           QStringLiteral(" %1-%2-%3 %4:%5").arg(m.year).arg(m.month).arg(m.day).arg(m.hour).arg(m.minute) +
           QStringLiteral(" 真太阳时:%1-%2-%3 %4:%5")
               .arg(m.yearTST)
               .arg(m.monthTST)
               .arg(m.dayTST)
               .arg(m.hourTST)
               .arg(m.minuteTST) +
           u')';
}

QString NameWizard::compactString(const std::optional<std::u16string>& s, int n) {
    if (!s)
        return {};
    const QString trimmed = detail::toQString(detail::trim(*s));
    return trimmed.size() <= n ? trimmed : trimmed.left(n - 2) + QStringLiteral("...");
}

void NameWizard::gotoPage(int from, int to) {
    if (!pages[static_cast<std::size_t>(from)]->isLeaveOk())
        return;
    {
        const QSignalBlocker programmatic(tabFolder);
        tabFolder->setCurrentIndex(to);
    }
    refreshPage();
}

void NameWizard::refreshPage() {
    rebuild(tabFolder->currentWidget());
}

void NameWizard::rebuild(QWidget* page) {
    if (page == firstCharPage)
        firstCharPage->initChoices();
    else if (page == lastCharPage)
        lastCharPage->initChoices();
    else if (page == decisionPage)
        decisionPage->initChoices(false);
}

void NameWizard::refreshUI() {
    labelCandidates->setText(QStringLiteral("候选名:") + QString::number(model->candidats));
    undoButton->setEnabled(model->selectionHistory.size() > 1);
    comboResults->clear();
    for (auto entry = model->resultHistory.rbegin(); entry != model->resultHistory.rend(); ++entry)
        comboResults->addItem(detail::toQString(*entry));
    comboResults->setCurrentIndex(0);
    comboResultsLast = comboResults->currentText();
    wuXingPage->initWuxingSelection();
    shell->layout()->activate();
}

void NameWizard::undo() {
    model->restoreChoicesFromMemory();
    refreshUI();
    refreshPage();
}

void NameWizard::save() {
    const std::optional<std::u16string> saved = model->saveResult();
    if (!saved)
        return;
    detail::MessageBox::ask(shell.get(), QMessageBox::Information, QMessageBox::Ok,
                            detail::toQString(*saved) + QStringLiteral("存盘成功！"));
    refreshUI();
}

void NameWizard::loadPickedVersion() {
    const QString picked = comboResults->currentText();
    const QString question = QStringLiteral("确定要装载版本\"") + picked + QStringLiteral("\"覆盖当前结果？");
    if (detail::MessageBox::ask(shell.get(), QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel,
                                question) != QMessageBox::Ok) {
        comboResults->setCurrentText(comboResultsLast);
        return;
    }
    {
        const BusyCursor busy;
        model->loadResult(detail::toU16String(comboResults->currentText()));
    }
    refreshUI();
    comboResults->setCurrentText(picked);
    comboResultsLast = picked;
    refreshPage();
}

bool NameWizard::eventFilter(QObject* watched, QEvent* event) {
    // Asks, never vetoes: the window closes whatever the answer.
    if (watched == shell.get() && event->type() == QEvent::Close)
        askToSaveBeforeClosing();
    return QObject::eventFilter(watched, event);
}

void NameWizard::askToSaveBeforeClosing() {
    if (!model->needSave)
        return;
    if (detail::MessageBox::ask(shell.get(), QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No,
                                QStringLiteral("您的筛选结果没有存盘，需要存盘吗？")) == QMessageBox::Yes)
        model->saveResult();
}

} // namespace onymix::gui
