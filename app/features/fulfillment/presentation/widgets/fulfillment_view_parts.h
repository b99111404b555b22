#pragma once

#include "core/theme/text_style.h"
#include "framework/view/text_binding.h"

#include <QtCore/QString>
#include <functional>

class QWidget;

namespace tarvo {

class AppIconButton;
class AppPageHeader;
class ThemedText;

// The notice every fulfillment page carries under its title.
QString fulfillmentReadOnlyNotice();

// The header of a fulfillment page: its title, a subtitle and its one action.
AppPageHeader* fulfillmentHeader(const QString& key, TextSource title, TextSource subtitle, const QString& icon,
                                 QWidget* action);
// An icon button of a page header named by its tooltip; without `onPressed` it stays disabled.
AppIconButton* fulfillmentIconButton(const QString& key, const QString& icon, TextSource toolTip,
                                     std::function<void()> onPressed = {});
// A round badge holding an icon, in colours read when painted.
QWidget* fulfillmentIconBadge(const QString& icon, std::function<quint32()> ink, std::function<quint32()> fill,
                              int diameter = 40);
// A painted text of a card in a type style read when painted; `lines` above one wrap.
ThemedText* fulfillmentLine(const QString& key, std::function<TextStyle()> style, int lines = 2);

// Styles of the cards.
TextStyle fulfillmentBoldStyle();
TextStyle fulfillmentSecondaryStyle();

}  // namespace tarvo
