#pragma once

#include "core/widgets/timeline/app_timeline_metrics.h"

#include <QtGui/QIcon>
#include <QtWidgets/QWidget>
#include <optional>

namespace tarvo {

// The marker column of one timeline entry: the coloured circle at the top and, unless the entry is the
// last, the connector down the whole height of the entry to the next marker.
class AppTimelineMarker : public QWidget {
    Q_OBJECT
public:
    AppTimelineMarker(quint32 colour, std::optional<QIcon> icon, bool dense, bool last, QWidget* parent = nullptr);

    quint32 colour() const { return colour_; }
    bool hasConnector() const { return !last_; }
    const AppTimelineMetrics& metrics() const { return metrics_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quint32 colour_;
    std::optional<QIcon> icon_;
    AppTimelineMetrics metrics_;
    bool last_;
};

}  // namespace tarvo
