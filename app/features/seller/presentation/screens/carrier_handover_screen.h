#pragma once

#include "features/seller/data/models/seller_carrier.h"
#include "features/seller/data/models/seller_handover_result.h"
#include "features/seller/data/models/seller_order_brief.h"
#include "framework/async/newest_only.h"
#include "framework/state/consumer_view.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <exception>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class AppButton;
class AppSectionCard;
class LazyList;
class ReadyOrdersPicker;
class RebuiltRegion;
class ScanCodeField;
class SellerCarrierPicker;

// The handover page ("/carriers/handover"): the shop chooses one of its active carriers, collects orders
// by scanning or typing their waybill or order numbers (a pasted list splits at blanks, commas,
// semicolons and Arabic commas, each code once, as typed) or by ticking ready orders, and hands them
// over; the result card then says what was handed, refused and not found, and prints the handover sheet.
// A failed handover keeps what was collected. Starts on `carrierId` (dropped when no active carrier has
// it) and in pick mode when `pick`.
class CarrierHandoverScreen : public ConsumerView {
    Q_OBJECT
public:
    CarrierHandoverScreen(std::optional<QString> carrierId, bool pick, QWidget* parent = nullptr);

    ScanCodeField* scanField() const { return scan_; }
    // The collected codes, first collected first.
    const QStringList& codes() const { return codes_; }
    const QSet<QString>& picked() const { return picked_; }
    const std::optional<QString>& chosenCarrier() const { return carrierId_; }
    // Adds the codes of a typed, pasted or scanned text; false when it holds none.
    bool addCodes(const QString& text);

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void showCarriers(const QList<SellerCarrier>& carriers);
    void choose(const std::optional<QString>& id);
    QCoro::Task<> addCarrier();
    void setPickMode(bool pick);
    void removeCode(const QString& code);
    void drawCodes();
    void loadReady();
    void showReady();
    QCoro::Task<> openCamera();
    QCoro::Task<> submit();
    QCoro::Task<> print();
    void handOverMore();
    void showResult();
    void refreshSubmit();
    void focusScanSoon();
    std::optional<SellerCarrier> chosenActiveCarrier() const;
    // The ticked ids in the order the ready list gives them (ticks it no longer holds last).
    QStringList pickedInListOrder() const;

    std::optional<QString> carrierId_;
    bool pickMode_;
    QList<SellerCarrier> active_;
    QSet<QString> allNames_;
    QStringList codes_;
    QSet<QString> codeSet_;
    LazyListItems<QString> shownCodes_{[](const QString& code) { return code; }};
    QSet<QString> picked_;
    enum class Ready { absent, loading, failed, loaded } ready_ = Ready::absent;
    QList<SellerOrderBrief> readyOrders_;
    std::exception_ptr readyError_;
    NewestOnly readyLoads_;
    bool busy_ = false;
    bool printing_ = false;
    std::optional<SellerHandoverResult> result_;
    QString resultCarrier_;
    bool focusedOnce_ = false;

    SellerCarrierPicker* picker_;
    AppButton* scanMode_;
    AppButton* pickModeChip_;
    AppSectionCard* scanCard_;
    ScanCodeField* scan_;
    RebuiltRegion* codesHead_;
    LazyList* codeGrid_;
    QWidget* pickArea_;
    RebuiltRegion* readyState_;
    ReadyOrdersPicker* readyList_;
    AppButton* submit_;
    QWidget* form_;
    RebuiltRegion* resultArea_;
};

}  // namespace tarvo
