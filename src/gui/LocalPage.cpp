#include "gui/LocalPage.h"

#include <QDir>
#include <QTextBrowser>
#include <QUrl>

namespace onymix::detail {

void showLocalPage(QTextBrowser& browser, std::string_view fileName) {
    const QString name = QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size()));
    browser.setSource(QUrl::fromLocalFile(QDir::current().absoluteFilePath(name)));
}

} // namespace onymix::detail
