#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

class ThemedText;

// What the inbound receiving and the picking and packing pages share around their scan filter.

// The card over a filtered list: "نتيجة المسح", the code as scanned, and a button that clears it.
QWidget* warehouseScanCard(const QString& key, ThemedText*& code, std::function<void()> clear);
// A scan that matches nothing: the sentence and an outlined button that shows everything again.
QWidget* warehouseNoMatch(const QString& key, const QString& sentence, const QString& showAll, std::function<void()> clear);
// A sentence in the middle of the page (nothing to list, or a failure in its own words).
QWidget* warehouseCentredText(const QString& key, ThemedText*& text);

}  // namespace tarvo
