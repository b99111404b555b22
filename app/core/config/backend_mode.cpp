/*
 * Gives each backend mode its printable name, and a null string for a value outside the enum.
 */
#include "core/config/backend_mode.h"

namespace tarvo {

QString toString(BackendMode mode) {
    switch (mode) {
    case BackendMode::laravel: return u"BackendMode.laravel"_s;
    case BackendMode::supabase: return u"BackendMode.supabase"_s;
    }
    return {};
}

}  // namespace tarvo
