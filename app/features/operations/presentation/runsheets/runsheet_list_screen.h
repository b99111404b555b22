#pragma once

#include "features/courier_tracking/data/models/courier_profile_summary.h"
#include "features/operations/data/models/runsheets/runsheet.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <optional>

namespace tarvo {

class RebuiltRegion;

// The company's open runsheets, the warehouse's third tab: a button row (a new runsheet, refresh), the
// four figures over the listed runsheets and one card each, in the backend's order, that opens the
// runsheet's page. The courier's name and phone come from the courier directory and follow it as it
// loads. Every text is a pair in the interface language.
class RunsheetListScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit RunsheetListScreen(QWidget* parent = nullptr);

    void refreshAll();

protected:
    void retranslateUi() override;

private:
    void showRunsheets();
    QWidget* card(const Runsheet& runsheet);
    void openCreation();
    void open(qint64 runsheetId);

    std::optional<QList<Runsheet>> runsheets_;
    AsyncValue<QList<CourierProfileSummary>> directory_;
    RebuiltRegion* content_;
};

}  // namespace tarvo
