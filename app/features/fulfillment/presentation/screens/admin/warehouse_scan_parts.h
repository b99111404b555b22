#pragma once

#include "core/widgets/placeholders/async_value_view.h"

#include <QtCore/QString>
#include <functional>
#include <optional>

class QStackedWidget;
class QWidget;

namespace tarvo {

class ThemedText;

// The texts of a scan-filtered warehouse list.
struct WarehouseScanTexts {
    TextSource none;     // nothing to list at all
    TextSource noMatch;  // a scan that matches nothing
    TextSource showAll;  // the button that clears the scan
    TextSource failurePrefix;
};

// What the inbound receiving and the picking and packing pages share around their list: a sentence when
// there is nothing to list, a sentence and a show-all button when a scan matches nothing, else the list
// under the scan card ("نتيجة المسح", the code as scanned and a button that clears it); and the failure
// page, its prefix and the error's own words in the middle of the page. Its parts are keyed
// `key` + "-none", "-no-match", "-scan-card", "-failure" and "-body".
class WarehouseScanPages {
public:
    WarehouseScanPages(const QString& key, QWidget* list, WarehouseScanTexts texts, std::function<void()> clearScan);

    // The pages, to show as an asynchronous area's data.
    QStackedWidget* pages() const { return pages_; }
    AsyncErrorPage failurePage() const;
    TextSource failurePrefix() const;
    // Shows the page the records call for.
    void show(bool anyListed, bool anyShown, const std::optional<QString>& scanCode);

private:
    QStackedWidget* pages_;
    QWidget* scanCard_;
    ThemedText* scannedCode_;
    QWidget* failure_;
    ThemedText* failureText_;
    TextSource failurePrefix_;
};

}  // namespace tarvo
