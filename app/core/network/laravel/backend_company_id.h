#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The signed-in company as the cached session knows it, for code that has no profile at hand.
class BackendCompanyId {
public:
    // The session payload's "tenant"."company_id" when that is a text, else its "profile"."company_id"
    // when that is a text; none otherwise (also without a session). Never fails.
    static std::optional<QString> current();
};

}  // namespace tarvo
