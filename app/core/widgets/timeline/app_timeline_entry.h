#pragma once

#include <QtCore/QString>
#include <QtGui/QIcon>
#include <optional>

namespace tarvo {

enum class AppStatusKind;

// One event of a timeline; the screen formats the time itself.
struct AppTimelineEntry {
    QString title;
    std::optional<QString> detail;
    std::optional<QString> time;
    std::optional<QIcon> icon;
    std::optional<quint32> colour;
    std::optional<AppStatusKind> kind;  // colours the marker when no colour is set
};

// The entry's colour, else its kind's foreground, else sky blue.
quint32 timelineMarkerColour(const AppTimelineEntry& entry);

}  // namespace tarvo
