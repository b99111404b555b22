#pragma once

#include "framework/view/text_binding.h"

#include <QtCore/QString>
#include <vector>

class QWidget;

namespace tarvo {

class AppStatusChip;
class RebuiltRegion;
class LayoutItem;

// The parts the accounting pages' tabs share.

// A tab's scrolling body around its content, 12 px around it.
QWidget* accountingTabBody(const QString& key, QWidget* content);

// The cards one under another, `spacing` apart, held at the top.
void showAccountingCards(RebuiltRegion* list, std::vector<LayoutItem> cards, int spacing);

// One card of an accounting tab's list: a section card without inner padding holding a one-line
// title, a subtitle of a few lines, the actions under them and the trailing control at the end. The
// texts are read again on a language change.
QWidget* accountingPanelTile(const QString& key, TextSource title, TextSource subtitle,
                             QWidget* trailing = nullptr, QWidget* actions = nullptr);

// A dense status chip in the tone given.
AppStatusChip* accountingStatusChip(const QString& key, const QString& label, quint32 tone);

}  // namespace tarvo
