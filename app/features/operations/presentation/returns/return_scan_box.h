#pragma once

#include "features/operations/data/models/runsheets/runsheet_return_item.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <qcoro/qcorotask.h>

class QLabel;

namespace tarvo {

class AppIconButton;
class ScanCodeField;
class ScanMessageLine;

// Returns receiving by scan: a code scanned, typed or read by the camera is found among the runsheet's
// expected return items and received, with a message and a sound for every outcome. A code that is not
// on the list, or belongs to an item cancelled or already received, is refused and nothing is sent;
// a partial return is received only once its piece count is confirmed. Codes are handled one after
// another in the order they came, none lost while a mark runs, and an item received here is never
// received twice, even before the list has been read again. Arabic in both languages.
class ReturnScanBox : public ConsumerView {
    Q_OBJECT
public:
    ReturnScanBox(qint64 runsheetId, QWidget* parent = nullptr);

    // The items in the backend's order, as the list was last read.
    void setItems(QList<RunsheetReturnItem> items);
    ScanCodeField* field() const { return field_; }

private:
    QCoro::Task<> scan(QString code);
    QCoro::Task<> openCamera();
    void feedback(const QString& event);
    void refreshSound(bool on);

    qint64 runsheetId_;
    QList<RunsheetReturnItem> items_;
    QSet<QString> receivedHere_;  // item ids received by this box
    bool soundOn_ = true;
    AppIconButton* sound_;
    ScanCodeField* field_;
    AppIconButton* camera_;
    ScanMessageLine* message_;
};

}  // namespace tarvo
