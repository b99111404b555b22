#pragma once

#include <QtCore/QtGlobal>

namespace tarvo {

struct AppThemeData;

// The fixed vocabulary of status colours. The last five belong to the shipment life cycle.
enum class AppStatusKind { neutral, success, warning, danger, info, accent, pending, delivered, inTransit, returned, partial };

// Colours of a kind on the theme in force (or the one passed): text, icon and dot; fill; outline.
class AppStatusKindX {
public:
    static quint32 fg(AppStatusKind kind);
    static quint32 fg(AppStatusKind kind, const AppThemeData& theme);
    static quint32 bg(AppStatusKind kind);
    static quint32 bg(AppStatusKind kind, const AppThemeData& theme);
    static quint32 border(AppStatusKind kind);
    static quint32 border(AppStatusKind kind, const AppThemeData& theme);
};

}  // namespace tarvo
