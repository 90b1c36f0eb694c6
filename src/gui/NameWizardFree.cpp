#include "gui/NameWizardFree.h"

#include "gui/MessageBox.h"
#include "gui/PromptDialog.h"
#include "io/ByteArrayInputStream.h"
#include "io/ByteArrayOutputStream.h"
#include "model/BirthTimeTable.h"
#include "model/GenerateNameSetFree.h"
#include "model/NameWizardModelFree.h"

#include <QWidget>

#include <cstdlib>

namespace onymix::gui {

namespace {

/// The start-up accepts the birth years that the birth-time table covers.
constexpr int kFirstYear = detail::BirthTimeTable::firstYear;
constexpr int kLastYear = detail::BirthTimeTable::lastYear;

/// A box of the start-up questions: OK asks again, Cancel (or closing it) ends the process at once.
void refuseOrEnd(QWidget* parent, const QString& title, const QString& message) {
    if (detail::MessageBox::ask(parent, QMessageBox::NoIcon, QMessageBox::Ok | QMessageBox::Cancel, message,
                                title) != QMessageBox::Ok)
        std::exit(-1);
}

} // namespace

NameWizardFree::NameWizardFree(QString title, std::u16string productId, std::int32_t productType,
                               std::u16string baziTemplate, std::u16string quickTemplate)
    : title(std::move(title)), baziTemplate(std::move(baziTemplate)), quickTemplate(std::move(quickTemplate)),
      productType(productType), productId(std::move(productId)) {}

void NameWizardFree::constructModel() {
    GenerateNameSetFree::initBazi();
    ByteArrayInputStream generated(generateUntilAccepted());
    model = std::make_unique<NameWizardModelFree>(&generated);
    shell->setWindowTitle(title);
}

std::vector<std::uint8_t> NameWizardFree::generateUntilAccepted() {
    for (;;) {
        const std::optional<UserInfo> ui = PromptDialog::promptUserInfo(shell.get());
        if (!ui) {
            refuseOrEnd(shell.get(), QStringLiteral("请输入姓"), QStringLiteral("请输入姓"));
            continue;
        }
        if (ui->year < kFirstYear || ui->year > kLastYear) {
            refuseOrEnd(shell.get(), QStringLiteral("出生年份不支持"),
                        QStringLiteral("出生年份必须在%1到%2之间").arg(kFirstYear).arg(kLastYear));
            continue;
        }
        // A fresh buffer per attempt: a refused one holds nothing of the attempt before.
        ByteArrayOutputStream buffer;
        if (GenerateNameSetFree::generateNameSet(productId, productType, baziTemplate, quickTemplate,
                                                 ui->xing, ui->year, ui->month, ui->day, ui->hour, ui->minute,
                                                 u"", 120.0, ui->male ? 1 : 0, buffer))
            return buffer.takeBytes();
        refuseOrEnd(shell.get(), QStringLiteral("输入无效"), QStringLiteral("请检查姓是否正确输入"));
    }
}

} // namespace onymix::gui
