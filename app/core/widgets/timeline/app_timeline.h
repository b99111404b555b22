#pragma once

#include "core/widgets/timeline/app_timeline_entry.h"
#include "framework/view/view.h"

#include <QtCore/QList>

namespace tarvo {

// A vertical history of events in the order the screen gives them, each a coloured marker joined to the
// next by a line, its title and time on the first line and its detail below. Without entries it shows
// nothing and takes no space.
class AppTimeline : public View {
    Q_OBJECT
public:
    explicit AppTimeline(QList<AppTimelineEntry> entries = {}, bool dense = false, QWidget* parent = nullptr);

    void setEntries(QList<AppTimelineEntry> entries);
    const QList<AppTimelineEntry>& entries() const { return entries_; }
    void setDense(bool dense);
    bool isDense() const { return dense_; }

private:
    void rebuild();
    QWidget* buildEntry(const AppTimelineEntry& entry, bool last);

    QList<AppTimelineEntry> entries_;
    bool dense_;
};

}  // namespace tarvo
