/*
 * Puts the runsheet's id into a fixed Arabic note: 42 ends it with "#42".
 */
#include "features/operations/data/models/runsheets/runsheet_texts.h"

namespace tarvo {

QString runsheetAppendNote(qint64 runsheetId) { return u"تمت إضافة الشحنة إلى شيت المندوب #%1"_s.arg(runsheetId); }

}  // namespace tarvo
