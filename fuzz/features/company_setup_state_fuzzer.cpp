// A company preferences reply as the backend sends it: reading it never fails, and the attempts it
// gives stay within 1 to 10.
#include "core/utils/outside_json.h"
#include "features/company_setup/data/models/company_setup_state.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<Json> reply = parseOutsideJson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!reply) return 0;
    const auto found = reply->is_object() ? reply->find("data") : reply->end();
    const CompanySetupState state = CompanySetupState::fromJson(found != reply->end() ? *found : Json());
    const int attempts = state.maxDeliveryAttempts();
    fuzz::require(attempts >= 1 && attempts <= 10, "the attempts stay within 1 to 10");
    fuzz::require(state.settings.is_object(), "the settings are a map");
    state.defaultCourierCommission();
    return 0;
}
