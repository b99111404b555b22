/*
 * Remembers which company this installation belongs to, as JSON in the preference store and as the
 * notifier's state. build() restores it, selectCompanyByCode() looks up a code at the backend and
 * stores the brand found, and clearSelection() forgets it. The store is held by reference and must
 * outlive the controller.
 */
#include "core/providers/mobile_tenant_controller.h"

#include "core/models/company_brand_record.h"
#include "core/network/laravel/apis/laravel_auth_api.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/services/preference_store.h"
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "framework/async/with_timeout.h"

#include <QtCore/QDebug>

namespace tarvo {

MobileTenantController::MobileTenantController()
    : MobileTenantController(preferences(), defaultLookupLimit, &QDateTime::currentDateTime) {}

MobileTenantController::MobileTenantController(PreferenceStore& store, std::chrono::milliseconds lookupLimit, Clock clock,
                                               CompanyLookup lookup)
    : store_(store), lookupLimit_(lookupLimit), clock_(std::move(clock)), lookup_(std::move(lookup)) {}

MobileTenantController::CompanyLookup MobileTenantController::backendCompanyLookup() {
    // The API object may go before its call ends.
    return [](QString code) { return LaravelAuthApi(LaravelScope::backend()).lookupCompany(std::move(code)); };
}

MobileTenantController::~MobileTenantController() = default;

MobileTenantController::State MobileTenantController::build() {
    const QString key = mobileTenantPreferenceKey();
    const auto text = store_.getString(key);
    // A missing or blank entry is an ordinary start without a company, so nothing is logged or
    // removed.
    if (!text || text->trimmed().isEmpty()) return std::nullopt;
    try {
        const std::optional<Json> json = parseOutsideJson(text->toUtf8());
        // Thrown to reach the handler below, which treats text that is not JSON like a selection
        // that cannot be read: it is logged and removed, so the next start does not meet it again.
        if (!json) throw FormatError(u"the remembered company is not JSON"_s);
        if (!json->is_object()) return std::nullopt;
        return MobileTenantSelection::fromJson(*json);
    } catch (const std::exception& error) {
        qWarning() << "Forgetting the remembered company, it cannot be read:" << error.what();
        store_.remove(key);
        return std::nullopt;
    }
}

QCoro::Task<std::optional<BrandConfig>> MobileTenantController::selectCompanyByCode(QString code) {
    // Codes are looked up trimmed and in capitals: " ab12 " is sent as "AB12". A blank one gives
    // nothing and asks nobody.
    const QString normalised = code.trimmed().toUpper();
    if (normalised.isEmpty()) co_return std::nullopt;
    // Taken before the wait, because the controller may be gone when the answer comes. After it,
    // members are used only if this has not expired; the caller gets the brand either way.
    const std::weak_ptr<int> alive = lifetime_;
    auto lookup = withTimeout(lookup_(normalised), lookupLimit_);
    // Nothing is caught here: a failed or late lookup throws to the caller, and the company
    // remembered so far stays.
    const std::optional<Json> record = co_await std::move(lookup);
    std::optional<BrandConfig> brand = brandFromCompanyRecord(record);
    if (brand && !alive.expired()) rememberBrand(*brand);
    co_return brand;
}

void MobileTenantController::rememberBrand(const BrandConfig& brand) {
    // The time of the choice is stored with the brand, read from the replaceable clock.
    MobileTenantSelection selection{brand, clock_()};
    // A failed write still leaves the company in force for this run.
    if (!store_.setString(mobileTenantPreferenceKey(), QString::fromStdString(selection.toJson().dump())))
        qWarning() << "The remembered company could not be stored";
    // Comes after the write, since the selection is moved away here and toJson() still needs it
    // whole.
    setState(std::move(selection));
}

void MobileTenantController::clearSelection() {
    // Removes the stored entry as well as the state, or the next build() would bring the company
    // back.
    store_.remove(mobileTenantPreferenceKey());
    setState(std::nullopt);
}

}  // namespace tarvo
