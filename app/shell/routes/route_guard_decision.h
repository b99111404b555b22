#pragma once

#include "core/utils/json.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// What the route guard knows of the signed-in account's profile.
struct GuardProfile {
    QString role;          // the backend's role text; empty for none
    bool inactive = false; // "is_active" is false, or "disabled_at" holds a value

    // Reads a profile row ("role", "is_active", "disabled_at").
    static GuardProfile fromRow(const Json& row);
};

// Everything one guard decision depends on.
struct GuardSituation {
    QString location;  // as navigated, with query and fragment
    QString path;      // the location without query and fragment
    bool signedIn = false;
    std::optional<GuardProfile> profile;  // nothing when signed out or when no profile is known
    bool sellerMode = false;
};

struct GuardAnswer {
    enum class Kind { Proceed, Redirect, SignOut };  // SignOut: sign out, then go to the sign-in page
    Kind kind = Kind::Proceed;
    QString location;  // the target of a redirect

    static GuardAnswer proceed() { return {}; }
    static GuardAnswer redirect(QString target) { return {Kind::Redirect, std::move(target)}; }
    static GuardAnswer signOut();
    friend bool operator==(const GuardAnswer&, const GuardAnswer&) = default;
};

// The pages open to everybody whoever is signed in; the guard needs no profile for them.
std::optional<GuardAnswer> publicPageAnswer(const QString& location, const QString& path);

// The guard's whole rule set. A redirect to the location being opened comes back as proceed.
GuardAnswer decideRoute(const GuardSituation& situation);

}  // namespace tarvo
