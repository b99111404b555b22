#pragma once

#include <QtCore/QString>
#include <exception>

namespace tarvo {

// The branch error code of any failure (or none); never fails. A BranchServerException gives its own
// code. Any other failure is classified by its text, lower-cased: a BackendApiException's message (the
// server's words, not its text form), else errorTextForm. The backend's refusal texts are matched by
// fragment, in a fixed order (the first match decides): "unauthorized", "wrong_role", "inactive_target",
// "inactive_hub", "cross_company", "override_reason_required", "active_transfer",
// "invalid_transfer_status", "single_origin", "workload_conflict", "expired_helper", "not_found";
// "hub not found" counts only without "shipment not found". Nothing matched, or no text: "unknown".
// ("invalid_branch_assignment" arises only from the local checks of the branch changes.)
QString branchErrorCode(const std::exception_ptr& failure);

// The message for the user of any failure; never fails. A BranchServerException gives its own message
// unchanged; any other failure the message of its code in the language of AppLocaleRegistry (English
// for "en", else Arabic), without the seller wording. A code without a message reads as "unknown".
QString branchUserMessage(const std::exception_ptr& failure);

// The message of a code as branchUserMessage gives it.
QString branchCodeMessage(const QString& code);

// Makes friendlyErrorMessage answer a branch refusal (a code other than "unknown") and every
// BranchServerException with branchUserMessage. Called once at start.
void useBranchErrorMessages();

}  // namespace tarvo
