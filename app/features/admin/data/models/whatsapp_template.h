#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// One variable a status template may use: its placeholder name, its label and its description, each in
// Arabic and English.
struct WhatsAppTemplateVariable {
    QString key;
    QString label;
    QString description;
    QString labelEn;
    QString descriptionEn;

    // In the interface language.
    QString shownLabel() const;
    QString shownDescription() const;
};

// The sixteen variables, in the order the editor offers them.
const QList<WhatsAppTemplateVariable>& whatsAppTemplateVariables();
// The preview's sample value of a variable; nothing for a name that is no variable.
std::optional<QString> whatsAppTemplateSample(const QString& key);

// The fifteen shipment status codes the WhatsApp pages label, in their order.
const QStringList& whatsAppStatusCodes();
// The label of a status code in the interface language (and the seller wording); a code outside the
// fifteen is its own label.
QString whatsAppStatusLabel(const QString& code);

// A template record as the backend serves it.
struct WhatsAppTemplateRecord {
    // The record's "status" as text (empty when missing).
    static QString status(const Json& record);
    // "effective_template", else "message_template", else empty; other kinds as their text.
    static QString body(const Json& record);
    // Only the JSON boolean true counts.
    static bool isActive(const Json& record);
    static bool isDefault(const Json& record);
};

}  // namespace tarvo
