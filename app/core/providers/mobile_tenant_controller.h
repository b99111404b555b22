#pragma once

#include "core/models/mobile_tenant_selection.h"
#include "framework/state/notifier.h"

#include <qcoro/qcorotask.h>
#include <chrono>
#include <functional>
#include <memory>

namespace tarvo {

class PreferenceStore;

// Holds the remembered company of this installation, kept in the preference store across runs.
// A stored selection that cannot be decoded is deleted and reads as none.
class MobileTenantController : public Notifier<std::optional<MobileTenantSelection>> {
public:
    static constexpr std::chrono::milliseconds defaultLookupLimit = std::chrono::seconds(8);
    using Clock = std::function<QDateTime()>;
    // The company record of a normalised code, or nothing; the backend's company look-up by default.
    using CompanyLookup = std::function<QCoro::Task<std::optional<Json>>(QString code)>;
    static CompanyLookup backendCompanyLookup();

    MobileTenantController();  // the process's store, the default limit, the local clock, the backend
    MobileTenantController(PreferenceStore& store, std::chrono::milliseconds lookupLimit, Clock clock,
                           CompanyLookup lookup = backendCompanyLookup());
    ~MobileTenantController() override;

    // Looks the trimmed, upper-cased code up and remembers the company's brand. Nothing for an empty code
    // or no usable company; TimeoutError past the limit, the remembered company then unchanged.
    QCoro::Task<std::optional<BrandConfig>> selectCompanyByCode(QString code);
    void rememberBrand(const BrandConfig& brand);
    void clearSelection();

protected:
    State build() override;

private:
    PreferenceStore& store_;
    std::chrono::milliseconds lookupLimit_;
    Clock clock_;
    CompanyLookup lookup_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);  // a lookup that outlives us must not touch us
};

}  // namespace tarvo
