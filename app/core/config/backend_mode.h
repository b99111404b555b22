#pragma once

#include <QtCore/QString>

namespace tarvo {

// laravel: the REST backend. supabase: the retired hosted-database backend, kept only so that a build
// configured for it can be recognised and stopped.
enum class BackendMode { laravel, supabase };

// "BackendMode.laravel", "BackendMode.supabase".
QString toString(BackendMode mode);

}  // namespace tarvo
