/*
 * Turns a courier's workload and help dates into the values the courier dialogs show or send.
 */
#include "features/branches/presentation/couriers/branch_courier_dialog_texts.h"

#include "features/branches/data/models/branch_mutation_results.h"

namespace tarvo {

QString courierCustodyWarning(const ActiveWorkload& workload) {
    return u"تنبيه: لدى المندوب عهدة نشطة ("_s + QString::number(workload.activeRunsheets) + u" شيت مفتوح، "_s +
           QString::number(workload.activeShipments) +
           u" شحنة في التوصيل). النقل ممكن يترفض لو العهدة متقفلتش الأول."_s;
}

// A start at 23:30 gives the next day, one at 10:00 the same day, which still ends after the
// start.
QDate courierHelpFirstDay(const QDateTime& start) { return start.addSecs(3600).date(); }

QDateTime courierHelpEndOf(const QDate& day) { return QDateTime(day, QTime(23, 59, 59)); }

}  // namespace tarvo
