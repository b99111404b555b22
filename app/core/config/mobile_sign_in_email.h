#pragma once

#include <QtCore/QString>

namespace tarvo {

// The e-mail domain the backend gives couriers who sign in with their mobile number; it must match the
// backend's deployment. It lies under the top-level domain reserved for invalid names.
QString mobileSignInEmailDomain();

}  // namespace tarvo
