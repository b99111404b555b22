#pragma once

#include "features/operations/data/models/runsheets/runsheet.h"
#include "features/shipment/data/models/shipment.h"
#include "framework/view/view.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <optional>
#include <qcoro/qcorotask.h>

class QLabel;
class QLineEdit;

namespace tarvo {

class AppButton;
class RebuiltRegion;
class ScanCodeField;
class ScanMessageLine;

// The content of the append dialog: waybills scanned or typed one after another, each looked up and
// checked, the accepted ones listed with their cash to collect and removable, then appended to the
// runsheet in one request with an optional note. Codes are handled in the order they came, none lost
// while a look-up runs. Arabic in both languages but for the collection total.
class AppendShipmentsForm : public View {
    Q_OBJECT
public:
    static constexpr QSize contentSize{620, 460};

    AppendShipmentsForm(Runsheet runsheet, QSet<QString> idsOnRunsheet, QWidget* parent = nullptr);

    QList<QWidget*> actions() const;
    const QList<Shipment>& scanned() const { return scanned_; }

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> handleScan(QString code);
    QCoro::Task<> submit();
    void remove(int position);
    void refreshList();

    Runsheet runsheet_;
    QSet<QString> idsOnRunsheet_;
    QList<Shipment> scanned_;
    QSet<QString> scannedCodes_;  // the scanned shipments' tracking numbers, upper-cased
    ScanCodeField* scan_;
    ScanMessageLine* message_;
    QLabel* count_;
    QLabel* total_;
    QLineEdit* note_;
    RebuiltRegion* list_;
    AppButton* cancel_;
    AppButton* add_;
};

// Opens the append dialog for a runsheet still at the hub; `idsOnRunsheet` are the shipments the
// details page has loaded for it. Tells the page once the shipments were appended.
QCoro::Task<> showAppendShipmentsDialog(QWidget* context, Runsheet runsheet, QSet<QString> idsOnRunsheet);

}  // namespace tarvo
