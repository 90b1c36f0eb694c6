#include "gui/WuXingPage.h"

#include "gui/FormLayout.h"
#include "gui/LocalPage.h"
#include "gui/NameWizard.h"
#include "gui/TextConversion.h"
#include "utils/WuXing.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

#include <cmath>
#include <memory>

namespace onymix::gui {

namespace {

using detail::FormAttachment;
using utils::WuXing;

/// A read-only text exactly as high as its content at the width it is given.
class FittedText : public QTextEdit {
public:
    explicit FittedText(QWidget* parent) : QTextEdit(parent) {
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QSizePolicy policy = sizePolicy();
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        const std::unique_ptr<QTextDocument> laidOut(document()->clone());
        laidOut->setTextWidth(width - 2 * frameWidth());
        return static_cast<int>(std::ceil(laidOut->size().height())) + 2 * frameWidth();
    }
};

/// Lines of the hint; the first three carry a bullet.
const QString hintLines[] = {
    QStringLiteral("请参考八字测试，确认名字中首字和末字可用的五行。"),
    QStringLiteral("在名字中选用八字测试中得分低的五行，以起到平衡的作用(适用于大部分人)。"),
    QStringLiteral("如有特殊需要，可请教八字方面的专家，确定首字和末字应选用的五行。"),
    QStringLiteral(
        "提示：可能的话请选择多个五行，这样您可筛选的名字更多，满意的程度更高，重名的可能性更低。"),
};
constexpr int kBulletedLines = 3;
constexpr int kBulletWidth = 20;
constexpr int kMargin = 16;

/// Fills the hint: the lines, bullets on the first three, and the spacing between lines.
void writeHint(QTextEdit& text, int lineSpacing) {
    QTextDocument& document = *text.document();
    document.setDocumentMargin(kMargin);
    document.setIndentWidth(kBulletWidth);
    QTextCursor cursor(&document);
    QTextBlockFormat block;
    block.setLineHeight(lineSpacing, QTextBlockFormat::LineDistanceHeight);
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    bullets.setIndent(1);
    QTextList* list = nullptr;
    for (int line = 0; line < static_cast<int>(std::size(hintLines)); ++line) {
        if (line == 0)
            cursor.setBlockFormat(block);
        else
            cursor.insertBlock(block);
        if (line < kBulletedLines) {
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(bullets);
        }
        cursor.insertText(hintLines[line]);
    }
}

} // namespace

WuXingPage::WuXingPage(QWidget* parent, NameWizard& wizard, int pageIndex)
    : PageBase(parent, wizard, pageIndex), styledText(new FittedText(this)),
      group(new QGroupBox(QStringLiteral("五行选用:"), this)), browser(new QTextBrowser(this)) {
    styledText->setObjectName(QStringLiteral("hint"));
    styledText->setFont(wizard.mediumFont);
    QPalette palette = styledText->palette();
    palette.setColor(QPalette::Base, wizard.bgColor);
    palette.setColor(QPalette::Text, wizard.importantColor);
    styledText->setPalette(palette);
    writeHint(*styledText, QFontInfo(wizard.mediumFont).pointSize() * 4 / 10);
    form().addWidget(styledText, {.left = FormAttachment::at(0, 0),
                                  .right = FormAttachment::at(100, 0),
                                  .top = FormAttachment::at(0, 0)});

    auto* grid = new QGridLayout(group);
    for (int column = 0; column < 6; ++column)
        grid->setColumnStretch(column, 1);
    addElementRow(0, QStringLiteral("首字:"), true);
    addElementRow(1, QStringLiteral("末字:"), false);
    form().addWidget(group, {.left = FormAttachment::at(0, 0),
                             .right = FormAttachment::at(100, 0),
                             .top = FormAttachment::to(styledText, 6)});

    form().addWidget(browser, {.left = FormAttachment::at(0, 0),
                               .right = FormAttachment::at(100, 0),
                               .top = FormAttachment::to(group, 6),
                               .bottom = FormAttachment::to(button_Prev, -10)});
    detail::showLocalPage(*browser, NameWizardModel::BAZI_FILE);
}

void WuXingPage::addElementRow(int row, const QString& caption, bool first) {
    auto* grid = static_cast<QGridLayout*>(group->layout());
    grid->addWidget(new QLabel(caption, group), row, 0);
    for (const WuXing element : WuXing::values()) {
        auto* box = new QCheckBox(detail::toQString(WuXing::toHanzi(element)), group);
        const std::size_t bit = static_cast<std::size_t>(element.ordinal() + (first ? 0 : 5));
        box->setObjectName(QStringLiteral("wuxing%1").arg(bit));
        box->setChecked(wizard.model->selectionWuxing.get(bit));
        grid->addWidget(box, row, element.ordinal() + 1);
        wuxing[bit] = box;
        connect(box, &QCheckBox::clicked, this, [this, first, element](bool on) {
            wizard.model->changeWuxingChoices(first, element, on);
            wizard.refreshUI();
        });
    }
}

void WuXingPage::initWuxingSelection() {
    for (std::size_t bit = 0; bit < wuxing.size(); ++bit)
        wuxing[bit]->setChecked(wizard.model->selectionWuxing.get(bit));
}

} // namespace onymix::gui
