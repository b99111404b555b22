/*
 * Converts the remembered company to JSON and back, and names the preference key for it, which
 * differs for each release variant.
 */
#include "core/models/mobile_tenant_selection.h"

#include "core/config/app_environment.h"
#include "core/utils/json_optional_text.h"

namespace tarvo {

namespace {
// Without a zone the text is read back as local time, so a change of the device's zone in between
// shifts the moment.
const QString timeFormat = u"yyyy-MM-ddTHH:mm:ss.zzz"_s;
}

Json MobileTenantSelection::toJson() const {
    return Json{{"brand", brand.toJson()}, {"selected_at", selectedAt.toLocalTime().toString(timeFormat)}};
}

std::optional<MobileTenantSelection> MobileTenantSelection::fromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto brandJson = json.find("brand");
    if (brandJson == json.end() || !brandJson->is_object()) return std::nullopt;
    auto brand = BrandConfig::fromJson(*brandJson);
    if (!brand) return std::nullopt;
    QDateTime selectedAt = QDateTime::fromString(optionalJsonText(json, "selected_at").value_or(QString()), Qt::ISODateWithMs);
    // An unreadable time does not cost the user the remembered brand.
    if (!selectedAt.isValid()) selectedAt = QDateTime::fromMSecsSinceEpoch(0);
    return MobileTenantSelection{std::move(*brand), selectedAt.toLocalTime()};
}

QString mobileTenantPreferenceKey() {
    return u"tarvo.mobile_tenant.%1.v1"_s.arg(AppEnvironment::releaseVariant());
}

}  // namespace tarvo
