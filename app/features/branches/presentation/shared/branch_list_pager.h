#pragma once

#include <QtCore/QtGlobal>
#include <functional>

class QWidget;

namespace tarvo {

// The pager under a branch list of 20 rows a page, or none when the total fits one page. It shows the
// tab's page; previous acts from the result's page 2, next while the result's page is below the page
// count, and each hands `goTo` the tab's new page.
QWidget* branchListPager(const QString& key, qint64 total, qint64 resultPage, int tabPage,
                         std::function<void(int)> goTo);

}  // namespace tarvo
