#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A scope of the partner API with the endpoints that require it ("GET /api/v1/partner/shipments; ...").
// Named apart from the API keys page's scope choice, which is another record.
struct PartnerApiScope {
    QString scope;
    QString summaryAr;
    QString endpointList;

    QString localizedDescription(bool english) const;
};

// A webhook event name with its fixed texts.
struct PartnerWebhookEvent {
    QString event;
    QString stateAr;
    QString heading;
    QString notesAr;

    // The shipment status the event stands for (the same in both languages).
    QString localizedDbStatus(bool english) const;
};

// One row of the error reference.
struct PartnerApiErrorItem {
    int status = 0;
    QString statusText;
    QString conditionAr;
    QString meaningAr;
    QString developerActionAr;
    QString conditionEn;
    QString meaningEn;
    QString developerActionEn;

    // The English field when English is on and it is not empty, else the Arabic one.
    QString localizedCondition(bool english) const;
    QString localizedMeaning(bool english) const;
    QString localizedDeveloperAction(bool english) const;
};

// One entry of the documentation search; `section` names the anchor that opening it scrolls to.
struct DocSearchItem {
    QString id;
    QString section;
    QString titleAr;
    QString badge;
    QString subtitleAr;
    QString titleEn;
    QString subtitleEn;
    std::optional<QString> path;
    std::optional<QString> method;
};

}  // namespace tarvo
