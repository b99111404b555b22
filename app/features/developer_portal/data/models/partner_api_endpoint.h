#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <utility>

namespace tarvo {

// One parameter of a documented endpoint; its schema stays in the catalogue.
struct PartnerEndpointParam {
    QString name;
    QString in;  // "header" or "path"
    bool required = false;
    QString description;  // English
    QString example;

    // The English description, or its fixed Arabic form.
    QString localizedDescription(bool english) const;
};

// One endpoint of the partner API as the documentation shows it. `descriptionAr` holds the English
// description (the English page shows it); the Arabic page reads `localizedDescription`.
struct PartnerApiEndpoint {
    QString method;
    QString path;
    QString canonicalPath;
    QString titleAr;
    QString summaryEn;
    QString descriptionAr;
    QString requiredScope;
    QList<PartnerEndpointParam> parameters;
    std::optional<QString> requestBodyJson;
    QList<std::pair<QString, QString>> responsesJson;  // status to example, in catalogue order
    QString curlExample;

    QString localizedDescription(bool english) const;
    std::optional<QString> localizedImplementationNote(bool english) const;
    // The example of a status, when there is one.
    std::optional<QString> response(const QString& status) const;
};

}  // namespace tarvo
