#pragma once

#include "features/admin/data/models/complaint.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppStatusChip;
class ThemedText;

// One complaint of the queue: subject, short number and category code, the status chip in its colour,
// the creator and creation time, and the shipment's tracking number when there is one. The whole card
// opens the complaint.
class ComplaintCard : public View {
    Q_OBJECT
public:
    ComplaintCard(ComplaintQueueItem item, std::function<void(const QString& id)> onOpen, QWidget* parent = nullptr);

    // The status colour of the queue: open amber, in review sky blue, resolved green, closed the theme's
    // secondary text colour.
    static quint32 statusColour(ComplaintStatus status);

protected:
    void paintEvent(QPaintEvent* event) override;
    void retranslateUi() override;

private:
    ComplaintQueueItem item_;
    ThemedText* subtitle_;
    ThemedText* creator_;
    AppStatusChip* status_;
};

}  // namespace tarvo
