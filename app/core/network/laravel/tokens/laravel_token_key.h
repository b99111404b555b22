#pragma once

#include <QtCore/QString>

namespace tarvo {

// The one key of the bearer token, in the secure store and in the legacy preference location.
inline QString laravelTokenKey() { return u"tarvo_laravel_api_token"_s; }

}  // namespace tarvo
