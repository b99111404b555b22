/*
 * Builds the alternatives a scan-filtered list can show and switches between them: nothing listed,
 * nothing matched, or the list under a card with the scanned code. The constructor makes them all
 * up front inside one stacked widget, and show() picks one by index and updates the scan card. The
 * failure view is kept outside the stack and is handed out by failurePage() together with a
 * function that fills in its message.
 */
#include "features/fulfillment/presentation/screens/admin/warehouse_scan_parts.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/text/themed_text.h"
#include "features/fulfillment/presentation/widgets/fulfillment_view_parts.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

constexpr int warehouseScanIconSize = 24;
constexpr int centredTextLines = 4;

// The values are page indices in the stacked widget, so their order must agree with the order in
// which the constructor inserts the pages.
enum WarehousePage { warehouseNone, warehouseNoMatch, warehouseListed };

ThemedText* centredText(const QString& key) {
    auto* text = new ThemedText(key, [] { return AppType::body(); }, centredTextLines);
    text->setHorizontalAlignment(Qt::AlignHCenter);
    return text;
}

// Equal stretches before and after the items hold them in the vertical middle of the view,
// whatever its height.
QWidget* centred(const QString& key, std::vector<LayoutItem> items) {
    auto* view = withKey(new QWidget, key);
    std::vector<LayoutItem> column{Stretch{}};
    for (LayoutItem& item : items) column.push_back(std::move(item));
    column.emplace_back(Stretch{});
    Column{std::move(column)}.spacing(AppSpace::s12).padding(AppSpace::s16).attachTo(view);
    return view;
}

// Returns the card and also hands its code label back through the reference parameter, because
// show() has to write each new code into it. The other texts are bound once and need no later
// access.
QWidget* scanCard(const QString& key, ThemedText*& code, std::function<void()> clear) {
    auto* title = fulfillmentLine(key + u"-title"_s, &fulfillmentBoldStyle, 1);
    bindText(title, u"نتيجة المسح"_s, u"Scan result"_s);
    code = fulfillmentLine(key + u"-code"_s, &fulfillmentSecondaryStyle, 2);
    auto* close = withKey(new AppIconButton(materialIcon(u"close"_s, [] { return AppColors::textSubOn(); }), QString(),
                                            std::move(clear)),
                          key + u"-clear"_s);
    bindToolTip(close, u"مسح الفلتر"_s, u"Clear the filter"_s);
    const auto blue = [] { return AppPalette::blue600; };
    auto* card = withKey(new CardFrame, key);
    Row{Align{Qt::AlignVCenter, new TintedIconView(materialIcon(u"qr_code_scanner"_s, blue), warehouseScanIconSize, blue)},
        Flex{1, Column{title, code}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, close}}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s12)
        .attachTo(card);
    return card;
}

}  // namespace

// clearScan serves two buttons: it is copied into the show-all button first and moved into the
// scan card afterwards. Swapping those two steps would leave show-all with a moved-from callback.
// The list widget is placed into the page body here, between the scan card and a stretch that
// takes up the spare height below.
WarehouseScanPages::WarehouseScanPages(const QString& key, QWidget* list, WarehouseScanTexts texts,
                                       std::function<void()> clearScan)
    : pages_(withKey(new QStackedWidget, key + u"-pages"_s)), failurePrefix_(std::move(texts.failurePrefix)) {
    ThemedText* none = bindText(centredText(key + u"-none-text"_s), std::move(texts.none));
    ThemedText* noMatch = bindText(centredText(key + u"-no-match-text"_s), std::move(texts.noMatch));
    auto* showAll = withKey(new AppButton(QString(), clearScan, AppButtonVariant::secondary), key + u"-show-all"_s);
    bindText(showAll, std::move(texts.showAll));
    showAll->setIcon(materialIcon(u"filter_alt_off"_s, [] { return AppColors::textOn(); }));
    scanCard_ = scanCard(key + u"-scan-card"_s, scannedCode_, std::move(clearScan));
    auto* body = withKey(new AppPageBody(Column{scanCard_, list, Stretch{}}.spacing(AppSpace::s16).build()), key + u"-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    pages_->insertWidget(warehouseNone, centred(key + u"-none"_s, {none}));
    pages_->insertWidget(warehouseNoMatch, centred(key + u"-no-match"_s, {noMatch, Align{Qt::AlignHCenter, showAll}}));
    pages_->insertWidget(warehouseListed, body);
    failureText_ = centredText(key + u"-failure-text"_s);
    // Not inserted into pages_, so show() can never select it; it reaches the screen only through
    // failurePage().
    failure_ = centred(key + u"-failure"_s, {failureText_});
}

// The setter captures the label's pointer and not this, so it depends on the label being alive but
// not on this object.
AsyncErrorPage WarehouseScanPages::failurePage() const {
    ThemedText* text = failureText_;
    return {failure_, [text](const QString& message) { text->setText(message); }};
}

TextSource WarehouseScanPages::failurePrefix() const { return failurePrefix_; }

// An empty list wins over a scan: with nothing listed, the first page appears even if a code is
// set. With records listed, a scan that leaves some shows the list and one that leaves none shows
// the no-match page. For example, 8 records of which 0 match give (true, false) and so the
// no-match page.
void WarehouseScanPages::show(bool anyListed, bool anyShown, const std::optional<QString>& scanCode) {
    scannedCode_->setText(scanCode.value_or(QString()));
    scanCard_->setVisible(scanCode.has_value());
    if (!anyListed)
        pages_->setCurrentIndex(warehouseNone);
    else
        pages_->setCurrentIndex(anyShown ? warehouseListed : warehouseNoMatch);
}

}  // namespace tarvo
