/*
 * Composes the card of one transfer manifest from a list of lines, some of which appear only in
 * certain states. Status decides between the action buttons and a closing chip, while the
 * direction and the two permission flags decide which button an open manifest gets. The card
 * performs no action itself: a press calls the matching function of ManifestCardActions with the
 * manifest. Nothing is updated after construction, so a changed manifest needs a new card.
 */
#include "features/branches/presentation/transfers/branch_manifest_card.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/transfers/branch_transfer_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// Requires receivedCount to be set, since it is read without a check; the constructor tests it
// before the call. The received chip appears even for 0, the other two only above 0. So 18
// received, 2 missing and no damaged count give two chips.
QWidget* manifestCountChips(const BranchTransferManifest& manifest) {
    QList<QWidget*> chips{toneChip(u"manifest-card-received"_s,
                                   u"مستلمة: "_s + QString::number(*manifest.receivedCount), AppPalette::emerald500)};
    // A count that is absent is treated like 0, so the value is read inside only when there is
    // one.
    if (manifest.missingCount.value_or(0) > 0)
        chips << toneChip(u"manifest-card-missing"_s, u"مفقودة: "_s + QString::number(*manifest.missingCount),
                          AppPalette::amber500);
    if (manifest.damagedCount.value_or(0) > 0)
        chips << toneChip(u"manifest-card-damaged"_s, u"تالفة: "_s + QString::number(*manifest.damagedCount),
                          AppPalette::red500);
    std::vector<LayoutItem> items(chips.begin(), chips.end());
    // Takes up the rest of the width, which keeps the chips together at the start of the row.
    items.emplace_back(Stretch{});
    return withKey(Row{std::move(items)}.spacing(AppSpace::s6).build(), u"manifest-card-counts"_s);
}

}  // namespace

BranchManifestCard::BranchManifestCard(const BranchTransferManifest& manifest, bool incoming, bool mayAct,
                                       bool mayCancel, const ManifestCardActions& actions, QWidget* parent)
    : AppSectionCard(nullptr, parent) {
    setObjectName(u"manifest-card-"_s + manifest.id);
    const ManifestStatusLook look = manifestStatusLook(manifest.status);
    QString dates = u"تاريخ الإنشاء: "_s + manifestTime(manifest.createdAt);
    // The receipt time is added only when there is one; otherwise the line ends after the creation
    // time.
    if (manifest.receivedAt) dates += u" · تم الاستلام: "_s + manifestTime(*manifest.receivedAt);

    std::vector<LayoutItem> lines;
    lines.emplace_back(Row{
        Flex{1, styledText(u"manifest-card-number"_s, manifest.manifestNumber, [] { return AppType::cardTitle(); })},
        toneChip(u"manifest-card-status"_s, look.label, look.tone)}
                           .spacing(AppSpace::s8));
    lines.emplace_back(Row{
        toneIcon(incoming ? u"arrow_downward"_s : u"arrow_upward"_s,
                 incoming ? AppPalette::emerald500 : AppPalette::blue600, 18),
        Flex{1, styledText(u"manifest-card-route"_s, manifestRoute(manifest), [] { return AppType::body(); })},
        styledText(u"manifest-card-total"_s, QString::number(manifest.totalShipments) + u" شحنة"_s, [] {
            return AppType::label();
        })}.spacing(AppSpace::s6));
    lines.emplace_back(styledText(
        u"manifest-card-dates"_s, dates, [] { return AppType::secondary(); }, 2));
    // Both tests are needed: a closed manifest may carry no received count, for instance a
    // cancelled one, and then the chips are left out.
    if (!manifest.isOpen() && manifest.receivedCount) lines.emplace_back(manifestCountChips(manifest));
    // An empty text adds no line, which also avoids the spacing that an empty label would take.
    if (const QString people = manifestPeopleLine(manifest); !people.isEmpty())
        lines.emplace_back(styledText(u"manifest-card-people"_s, people, [] { return AppType::caption(); }));
    lines.emplace_back(new ThemeDivider);

    // The leading stretch pushes the buttons, or the closing chip, to the end of the row.
    std::vector<LayoutItem> buttons{Stretch{}};
    // The callbacks copy actions and manifest, because both came in by reference and may be gone
    // when the button is pressed.
    auto* details = withKey(
        new AppButton(
            u"عرض تفاصيل الشحنات"_s, [actions, manifest] { actions.details(manifest); }, AppButtonVariant::secondary),
        u"manifest-card-details"_s);
    details->setCompact(true);
    buttons.emplace_back(details);
    // Receive and cancel exclude each other through incoming. Each looks at its own permission
    // only: mayAct does not allow a cancel, and mayCancel does not allow a receipt.
    if (manifest.isOpen() && incoming && mayAct) {
        auto* receive = withKey(
            new AppButton(
                u"استلام ومطابقة"_s, [actions, manifest] { actions.receive(manifest); }, AppButtonVariant::primary),
            u"manifest-card-receive"_s);
        receive->setCompact(true);
        buttons.emplace_back(receive);
    }
    if (manifest.isOpen() && !incoming && mayCancel) {
        auto* cancel =
            withKey(new AppButton(u"إلغاء المنافيست"_s, {}, AppButtonVariant::danger), u"manifest-card-cancel"_s);
        // Set after construction because the handler passes on the button itself, and the pointer
        // has no value yet while its own initialiser runs.
        cancel->setOnPressed([actions, manifest, cancel] { actions.cancel(manifest, cancel); });
        cancel->setCompact(true);
        buttons.emplace_back(cancel);
    }
    // Both action buttons need an open manifest, so this chip never stands beside them. A closed
    // manifest that was not received is labelled as cancelled.
    if (!manifest.isOpen())
        buttons.emplace_back(toneChip(u"manifest-card-closed"_s,
                                      manifest.isReceived() ? u"مكتمل - تم الاستلام"_s : u"ملغي - غير قابل للتعديل"_s,
                                      AppPalette::slate500));
    lines.emplace_back(Row{std::move(buttons)}.spacing(AppSpace::s8));

    // The base class was constructed without a child, as the content depends on the lines gathered
    // above.
    setChild(Column{std::move(lines)}.spacing(AppSpace::s8).build());
    setContentPadding(QMargins(AppSpace::s16, AppSpace::s14, AppSpace::s16, AppSpace::s14));
}

}  // namespace tarvo
