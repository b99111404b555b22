/*
 * Builds the zones page and runs the flows that change the zones. Each button callback starts one
 * coroutine through launch; the flow first gets the user's answer from a dialog, then hands the
 * change to the ZoneController inside runChange. The list is fed separately: an AsyncValueView on
 * zonesProvider passes loaded zones to the ZonePriceList. A coroutine can still be waiting when
 * the page is destroyed, which is why the flows keep a QPointer to the page beside the plain this.
 */
#include "features/shipment_intake/presentation/zones/zone_management_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/utils/error_text_form.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/shipment/data/repositories/zone_repository.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "features/shipment_intake/presentation/providers/zone_controller.h"
#include "features/shipment_intake/presentation/zones/draggable_add_zone_control.h"
#include "features/shipment_intake/presentation/zones/zone_delete_confirm_dialog.h"
#include "features/shipment_intake/presentation/zones/zone_price_list.h"
#include "features/shipment_intake/presentation/zones/zone_rates_dialog.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// Used as the top margin of the scrolled content, so that the first card starts below the add
// button instead of under it.
constexpr int zoneListTopBand = 88;  // the band where the add button stands by default

}  // namespace

ZoneManagementScreen::ZoneManagementScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"zone-management-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"المناطق والمدن"_s, u"Regions & Cities"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"إدارة نطاقات التغطية وأسعار الشحن ورسوم الوزن لكل منطقة"_s,
             u"Manage coverage zones, shipping rates and weight fees per zone"_s);
    header->setIcon(glyphIcon(AppGlyph::mapPin));
    auto* backFill = withKey(new AppButton(
                                 QString(), [this] { launch(addMissingGovernorates(), "Adding the governorates"); },
                                 AppButtonVariant::tertiary),
                             u"zone-add-missing-governorates"_s);
    bindText(backFill, u"إضافة المحافظات الناقصة"_s, u"Add missing governorates"_s);
    backFill->setIcon(glyphIcon(AppGlyph::mapPin));
    header->setActions({backFill});

    // The callbacks get the zone by reference, but the flows take it by value. The coroutine so
    // owns its copy, which stays valid when a reload replaces the list's zones while a dialog is
    // open.
    list_ = new ZonePriceList([this](const Zone& zone) { launch(showEditZoneDialog(zone), "Editing a zone"); },
                              [this](const Zone& zone) { launch(confirmDeleteZone(zone), "Deleting a zone"); });
    // The stretch under the list takes the spare height, so a short list stays at the top of the
    // page.
    auto* scroll = new AppPageBody(Column{list_, Stretch{}}.build(), AppPageBody::fullWidth);
    scroll->setContentPadding(QMargins(AppSpace::s20, zoneListTopBand, AppSpace::s20, AppSpace::s20));
    auto* content = withKey(new QWidget, u"zone-management-content"_s);
    // The show callback writes to list_, so list_ has to be created before this view.
    Column{new AsyncValueView(zonesProvider, scroll,
                              {.show = [this](const QList<Zone>& zones) { list_->setZones(zones); },
                               .errorPrefix = [] { return trText(u"خطأ"_s, u"Error"_s) + u": "_s; },
                               .errorText = &errorTextForm},
                              nullptr, container())}
        .attachTo(content);
    // Given content as its parent but no place in a layout: it lies over the list and can be
    // moved. It is made after the column is attached, since Qt puts a later child above its
    // earlier siblings.
    addButton_ = new DraggableAddZoneControl([this] { launch(showAddZoneDialog(), "Adding a zone"); }, content);
    Column{header, Flex{1, content}}.attachTo(this);
}

// Passing no zone makes the dialog ask for a name as well as the rates.
QCoro::Task<> ZoneManagementScreen::showAddZoneDialog() {
    QPointer self(this);
    const std::optional<ZoneRates> rates = co_await askZoneRates(this, std::nullopt);
    // Ends the flow when the dialog was cancelled or the page went away behind it; read and
    // runChange below both need a living page.
    if (!rates || !self) co_return;
    ZoneController& zones = read(zoneControllerProvider.notifier());
    // The lambda may hold rates and zones by reference, because this frame stays suspended until
    // runChange completes.
    co_await runChange(this, {}, [&] {
        // The extra cost goes before the free weight here, the reverse of their order in
        // ZoneRates. All three are doubles, so a swap would compile without a word.
        return zones.addZone(rates->name, rates->baseCost, rates->extraWeightCost, rates->freeWeightKg);
    });
}

// Same course as adding, but the fields start from the zone's rates and no name comes back:
// rates->name is empty here, and the zone is found by its id.
QCoro::Task<> ZoneManagementScreen::showEditZoneDialog(Zone zone) {
    QPointer self(this);
    const std::optional<ZoneRates> rates = co_await askZoneRates(this, zone);
    if (!rates || !self) co_return;
    ZoneController& zones = read(zoneControllerProvider.notifier());
    co_await runChange(this, {}, [&] {
        return zones.updateZone(zone.id, rates->baseCost, rates->extraWeightCost, rates->freeWeightKg);
    });
}

// Passes up to three gates: no shipment may use the zone, the merchant rules are counted, and the
// user confirms. A failed usage check ends the flow, while a failed count only makes the
// confirmation stricter.
QCoro::Task<> ZoneManagementScreen::confirmDeleteZone(Zone zone) {
    QPointer self(this);
    const auto repository = read(zoneRepositoryProvider);
    bool used = false;
    // The failure is kept and reported after the page check, because the snackbar needs a page to
    // stand on.
    std::exception_ptr usageFailure;
    try {
        used = co_await repository->zoneHasShipments(zone.id);
    } catch (...) {
        usageFailure = std::current_exception();
    }
    if (!self) co_return;
    // An unknown usage counts as a refusal. used is still false at this point, so going on would
    // offer to delete a zone that shipments may refer to.
    if (usageFailure) {
        AppSnackbars::error(this,
                            trText(u"مقدرناش نتأكد المنطقة مستخدمة ولا لأ: "_s, u"Unable to verify zone usage: "_s) +
                                friendlyErrorMessage(usageFailure));
        co_return;
    }
    if (used) {
        auto* text =
            plainLabel(trText(u"المنطقة \""_s + zone.name +
                                  u"\" مستخدمة في شحنات قائمة.\nالحذف محجوب للحفاظ على سلامة سجل العمليات والحسابات."_s,
                              u"Region \""_s + zone.name +
                                  u"\" is referenced by existing shipments.\nDeletion is blocked to preserve "
                                  u"operational and accounting integrity."_s),
                       u"zone-in-use-message"_s);
        text->setWordWrap(true);
        // closeWith is given the message label, a widget inside the dialog, to say which dialog to
        // close. The result is an empty std::monostate, as there is nothing to answer.
        auto* understood =
            withKey(new AppButton(
                        QString(), [text] { AppDialog::closeWith(text, std::monostate()); }, AppButtonVariant::primary),
                    u"zone-in-use-understood"_s);
        bindText(understood, u"حسنا"_s, u"Understood"_s);
        QList<QWidget*> actions{understood};  // named: g++ 12 mishandles a brace list inside co_await
        co_await AppDialog::show(this, trText(u"المنطقة دي مينفعش تتمسح"_s, u"Cannot Delete This Region"_s), text,
                                 std::move(actions));
        co_return;
    }
    // -1 stands for an unknown count. needsTypedName tests for anything but 0, so -1 asks for the
    // typed name just as 3 linked rules would; only a certain 0 skips it.
    qint64 linkedRules = -1;
    try {
        linkedRules = co_await repository->countMerchantPricingRules(zone.id);
    } catch (...) {
        linkedRules = -1;  // the confirmation then warns that the rules could not be counted
    }
    if (!self) co_return;
    const bool confirmed = co_await confirmZoneDeletion(this, zone, linkedRules);
    if (!confirmed || !self) co_return;
    ZoneController& zones = read(zoneControllerProvider.notifier());
    // The success text captures its own copy of the name and so does not depend on this frame. The
    // change itself uses references, which hold while the frame waits for it.
    co_await runChange(this,
                       {.success =
                            [name = zone.name] {
                                return trText(u"تم حذف المنطقة \""_s + name + u"\""_s,
                                              u"Region \""_s + name + u"\" deleted"_s);
                            },
                        .failurePrefix = bilingual(u"المنطقة متمسحتش: "_s, u"Failed to delete region: "_s)},
                       [&] { return zones.deleteZone(zone.id); });
}

// Asks first, because the new zones arrive with a price of zero and the user has to price them
// afterwards. The work is done by restoreGovernorates.
QCoro::Task<> ZoneManagementScreen::addMissingGovernorates() {
    QPointer self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"إضافة المحافظات الناقصة"_s, u"Add missing governorates"_s),
        trText(u"هنضيف أي محافظة ناقصة من محافظات مصر بسعر صفر، وأسعارك الحالية مش هتتغير.\n\nبعدها حط سعر لكل محافظة "
               u"جديدة، عشان الشحنات اللي رايحالها ماتتحسبش ببلاش."_s,
               u"Any of Egypt's governorates you do not have yet is added at a price of zero. Your current prices do "
               u"not change.\n\nThen set a price for each new governorate, so shipments there are not delivered for "
               u"free."_s),
        glyphIcon(AppGlyph::mapPin), trText(u"إضافة"_s, u"Add"_s));
    if (!confirmed || !self) co_return;
    co_await restoreGovernorates();
}

// Works out how many zones were added from the list's size before and after the change: 20 before
// and 27 after give 7. When either size is unknown, the message goes without a number.
QCoro::Task<> ZoneManagementScreen::restoreGovernorates() {
    QPointer self(this);
    // Has to be read before the change starts; a later read could already include the new zones
    // and give a difference of 0.
    const AsyncValue<QList<Zone>> held = read(zonesProvider);
    // Only a list on screen counts: a failed one shows its error, whatever value it kept.
    const std::optional<qsizetype> before =
        held.hasValue() && !held.isLoading() && !held.hasError() ? std::optional(held.value().size()) : std::nullopt;
    ZoneController& zones = read(zoneControllerProvider.notifier());
    const ChangeOutcome<> change = co_await runChange(
        this, {.failurePrefix = bilingual(u"معرفناش نضيف المحافظات: "_s, u"Could not add the governorates: "_s)},
        [&] { return zones.restoreDefaultZones(); });
    // The failure prefix was handed to runChange, so a failed change ends here with no further
    // message.
    if (!change.succeeded()) co_return;
    std::optional<qsizetype> added;
    try {
        // Waits for the provider's future instead of taking the value at hand, which may still be
        // loading. Inside this block zones is the list and hides the controller of the same name.
        const QList<Zone> zones = co_await container().read(zonesProvider.future());
        // Without a starting size the new size says nothing about what was added, so added stays
        // empty even though the reload worked.
        if (before) added = zones.size() - *before;
    } catch (...) {
        added = std::nullopt;  // the list did not reload: the count of new governorates is unknown
    }
    if (!self) co_return;
    // Zero is a known result and only informs. The two other outcomes are warnings, since the
    // added zones still need a price.
    if (added && *added == 0) {
        AppSnackbars::info(this, trText(u"كل المحافظات موجودة عندك."_s, u"All governorates are already there."_s));
    } else if (added) {
        const QString n = QString::number(*added);
        AppSnackbars::warning(this, trText(u"اتضاف "_s + n + u" محافظة. حط سعر لكل واحدة."_s,
                                           n + u" governorates added. Set a price for each."_s));
    } else {
        // With no count to give, the message points to the mark that ZonePriceList puts on rows
        // without a base cost above zero.
        AppSnackbars::warning(this,
                              trText(u"اتضافت المحافظات الناقصة. حط سعر للي مكتوب جنبها «من غير سعر»."_s,
                                     u"Missing governorates were added. Set a price for those marked «no price»."_s));
    }
}

}  // namespace tarvo
