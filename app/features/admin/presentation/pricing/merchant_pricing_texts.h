#pragma once

#include <QtCore/QString>

namespace tarvo {

// The merchant pricing page's texts made from data, in the interface language.

// "Pricing: " and the merchant's name, or "Merchant" when no merchant row has the selected id.
QString pricingPanelTitle(const QString& merchantName, bool known);
// The failure snackbars: their prefix and the friendly message.
QString merchantsLoadFailed(const QString& message);
QString pricingRulesLoadFailed(const QString& message);
QString pricingRulesSaveFailed(const QString& message);
QString pricingRulesCopyFailed(const QString& message);
// After a copy: how many rules came from which merchant, and that they are kept only by a save. A source
// without a name is called "the merchant".
QString pricingRulesCopied(int count, const QString& sourceName);
// A column header: its name, then the second line ("(ج.م)", "(كجم)", "%").
QString pricingColumnHeader(int column, const QString& currency);
// What a screen reader calls a cell: the row and the column's name.
QString pricingCellName(const QString& rowName, int column);
// "Default (All Zones)" / "الافتراضي (كل المناطق)".
QString defaultPricingRowName();

}  // namespace tarvo
