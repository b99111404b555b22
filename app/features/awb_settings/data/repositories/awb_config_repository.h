#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <optional>

namespace tarvo {

struct AwbConfig;

// The one road to the backend's label configurations, through the process's REST client at the moment
// of each call; it keeps no state. Backend errors pass through unchanged, and a listed record that cannot
// be read (TypeError) fails the whole operation.
class AwbConfigRepository {
public:
    // The configuration in force: the first listed record with the company brand applied over it; with
    // none listed, the built-in "company-default" made from the brand, or nothing without a brand.
    QCoro::Task<std::optional<AwbConfig>> getConfig() const;
    // Every listed record in the backend's order, without the brand; entries that are not objects skipped.
    QCoro::Task<QList<AwbConfig>> getTemplates() const;
    // Creates a record the backend does not hold yet ("dynamic", "company-default"), else updates it.
    // A system template is refused with StateError before anything is sent.
    QCoro::Task<void> saveConfig(AwbConfig config) const;
    // A new record under the trimmed name; the payload keeps the original record's own name and flags.
    QCoro::Task<void> saveAsNewTemplate(AwbConfig config, QString name) const;
    QCoro::Task<void> setTemplateAsActive(QString templateId) const;

    // Every merchant's numbering row (id, names, phone, prefix, random length) in the backend's order;
    // rows that are not objects are skipped.
    QCoro::Task<QList<Json>> getMerchantNumberingSettings() const;
    // Stores a merchant's prefix, upper-cased, and random length, held to 4 to 20; the answer is not read.
    QCoro::Task<void> saveMerchantNumberingSetting(QString merchantId, QString prefix, int randomLength) const;

    // The message a refused system template save fails with.
    static QString systemTemplateMessage();
};

}  // namespace tarvo
