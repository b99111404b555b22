#include "features/dashboard/presentation/merchant/merchant_return_detail_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/presentation/merchant/merchant_portal_texts.h"
#include "features/dashboard/presentation/merchant/merchant_return_texts.h"
#include "features/dashboard/presentation/merchant/portal_navigation.h"
#include "features/dashboard/presentation/merchant/return_sheet_confirm_dialog.h"
#include "features/dashboard/presentation/merchant/return_stage_chip.h"
#include "features/dashboard/presentation/merchant/titled_error_page.h"
#include "features/dashboard/presentation/providers/merchant_portal_providers.h"
#include "features/dashboard/presentation/providers/merchant_returns_controller.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QEvent>

namespace tarvo {

namespace {

constexpr int labelColumnWidth = 150;

// "Back to Returns", its arrow pointing back in the reading direction.
class BackToReturnsButton : public AppButton {
public:
    BackToReturnsButton()
        : AppButton(QString(), [] { rootContainer().read(routerProvider)->go(merchantReturnsRoute()); },
                    AppButtonVariant::tertiary) {
        setObjectName(u"return-detail-back"_s);
        bindText(this, u"العودة للمرتجعات"_s, u"Back to Returns"_s);
        pointBack();
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LayoutDirectionChange) pointBack();
        AppButton::changeEvent(event);
    }

private:
    void pointBack() { setIcon(glyphIcon(AppGlyph::arrowBack, layoutDirection() == Qt::RightToLeft)); }
};

// A label in its column and the value beside it; an emphasised value is extra bold and blue.
QWidget* detailValue(const QString& key, TextSource label, TextSource value, bool emphasis = false) {
    auto* labelText = bindText(new ThemedText(key + u"-label"_s, [] { return AppType::label(); }, 2), std::move(label));
    labelText->setFixedWidth(labelColumnWidth);
    auto* valueText = bindText(new ThemedText(key,
                                              [emphasis] {
                                                  TextStyle style = AppType::body();
                                                  if (emphasis) {
                                                      style.fontWeight = 800;
                                                      style.color = AppPalette::blue600;
                                                  }
                                                  return style;
                                              },
                                              3),
                               std::move(value));
    return Row{Align{Qt::AlignTop, labelText}, Flex{1, valueText}}.spacing(AppSpace::s12).build();
}

bool english() { return AppLocaleRegistry::isEn(); }

}  // namespace

MerchantReturnDetailScreen::MerchantReturnDetailScreen(QString returnId, QWidget* parent)
    : ConsumerView(parent), returnId_(std::move(returnId)), content_(new RebuiltRegion) {
    setObjectName(u"merchant-return-detail-screen"_s);
    const auto detail = merchantReturnDetailProvider(returnId_);
    // A visit never starts from a return read for an earlier one.
    container().invalidate(detail);
    Column{new AsyncValueView(
               detail, Column{Flex{1, content_}}.build(),
               {.show = [this](const MerchantReturnRow& row) { showRow(row); },
                .isEmpty = [](const MerchantReturnRow& row) { return !row.found; },
                .empty = {.title = bilingual(u"المرتجع مش متاح"_s, u"Return Unavailable"_s),
                          .message = bilingual(u"المرتجع مش موجود أو مش من صلاحياتك تشوفه."_s,
                                               u"The requested return record was not found or access is restricted."_s),
                          .icon = materialIcon(u"search_off"_s, [] { return AppColors::textSubOn(); })},
                .loading = bilingual(u"جاري تحميل بيانات المرتجع"_s, u"Loading return details..."_s),
                .errorPage = titledErrorPage(bilingual(u"مش قادرين نفتح المرتجع"_s, u"Unable to load return"_s),
                                             [this, detail] { container().invalidate(detail); })},
               nullptr, container())}
        .attachTo(this);
}

void MerchantReturnDetailScreen::showRow(const MerchantReturnRow& row) {
    shown_ = row;
    if (!row.found) return content_->clear();
    const MerchantReturnRow& r = shown_;
    auto* tracking = new ThemedText(u"return-detail-tracking"_s, [] { return AppType::pageTitle(); });
    tracking->setText(r.trackingNumber);
    auto* consignee = new ThemedText(u"return-detail-consignee"_s, [] { return AppType::secondary(); }, 2);
    consignee->setText(consigneeLine(r.customerName, r.city));

    std::vector<LayoutItem> facts{
        Row{Flex{1, tracking}, Align{Qt::AlignTop, returnStageChip(r.stage)}}.spacing(AppSpace::s8), consignee,
        new ThemeDivider,
        detailValue(u"return-detail-inspection"_s, bilingual(u"حالة الفحص"_s, u"Inspection Status"_s),
                    [v = r.inspectionStatus] { return inspectionStatusLabel(v, english()); }),
        detailValue(u"return-detail-condition"_s, bilingual(u"حالة المنتج"_s, u"Item Condition"_s),
                    [v = r.itemCondition] { return itemConditionLabel(v, english()); })};
    if (r.isPartialReturn) {
        facts.emplace_back(detailValue(u"return-detail-return-type"_s, bilingual(u"نوع الإرجاع"_s, u"Return Type"_s),
                                       bilingual(u"مرتجع جزئي"_s, u"Partial Return"_s)));
        facts.emplace_back(detailValue(
            u"return-detail-delivered-items"_s,
            bilingual(u"القطع اللي اتسلمت للعميل"_s, u"Items Delivered to Consignee"_s),
            [part = r.deliveredItemCount, whole = r.originalItemCount] { return piecesOfText(part, whole); }));
        facts.emplace_back(detailValue(
            u"return-detail-received-items"_s,
            bilingual(u"القطع المرتجعة اللي وصلت"_s, u"Returned Items Received"_s),
            [part = r.receivedQuantity, whole = r.expectedQuantity] { return piecesOfText(part, whole); }));
    }
    facts.emplace_back(detailValue(u"return-detail-reason"_s, bilingual(u"سبب الإرجاع"_s, u"Return Reason"_s),
                                   [v = r.returnReason] { return v.isEmpty() ? u"-"_s : v; }));
    facts.emplace_back(detailValue(u"return-detail-fee"_s,
                                   bilingual(u"رسوم الإرجاع المعتمدة"_s, u"Verified Return Fee"_s),
                                   [v = r.returnShippingFee] { return portalMoney(v); }, true));
    facts.emplace_back(detailValue(u"return-detail-deduction"_s,
                                   bilingual(u"حالة خصم الرسوم"_s, u"Fee Deduction State"_s),
                                   [v = r.deductionStatus] { return deductionStatusLabel(v, english()); }));
    facts.emplace_back(detailValue(u"return-detail-received-at"_s, bilingual(u"تاريخ الاستلام"_s, u"Hub Intake Date"_s),
                                   [v = r.receivedAt] { return portalDateTime(v); }));
    facts.emplace_back(detailValue(u"return-detail-merchant-received-at"_s,
                                   bilingual(u"وصوله للتاجر"_s, u"Returned to Merchant At"_s),
                                   [v = r.merchantReceivedAt] { return portalDateTime(v); }));
    if (r.sheetConfirmedAt)
        facts.emplace_back(detailValue(u"return-detail-sheet-confirmed-at"_s,
                                       bilingual(u"تأكيد استلام الشيت"_s, u"Manifest Confirmed At"_s),
                                       [v = r.sheetConfirmedAt] { return portalDateTime(v); }));
    auto* card = withKey(new AppSectionCard(Column{std::move(facts)}.spacing(AppSpace::s10).build()),
                         u"return-detail-card"_s);

    auto* shipment = withKey(new AppButton(QString(), {}, AppButtonVariant::secondary), u"return-detail-shipment"_s);
    bindText(shipment, u"عرض الشحنة المرتبطة"_s, u"View Linked Shipment"_s);
    shipment->setIcon(materialIcon(u"local_shipping"_s, {}));
    if (!r.shipmentId.isEmpty())
        shipment->setOnPressed([id = r.shipmentId] { pushPortalRoute(shipmentDetailsRoute(id)); });

    std::vector<LayoutItem> items{Align{Qt::AlignLeading, new BackToReturnsButton}, card, Space{AppSpace::s12}};
    confirm_ = nullptr;
    if (r.sheetStatus == u"handed_to_merchant") {
        items.emplace_back(confirmBlock(r));
        items.emplace_back(Space{AppSpace::s12});
    }
    items.emplace_back(Align{Qt::AlignLeading, shipment});
    items.emplace_back(Stretch{});
    auto* body = withKey(new AppPageBody(Column{std::move(items)}.build()), u"return-detail-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    content_->setContent(body);
    applyConfirming();
}

QWidget* MerchantReturnDetailScreen::confirmBlock(const MerchantReturnRow& row) {
    confirm_ = withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"return-detail-confirm"_s);
    confirm_->setIcon(materialIcon(u"checklist"_s, {}));
    bindText(confirm_.data(), [this] { return confirmLabel(); });
    if (row.sheetReviewComplete) return Row{confirm_.data(), Stretch{}}.build();
    auto* notice = bindText(new ThemedText(u"return-detail-review-notice"_s, [] { return AppType::caption(); }, 2),
                            u"لازم الشيت كله يحمل الأول قبل تأكيد الاستلام."_s,
                            u"Full manifest must finish loading before confirming receipt."_s);
    return Column{Align{Qt::AlignLeading, confirm_.data()}, notice}.spacing(AppSpace::s6).build();
}

QString MerchantReturnDetailScreen::confirmLabel() const {
    return confirming_ ? trText(u"جاري تأكيد الاستلام"_s, u"Confirming receipt..."_s)
                       : trText(u"مراجعة استلام شيت المرتجعات"_s, u"Review & Confirm Return Manifest"_s);
}

void MerchantReturnDetailScreen::applyConfirming() {
    if (!confirm_) return;
    confirm_->setText(confirmLabel());
    const bool canConfirm = !confirming_ && shown_.sheetReviewComplete && !shown_.sheetTrackingNumbers.isEmpty();
    if (!canConfirm) return confirm_->setOnPressed({});
    confirm_->setOnPressed([this, row = shown_] { launch(confirmReceipt(row), "Confirming a return sheet's receipt"); });
}

QCoro::Task<> MerchantReturnDetailScreen::confirmReceipt(MerchantReturnRow row) {
    const QPointer<MerchantReturnDetailScreen> self(this);
    const bool yes = co_await confirmReturnSheetDialog(this, row);
    if (!self || !yes || confirming_) co_return;
    MerchantReturnsController& controller = read(merchantReturnsControllerProvider.notifier());
    co_await runChange(this,
                       {.setBusy =
                            [this](bool busy) {
                                confirming_ = busy;
                                applyConfirming();
                            },
                        .success = bilingual(u"تم تأكيد استلام شيت المرتجعات"_s, u"Return manifest receipt confirmed"_s)},
                       [&] { return controller.confirmReturnSheetReceipt(returnId_, row); });
}

}  // namespace tarvo
