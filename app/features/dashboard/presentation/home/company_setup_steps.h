#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct AwbConfig;
struct OperationsToday;
struct UserProfile;

// Whether each basic set-up step of the company is done, as far as what the application already loaded
// tells: yes, no, or unknown (none) when the source has no value.
struct CompanySetupSignals {
    std::optional<bool> zonesExist;
    std::optional<bool> zoneHasRate;
    std::optional<bool> waybillConfigured;
    std::optional<bool> courierPresent;  // carriers in seller mode
    std::optional<bool> merchantPresent;
    std::optional<bool> shipmentPresent;  // orders in seller mode
    std::optional<bool> whatsAppConnected;

    friend bool operator==(const CompanySetupSignals&, const CompanySetupSignals&) = default;
};

struct CompanySetupStep {
    QString title;
    QString description;
    QString icon;  // a Material icon name
    QString route;
    bool done = false;

    friend bool operator==(const CompanySetupStep&, const CompanySetupStep&) = default;
};

// The steps whose signal is known, in order: seven in courier mode, four in seller mode (waybill,
// carriers, first order, WhatsApp), in English or Arabic.
QList<CompanySetupStep> buildCompanySetupSteps(const CompanySetupSignals& known, bool isEn, bool seller);
inline constexpr qsizetype completeCourierSetup = 7;
inline constexpr qsizetype completeSellerSetup = 4;

// A label design of the company's own: neither the system default nor one of the fallbacks the label
// designer makes ("company-default", "dynamic").
bool isWaybillConfigured(const AwbConfig& config);

// Today's picture shows a shipment created today or any open shipment; else the statistics' total
// ("total_shipments", or "total" when that is missing or null) compared with 0. None when neither tells.
std::optional<bool> companyHasShipment(const std::optional<OperationsToday>& today, const std::optional<Json>& stats);
// Today's picture shows couriers online, at work or holding shipments.
bool todayShowsCouriers(const std::optional<OperationsToday>& today);

// Where the hidden flag of the checklist is kept: "tarvo.setup_checklist.dismissed." and the company id,
// or the user's own id without one, escaped so that no id can reach another key.
QString setupChecklistStorageKey(const UserProfile& profile);

}  // namespace tarvo
