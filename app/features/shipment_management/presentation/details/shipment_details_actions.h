#pragma once

#include "core/models/shipment_status.h"

#include <functional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace tarvo {

class AppButton;
struct Shipment;

// What the details page does when a card's button is pressed; the cards never wait for it. While busy,
// every button that changes the shipment shows disabled.
struct ShipmentDetailsActions {
    bool busy = false;
    std::function<void()> printWaybill;
    std::function<void()> assignCourier;
    std::function<void()> editCod;
    std::function<void()> reopen;
    std::function<void()> recordDelivery;
    std::function<void(ShipmentStatus)> changeStatus;

    // The action, or none (a disabled button) while busy.
    std::function<void()> unlessBusy(const std::function<void()>& action) const {
        return busy ? std::function<void()>() : action;
    }
};

// Sends what a details dialog collected: true once it went through (the dialog then closes), false to
// keep the dialog open with what was typed. A failure is reported over `dialog`.
template <typename V>
using DetailsSubmit = std::function<QCoro::Task<bool>(V value, QWidget* dialog)>;

// Runs `send` over the dialog holding `content` with its save button loading (one press, one request),
// and closes the dialog once it went through.
QCoro::Task<> submitDetailsDialog(QWidget* content, AppButton* save, std::function<QCoro::Task<bool>(QWidget*)> send);

// The legal status targets as buttons, then the COD edit, the staff delivery record (out for delivery
// or rescheduled only) and the reopen (closed shipments only).
QWidget* detailsActionsCard(const Shipment& shipment, const ShipmentDetailsActions& actions);

}  // namespace tarvo
