/*
 * Composes a row issue's text, choosing the Arabic or English pattern before the cell's value
 * replaces %1.
 */
#include "features/shipment_intake/data/services/bulk_upload_issue_texts.h"

#include "core/localization/app_localization_context.h"

namespace tarvo::bulkupload {

QString unreadableNumberMessage(const QString& value) {
    return trText(u"الرقم ده مش مفهوم: %1"_s, u"Unreadable number: %1"_s).arg(value);
}

}  // namespace tarvo::bulkupload
