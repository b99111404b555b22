#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

// What the header buttons of the inventory and HR report pages do.
struct ReportHeaderHandlers {
    std::function<void()> refresh;
    std::function<void()> pdf;
    std::function<void()> excel;
};

// The refresh icon button ("Refresh") and the outlined "PDF" and "Excel" buttons, in that order, keyed
// "<prefix>-refresh", "-pdf" and "-excel".
QList<QWidget*> reportHeaderActions(const QString& keyPrefix, ReportHeaderHandlers handlers);

}  // namespace tarvo
