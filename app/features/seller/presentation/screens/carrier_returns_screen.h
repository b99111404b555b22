#pragma once

#include "features/seller/data/models/seller_return_result.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppSectionCard;
class LazyList;
class ProgressSpinner;
class ScanCodeField;

// Receiving returns back from carriers ("/carriers/returns"): each code scanned, typed, pasted or read by
// the camera goes to the backend, which marks the order returned and back in stock; one result line per
// code, newest batch on top. One request at a time: codes that come meanwhile wait and go together in
// the next one, each once. A failed batch drops the codes still waiting; the report reads again once
// the batches end with at least one answered.
class CarrierReturnsScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CarrierReturnsScreen(QWidget* parent = nullptr);

    ScanCodeField* scanField() const { return scan_; }
    const QList<SellerReturnResult>& results() const { return results_.items(); }
    LazyList* resultList() const { return lines_; }
    // Receives the codes of a typed, pasted or scanned text.
    void receive(const QString& text);

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> sendWaiting();
    QCoro::Task<> openCamera();
    void drawResults();

    LazyListItems<SellerReturnResult> results_;
    QStringList waiting_;
    bool busy_ = false;
    bool focusedOnce_ = false;
    AppSectionCard* card_;
    ScanCodeField* scan_;
    ProgressSpinner* spinner_;
    LazyList* lines_;
};

}  // namespace tarvo
