#pragma once

#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace tarvo {

class FeedbackChip;
class RebuiltRegion;

// A destination of the feedback bar.
struct FeedbackNavDestination {
    QString icon;
    QString label;
    QString route;
};

// The bar's destinations in order: the platform owner's four (administration, board, roadmap, changelog),
// everyone else's five (board, new suggestion, bug report, roadmap, changelog).
QList<FeedbackNavDestination> feedbackNavDestinations(bool isPlatformOwner);

// The strip every feedback page shows at its top: one chip per destination of the signed-in user's role
// (as any other user's while the profile is not read), the chip whose route equals `currentRoute`
// exactly selected. A tap on another chip goes there, replacing the location; on the selected one
// nothing happens.
class FeedbackNavBar : public ConsumerView {
    Q_OBJECT
public:
    explicit FeedbackNavBar(const QString& currentRoute, QWidget* parent = nullptr);

    QList<FeedbackChip*> chips() const;

private:
    void draw(bool isPlatformOwner);

    QString currentRoute_;
    RebuiltRegion* row_;
};

}  // namespace tarvo
