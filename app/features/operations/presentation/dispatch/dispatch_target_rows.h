#pragma once

#include "core/utils/json.h"

#include <functional>

class QWidget;

namespace tarvo {

class AppButton;

// The rows of the dispatch targets screen's panels; keys end in the record's id.

// A registered target: its radio mark, name and type line, tinted while it is the chosen one.
QWidget* dispatchTargetRow(const Json& target, bool chosen, std::function<void()> choose);

// A shipment ready to leave: its tick, waybill and customer, city, amount to collect and status; a
// tap on the card toggles the tick, the tick box sets it.
QWidget* dispatchCandidateCard(const Json& shipment, bool ticked, std::function<void(bool)> setTicked);

// Receive and cancel get the button pressed, to mark it busy.
struct ManifestRowActions {
    std::function<void()> details;
    std::function<void(AppButton*)> receive;
    std::function<void(AppButton*)> cancel;
};
// A manifest: its status mark, number and line, and the transport details, receive and cancel buttons;
// receive only while it is open, cancel only when `mayCancel`.
QWidget* dispatchManifestRow(const Json& manifest, bool mayCancel, ManifestRowActions actions);

}  // namespace tarvo
