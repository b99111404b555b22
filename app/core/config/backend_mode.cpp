#include "core/config/backend_mode.h"

namespace tarvo {

QString toString(BackendMode mode) {
    switch (mode) {
    case BackendMode::laravel: return QStringLiteral("BackendMode.laravel");
    case BackendMode::supabase: return QStringLiteral("BackendMode.supabase");
    }
    return {};
}

}  // namespace tarvo
