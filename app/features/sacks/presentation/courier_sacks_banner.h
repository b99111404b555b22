#pragma once

#include <QtWidgets/QWidget>

namespace tarvo {

// The line-haul banner of the courier's workspace, under its sync status. The courier's own sacks are
// not read yet, so it has nothing to say and takes no room.
class CourierSacksBanner : public QWidget {
    Q_OBJECT
public:
    explicit CourierSacksBanner(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {0, 0}; }
};

}  // namespace tarvo
