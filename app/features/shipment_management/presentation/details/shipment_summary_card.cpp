/*
 * Lays out the facts of one shipment, nearly all from the card's own copy and one from the branch
 * state provider. Every refresh() builds the full set of rows again and swaps it into facts_,
 * whether the branch state changed or the texts need another language. The shipment itself is not
 * watched and shipment_ is set only in the constructor, so showing changed shipment data takes a
 * new card.
 */
#include "features/shipment_management/presentation/details/shipment_summary_card.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_space.h"
#include "features/shipment/data/models/shipment_branch_state.h"
#include "features/shipment/presentation/providers/shipment_detail_providers.h"
#include "features/shipment_management/presentation/details/details_blocks.h"
#include "features/shipment_management/presentation/shared/shipment_details_format.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int summaryFactWidth = 200;

QString summaryHubText(qint64 hub) { return trText(u"فرع #"_s, u"Hub #"_s) + QString::number(hub); }

QWidget* summaryFact(const QString& key, const QString& label, const QString& value) {
    return detailsKeyValue(key, summaryFactWidth, label, value);
}

// Takes the branch state as an AsyncValue, not as a loaded value, so the shipment's own facts can
// be shown before that state arrives.
QWidget* summaryFacts(const Shipment& shipment, const AsyncValue<std::optional<ShipmentBranchState>>& branch) {
    std::vector<LayoutItem> facts;
    facts.emplace_back(summaryFact(u"summary-created"_s, trText(u"تاريخ الإنشاء"_s, u"Created At"_s),
                                   formatDetailsDateTime(shipment.createdAt)));
    facts.emplace_back(summaryFact(u"summary-service"_s, trText(u"نوع الخدمة"_s, u"Service Type"_s),
                                   serviceTypeLabel(shipment.serviceType)));
    facts.emplace_back(
        summaryFact(u"summary-city"_s, trText(u"المدينة / الوجهة"_s, u"City / Destination"_s), cityAndArea(shipment)));
    facts.emplace_back(
        summaryFact(u"summary-merchant"_s, trText(u"التاجر"_s, u"Merchant"_s), shipment.merchantDisplayName()));
    facts.emplace_back(
        summaryFact(u"summary-consignee"_s, trText(u"اسم المستلم"_s, u"Consignee Name"_s), shipment.customerName));
    facts.emplace_back(summaryFact(u"summary-courier"_s, trText(u"المندوب المعين"_s, u"Assigned Courier"_s),
                                   shipment.courierDisplayName()));
    // The custody hub comes from the shipment, not from the branch state, so this row is there
    // whatever the provider reports. Hub 12 reads "Hub #12", and no hub gets a text of its own.
    facts.emplace_back(summaryFact(u"summary-hub"_s, trText(u"الفرع الحالي (العهدة)"_s, u"Current Custody Hub"_s),
                                   shipment.currentHubId ? summaryHubText(*shipment.currentHubId)
                                                         : trText(u"بدون عهدة فرعية بعد"_s, u"No hub custody yet"_s)));
    // An error counts as unknown even if a value is still held, so a destination is not shown from
    // a state that failed to load.
    const bool known = branch.hasValue() && !branch.hasError();
    // The order of the tests matters: value() is touched only once the state is known, and the
    // optional is dereferenced only after it proved to be filled. A state without a destination
    // hub means there is no transfer to show.
    if (known && branch.value() && branch.value()->inTransitToHubId) {
        const ShipmentBranchState& state = *branch.value();
        QString destination = summaryHubText(*state.inTransitToHubId);
        // Hub 7 with manifest 15 reads "Hub #7 · 15"; without a manifest number it stays "Hub #7".
        if (state.inTransitManifestNumber) destination += u" · "_s + *state.inTransitManifestNumber;
        facts.emplace_back(summaryFact(u"summary-in-transit"_s,
                                       trText(u"في الطريق إلى (وجهة نشطة)"_s, u"In Transit To (Active Destination)"_s),
                                       destination));
    }
    auto* box = new QWidget;
    Wrap{std::move(facts)}.spacing(AppSpace::s16, AppSpace::s12).attachTo(box);
    return box;
}

}  // namespace

ShipmentSummaryCard::ShipmentSummaryCard(Shipment shipment, QWidget* parent)
    : ConsumerView(parent), shipment_(std::move(shipment)), facts_(new QWidget) {
    setObjectName(u"details-summary-card"_s);
    // facts_ is the lasting container inside the section card; refresh() replaces its content and
    // leaves the title and frame alone.
    Column{}.attachTo(facts_);
    Column{detailsSectionCard(u"details-summary"_s, trText(u"ملخص الشحنة"_s, u"Shipment Summary"_s), facts_)}.attachTo(
        this);
    // Watched only after facts_ is in place, since the callback goes straight to refresh(). The
    // callback ignores its argument because refresh() reads the provider itself.
    watch(shipmentBranchStateProvider(shipment_.id),
          [this](const AsyncValue<std::optional<ShipmentBranchState>>&) { refresh(); });
}

void ShipmentSummaryCard::retranslateUi() { refresh(); }

void ShipmentSummaryCard::refresh() {
    replaceDetailsBlock(facts_, summaryFacts(shipment_, read(shipmentBranchStateProvider(shipment_.id))));
}

}  // namespace tarvo
