/*
 * Shows administrators and platform owners which company setup steps remain. Each change runs
 * rebuild(), a chain of gates over role, hidden flag, loading and step list, where a closed gate
 * shows nothing. The first pass for a storage key only schedules loadFlag(), which reads the flag
 * and, unless hidden, subscribes to the data sources and rebuilds. The courier and merchant
 * directories are followed later, and only if the other sources do not already prove that one
 * exists. dismiss() and undoDismiss() change the flag in memory and in the store together.
 */
#include "features/dashboard/presentation/home/company_setup_checklist_card.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/business_terms.h"
#include "core/localization/seller_mode_notifier.h"
#include "core/models/awb_config.h"
#include "core/models/whatsapp_session_status.h"
#include "core/providers/preference_store_provider.h"
#include "core/router/router_provider.h"
#include "core/services/preference_store.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/collapse.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/awb_settings/presentation/providers/awb_config_providers.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/company_setup/presentation/providers/setup_checklist_refresh.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/dashboard/presentation/home/company_setup_steps.h"
#include "features/dashboard/presentation/home/setup_checklist_view.h"
#include "features/dashboard/presentation/providers/dashboard_providers.h"
#include "features/operations/presentation/providers/operations_today_provider.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <algorithm>

namespace tarvo {

namespace {

// A source's value for the known: none while it has none (loading, or failed without an earlier value).
template <typename T>
std::optional<T> valueOf(const AsyncValue<T>& state) {
    return state.hasValue() ? std::optional<T>(state.value()) : std::nullopt;
}

// Neither a value nor an error yet.
template <typename T>
bool stillLoading(const AsyncValue<T>& state) {
    return !state.hasValue() && !state.hasError();
}

}  // namespace

CompanySetupChecklistCard::CompanySetupChecklistCard(QWidget* parent) : ConsumerView(parent), content_(new RebuiltRegion) {
    setObjectName(u"setup-checklist"_s);
    Column{content_}.attachTo(this);
    // A generic lambda, because the watched providers deliver different value types.
    const auto again = [this](const auto&) { rebuild(); };
    watch(userProfileProvider, again);
    watch(sellerModeProvider, again);
    rebuild();
}

void CompanySetupChecklistCard::retranslateUi() { rebuild(); }

void CompanySetupChecklistCard::rebuild() {
    // Each way out of rebuild() goes through here, so the collapsed state keeps in step with the
    // content.
    const auto show = [this](QWidget* view) {
        collapseWhenEmpty(this, !view);
        content_->setContent(view);
    };
    const AsyncValue<std::optional<UserProfile>> profileState = read(userProfileProvider);
    const std::optional<UserProfile> profile = profileState.hasValue() ? profileState.value() : std::nullopt;
    if (!profile || (profile->role != UserRole::admin && profile->role != UserRole::platformOwner)) return show(nullptr);

    const QString key = setupChecklistStorageKey(*profile);
    // Another profile's key starts afresh with an unread flag. The subscriptions are kept, since
    // they belong to the card and not to the key.
    if (key != key_) {
        key_ = key;
        hidden_.reset();
        autoHideWritten_ = false;
        // Deferred because loadFlag() may subscribe, and a subscription's first call would
        // re-enter this rebuild. With the card as context, the timer does not fire once the card
        // is destroyed.
        QTimer::singleShot(0, this, [this, key] { loadFlag(key); });
    }
    // An unset flag means not read yet; it hides the card too, so a dismissed checklist does not
    // flash up.
    if (!hidden_ || *hidden_) return show(nullptr);

    const AsyncValue<Json> stats = read(dashboardStatsProvider);
    const AsyncValue<OperationsToday> today = read(operationsTodayProvider);
    // A source that failed does not stop here; its facts simply stay unknown.
    if (stillLoading(stats) || stillLoading(today)) return show(nullptr);

    const std::optional<OperationsToday> todayValue = valueOf(today);
    const std::optional<bool> shipment = companyHasShipment(todayValue, valueOf(stats));
    const bool courierEvidence = todayShowsCouriers(todayValue);
    const AsyncValue<QList<Zone>> zones = read(zonesProvider);
    const AsyncValue<std::optional<AwbConfig>> awb = read(awbConfigProvider);
    const AsyncValue<Json> whatsApp = read(baileysStatusProvider);
    std::vector<bool> loading{stillLoading(stats), stillLoading(zones), stillLoading(awb), stillLoading(whatsApp)};
    // Failed means having no value, so an error over an earlier value does not count. A loading
    // source is listed too, but the loading check below returns before this list is used.
    std::vector<bool> failed{!stats.hasValue(), !zones.hasValue(), !awb.hasValue(), !whatsApp.hasValue()};

    CompanySetupSignals known;
    // A source without a value leaves its fields untouched, which keeps unknown apart from a plain
    // no.
    if (const std::optional<QList<Zone>> list = valueOf(zones)) {
        known.zonesExist = !list->isEmpty();
        // One priced zone is enough: costs 0 and 35 give true, while 0 and 0, or an empty list,
        // give false.
        known.zoneHasRate = std::any_of(list->begin(), list->end(), [](const Zone& zone) { return zone.baseCost > 0; });
    }
    // Two layers: the outer optional says the source has answered, the inner one that a
    // configuration exists.
    if (const std::optional<std::optional<AwbConfig>> config = valueOf(awb); config && *config)
        known.waybillConfigured = isWaybillConfigured(**config);
    known.shipmentPresent = shipment;
    if (courierEvidence) {
        known.courierPresent = true;
    } else if (!followsCouriers_) {
        // Read only when today's picture shows no courier: from the next turn on.
        QTimer::singleShot(0, this, [this] {
            // Several rebuilds can queue this before it runs; follow() lets only the first one
            // subscribe.
            follow(followsCouriers_, [this] { watch(courierDirectoryProvider, [this](const auto&) { rebuild(); }); });
        });
        // Counts as loading, so this pass shows nothing and the subscription's first call brings
        // the next one.
        loading.push_back(true);
    } else {
        const AsyncValue<QList<CourierProfileSummary>> couriers = read(courierDirectoryProvider);
        loading.push_back(stillLoading(couriers));
        failed.push_back(!couriers.hasValue());
        if (couriers.hasValue()) known.courierPresent = !couriers.value().isEmpty();
    }
    // An unknown shipment state is not equal to true, so both unknown and false lead on to the
    // merchant directory.
    if (shipment == true) {
        known.merchantPresent = true;
    } else if (!followsMerchants_) {
        // Read only without a shipment: from the next turn on.
        QTimer::singleShot(0, this, [this] {
            follow(followsMerchants_, [this] { watch(merchantDirectoryProvider, [this](const auto&) { rebuild(); }); });
        });
        loading.push_back(true);
    } else {
        const AsyncValue<QList<Json>> merchants = read(merchantDirectoryProvider);
        loading.push_back(stillLoading(merchants));
        failed.push_back(!merchants.hasValue());
        if (merchants.hasValue()) known.merchantPresent = !merchants.value().isEmpty();
    }
    if (const std::optional<Json> status = valueOf(whatsApp)) known.whatsAppConnected = isWhatsAppSessionConnected(*status);
    // One source still loading hides the whole card, so a step does not appear open and then turn
    // to done a moment later.
    if (std::find(loading.begin(), loading.end(), true) != loading.end()) return show(nullptr);

    const bool seller = BusinessTerms::isSeller();
    const QList<CompanySetupStep> steps = buildCompanySetupSteps(known, AppLocaleRegistry::isEn(), seller);
    if (steps.isEmpty()) return show(nullptr);
    const bool allDone = std::all_of(steps.begin(), steps.end(), [](const CompanySetupStep& step) { return step.done; });
    if (allDone) {
        // With every listed step done the card disappears either way, but the flag is stored only
        // if no source failed and the list has the mode's full number of steps. Otherwise the card
        // can return once more is known.
        const bool anyFailed = std::find(failed.begin(), failed.end(), true) != failed.end();
        const bool complete = steps.size() == (seller ? completeSellerSetup : completeCourierSetup);
        // The exchange is evaluated last, so the marker is set only when the write really happens,
        // and later rebuilds do not repeat it.
        if (!anyFailed && complete && !std::exchange(autoHideWritten_, true))
            read(preferenceStoreProvider)->setBool(key, true);
        return show(nullptr);
    }
    show(checklistView(steps, seller, key));
}

void CompanySetupChecklistCard::loadFlag(const QString& key) {
    // The profile may have changed between scheduling and this turn; the newer key has its own
    // call pending.
    if (key_ != key) return;
    hidden_ = read(preferenceStoreProvider)->getBool(key).value_or(false);
    // Returning here spares a dismissed checklist the refresh and the five subscriptions.
    if (*hidden_) return rebuild();
    refreshSetupChecklist(container());
    follow(followsSources_, [this] {
        const auto again = [this](const auto&) { rebuild(); };
        watch(dashboardStatsProvider, again);
        watch(operationsTodayProvider, again);
        watch(zonesProvider, again);
        watch(awbConfigProvider, again);
        watch(baileysStatusProvider, again);
    });
    // Needed when follow() did nothing, as for a second profile: no first call rebuilds the card
    // then.
    rebuild();
}

// Subscribes once; a subscription's first call rebuilds the card, so it is never made inside a rebuild.
void CompanySetupChecklistCard::follow(bool& following, const std::function<void()>& subscribe) {
    // The marker is set before subscribing because the first call rebuilds at once and must
    // already find it true.
    if (std::exchange(following, true)) return;
    subscribe();
}

void CompanySetupChecklistCard::dismiss(const QString& key) {
    if (key_ != key) return;
    hidden_ = true;
    read(preferenceStoreProvider)->setBool(key, true);
    rebuild();
    // The snackbar can outlive the card, so its action holds a guarded pointer that turns null on
    // destruction.
    QPointer self(this);
    AppSnackbars::withAction(
        this, AppLocaleRegistry::isEn() ? u"Setup checklist hidden"_s : u"تم إخفاء قائمة تجهيز الشركة"_s,
        AppLocaleRegistry::isEn() ? u"Undo"_s : u"تراجع"_s, [self, key] {
            if (self) self->undoDismiss(key);
        });
}

void CompanySetupChecklistCard::undoDismiss(const QString& key) {
    // An undo pressed after a change of profile is ignored, leaving the new profile's flag alone.
    if (key_ != key) return;
    hidden_ = false;
    // Removing the entry equals storing false, since loadFlag() reads a missing entry as not
    // hidden.
    read(preferenceStoreProvider)->remove(key);
    rebuild();
}

QWidget* CompanySetupChecklistCard::checklistView(const QList<CompanySetupStep>& steps, bool seller, const QString& key) {
    // The key is captured with the view, so dismiss() can tell whether the view still belongs to
    // the current profile.
    return new SetupChecklistView(steps, seller, [this, key] { dismiss(key); },
                                  [this](const QString& route) { read(routerProvider)->push(route); });
}

}  // namespace tarvo
