#pragma once

#include "features/admin/data/models/partner_api_key.h"

#include <QtCore/QDateTime>
#include <functional>

class QWidget;

namespace tarvo {

// One key of the keys tab as it stands at `now`: its name with the revoked, expired or active chip, its
// prefix, its scopes and its dates; only an active key has "revoke", which calls `onRevoke`. Its texts
// are made in the interface language, so a language switch draws it again.
QWidget* apiKeyCard(const PartnerApiKey& key, const QDateTime& now, std::function<void()> onRevoke);

}  // namespace tarvo
