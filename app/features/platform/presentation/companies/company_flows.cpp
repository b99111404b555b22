/*
 * Runs the two saves behind the company form as coroutines: one creates a company with its
 * administrator, the other loads a company, opens the form and sends the changes. Both take their
 * repositories from the host's container and send inside runChange, awaiting one backend call at a
 * time, so an exception skips the calls after it. A logo upload has to finish before the identity
 * is sent, because the identity carries the address the upload returns. The company list provider
 * is invalidated only when runChange reports success.
 */
#include "features/platform/presentation/companies/company_flows.h"

#include "core/localization/bound_text.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/localization/app_localization_context.h"
#include "features/platform/data/models/platform_company_region_cache.h"
#include "features/platform/data/repositories/platform_control_repository.h"
#include "features/platform/data/repositories/shipping_company_repository.h"
#include "features/platform/data/repositories/tenant_company_creation.h"
#include "features/platform/presentation/platform_texts.h"
#include "features/platform/presentation/providers/company_region_persistence.h"
#include "features/platform/presentation/providers/platform_companies_provider.h"
#include "features/platform/presentation/providers/platform_control_repository_provider.h"
#include "features/platform/presentation/providers/shipping_companies_provider.h"
#include "features/platform/presentation/providers/shipping_company_repository_provider.h"
#include "framework/state/provider_container.h"

#include <QtCore/QPointer>

namespace tarvo {

namespace {

// Empty text becomes no value; text made of spaces still counts as present, since nothing is
// trimmed here.
std::optional<QString> presentText(const QString& text) { return text.isEmpty() ? std::nullopt : std::optional(text); }

// A picked logo with a missing or empty file name is uploaded under a fixed one.
QString logoFileNameOf(const CompanyDialogResult& result) {
    return result.logoFileName && !result.logoFileName->isEmpty() ? *result.logoFileName : u"logo.png"_s;
}

// The form has a single phone, which fills both the contact and the support phone; when it is
// empty both stay unset. The logo address is a separate argument because after an upload it is no
// longer result.logoUrl.
CompanyIdentityChange identityOf(const CompanyDialogResult& result, std::optional<QString> logoUrl) {
    const std::optional<QString> phone = presentText(result.phone);
    return {.name = result.name,
            .primaryColor = result.primaryColor,
            .countryCode = result.countryCode,
            .currencyCode = result.currencyCode,
            .logoUrl = std::move(logoUrl),
            .contactPhone = phone,
            .supportPhone = phone};
}

// Keeps an opener the caller supplied and otherwise adds one that shows the form over host.view.
// The lambda holds a bare pointer, so it must be called while the view exists; editCompany checks
// that just before calling it.
CompanyFlowHost withDefaultDialog(CompanyFlowHost host) {
    if (!host.openDialog) {
        QWidget* view = host.view;
        host.openDialog = [view](CompanyDialogInputs inputs) { return showCompanyDialog(view, std::move(inputs)); };
    }
    return host;
}

}  // namespace

// Host and result are taken by value so that they live in the coroutine frame across the awaits.
// The inner lambda refers to them by reference, which holds because this coroutine stays suspended
// on runChange meanwhile. The container must be non-null and outlive the flow.
QCoro::Task<> createCompanyWithAdmin(CompanyFlowHost host, CompanyDialogResult result) {
    ProviderContainer& providers = *host.container;
    const auto control = providers.read(platformControlRepositoryProvider);
    const auto companies = providers.read(shippingCompanyRepositoryProvider);
    const QString name = result.name;
    const ChangeOutcome<> change = co_await runChange(
        host.view,
        {.setBusy = host.setBusy,
         .success = [name] { return companyCreatedText(name); },
         .failurePrefix = bilingual(u"الشركة ما اتعملتش: "_s, u"Failed to create company: "_s)},
        [&]() -> QCoro::Task<> {
            // Has to come first: the later calls address the company by the id and code returned
            // here.
            const CreatedTenantCompany created = co_await createTenantCompany({.name = result.name,
                                                                               .code = result.code,
                                                                               .countryCode = result.countryCode,
                                                                               .currencyCode = result.currencyCode,
                                                                               .adminName = result.adminName,
                                                                               .adminEmail = result.adminEmail,
                                                                               .adminPassword = result.adminPassword});
            // Only the creation call needs the password, so this copy is emptied before the
            // remaining requests are awaited.
            result.adminPassword.clear();
            co_await control->setCompanyDomains(created.id, result.slug, result.customDomain);
            std::optional<QString> logoUrl = presentText(result.logoUrl);
            // Picked bytes win over a typed address: the upload's address replaces it before the
            // identity is built.
            if (result.logoBytes)
                logoUrl = co_await companies->uploadCompanyLogo(*result.logoBytes, created.code, created.id,
                                                                logoFileNameOf(result));
            co_await control->updateCompanyIdentity(created.id, identityOf(result, logoUrl));
            // Reached only when the calls above did not throw, so a failed creation leaves no
            // region behind.
            persistCompanyRegion(providers, created.code, created.id, result.countryCode, result.currencyCode);
        });
    if (change.succeeded()) providers.invalidate(platformCompaniesProvider);
}

// Fills the inputs in two layers: first from the company and the fallbacks, then from the texts
// found in the detail, which overwrite them. Custom domain, colour and phone have no first layer
// and stay unset unless the detail holds them.
std::optional<CompanyDialogInputs> companyEditInputs(const PlatformCompanySummary& company, const Json& detail,
                                                     std::optional<QString> fallbackCountry,
                                                     std::optional<QString> fallbackCurrency) {
    const Json* nested = detail.is_object() ? objectField(detail, "company") : nullptr;
    const Json& source = nested ? *nested : detail;
    // Tested before the first layer is built, so an empty detail cannot open a form made of
    // fallbacks alone.
    if (!source.is_object() || source.empty()) return std::nullopt;
    CompanyDialogInputs inputs{.company = company,
                               .slugOverride = company.slug,
                               .logoUrlOverride = company.logoUrl,
                               .countryCodeOverride = std::move(fallbackCountry),
                               .currencyCodeOverride = std::move(fallbackCurrency)};
    // One step per key in reading order; a value of another kind ends the reading there.
    bool readable = true;
    // Returns true only when it wrote a value; an absent key leaves the field alone and lets the
    // reading go on. With a numeric slug, for example, custom_domain is already taken, the slug
    // stays company.slug, and the colour, phone, logo and region keys are not read.
    const auto take = [&](const char* key, std::optional<QString>& into) {
        if (!readable) return false;
        const Json* value = presentField(source, key);
        if (!value) return false;
        if (!value->is_string()) {
            readable = false;
            return false;
        }
        into = value->get<QString>();
        return true;
    };
    take("custom_domain", inputs.customDomain);
    take("slug", inputs.slugOverride);
    take("primary_color", inputs.primaryColorOverride);
    // The contact phone stands in when the support phone is absent. If support_phone holds
    // something other than text, the reading has stopped and contact_phone is not tried either.
    if (!take("support_phone", inputs.phoneOverride)) take("contact_phone", inputs.phoneOverride);
    take("logo_url", inputs.logoUrlOverride);
    take("country_code", inputs.countryCodeOverride);
    take("currency_code", inputs.currencyCodeOverride);
    return inputs;
}

QCoro::Task<> editCompany(CompanyFlowHost host, PlatformCompanySummary company) {
    host = withDefaultDialog(std::move(host));
    // The view can be destroyed while the detail loads or the form is open; this pointer then
    // turns null, whereas host.view would dangle.
    const QPointer<QWidget> self(host.view);
    ProviderContainer& providers = *host.container;
    const auto control = providers.read(platformControlRepositoryProvider);
    const auto companies = providers.read(shippingCompanyRepositoryProvider);
    std::optional<QString> country;
    std::optional<QString> currency;
    if (const std::optional<CachedCompanyRegion> cached = platformCachedRegionOf(company.companyId, company.code)) {
        country = cached->countryCode;
        currency = cached->currencyCode;
    }
    // Only a list already loaded is consulted: the edit never waits for it.
    if (const auto* listed = providers.peek(shippingCompaniesProvider); listed && listed->hasValue() && !listed->hasError()) {
        for (const ShippingCompany& known : listed->value()) {
            // A matching id or a matching code is enough, and the first match ends the search. It
            // fills only what the region kept on this device left unset.
            if (known.id != company.companyId && known.code != company.code) continue;
            if (!country) country = known.countryCode;
            if (!currency) currency = known.currencyCode;
            break;
        }
    }
    const Json detail = co_await control->getCompanyDetail(company.companyId);
    if (!self) co_return;
    const std::optional<CompanyDialogInputs> inputs = companyEditInputs(company, detail, country, currency);
    if (!inputs) {
        AppSnackbars::error(host.view, trText(u"مقدرناش نحمل بيانات الشركة. جرب تاني."_s,
                                              u"Could not load the current company details. Please try again."_s));
        co_return;
    }
    const std::optional<CompanyDialogResult> chosen = co_await host.openDialog(*inputs);
    // Nothing has been sent yet, so ending here leaves the company as it was.
    if (!self || !chosen) co_return;
    const CompanyDialogResult result = *chosen;
    const ChangeOutcome<> change = co_await runChange(
        host.view,
        {.setBusy = host.setBusy,
         .success = bilingual(u"بيانات الشركة اتعدلت"_s, u"Company details updated successfully"_s),
         .failurePrefix = bilingual(u"الشركة ما اتعدلتش: "_s, u"Failed to update company: "_s)},
        [&]() -> QCoro::Task<> {
            std::optional<QString> logoUrl = presentText(result.logoUrl);
            // The upload goes under the company's existing code; the code in the form's result is
            // not used by this flow.
            if (result.logoBytes)
                logoUrl = co_await companies->uploadCompanyLogo(*result.logoBytes, company.code, company.companyId,
                                                                logoFileNameOf(result));
            co_await control->setCompanyDomains(company.companyId, result.slug, result.customDomain);
            co_await control->updateCompanyIdentity(company.companyId, identityOf(result, logoUrl));
            persistCompanyRegion(providers, company.code, company.companyId, result.countryCode, result.currencyCode);
        });
    if (change.succeeded()) providers.invalidate(platformCompaniesProvider);
}

}  // namespace tarvo
