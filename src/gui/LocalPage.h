#pragma once

#include <string_view>

class QTextBrowser;

namespace onymix::detail {

/// Shows a page of the working directory, by its absolute path, in an embedded browser.
void showLocalPage(QTextBrowser& browser, std::string_view fileName);

} // namespace onymix::detail
