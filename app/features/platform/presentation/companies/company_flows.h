#pragma once

#include "features/platform/data/models/platform_company_summary.h"
#include "features/platform/presentation/companies/company_dialog.h"

#include <qcoro/qcorotask.h>
#include <functional>

class QWidget;

namespace tarvo {

class ProviderContainer;

// Where a company flow reports: the screen that started it (its snackbars; a screen gone meanwhile gets
// none), the providers it reloads, and the screen's busy flag, set only while the flow sends.
struct CompanyFlowHost {
    QWidget* view = nullptr;
    ProviderContainer* container = nullptr;
    std::function<void(bool)> setBusy;
    // Opens the company form; the screen's own unless a test gives one.
    std::function<QCoro::Task<std::optional<CompanyDialogResult>>(CompanyDialogInputs)> openDialog;
};

// Creates the company with its administrator, then sets its domains, stores a picked logo under the
// code the backend returned, sends its identity and keeps its region on this device. A failure ends
// the flow at its step with "Failed to create company: "; the list reloads only after a full success.
QCoro::Task<> createCompanyWithAdmin(CompanyFlowHost host, CompanyDialogResult result);

// Reads the company's current values (detail, else the region kept on this device or the company
// list), opens the form with them and saves what it gives: logo, domains, identity, region. A detail
// that cannot be read shows only its snackbar and opens nothing.
QCoro::Task<> editCompany(CompanyFlowHost host, PlatformCompanySummary company);

// The overrides the edit form starts from, read from a detail (its "company" object, else itself); a
// key that holds something other than text stops the reading, the rest keep their fallbacks. Nothing
// for an empty detail.
std::optional<CompanyDialogInputs> companyEditInputs(const PlatformCompanySummary& company, const Json& detail,
                                                     std::optional<QString> fallbackCountry,
                                                     std::optional<QString> fallbackCurrency);

}  // namespace tarvo
