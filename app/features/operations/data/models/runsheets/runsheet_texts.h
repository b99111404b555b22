#pragma once

#include <QtCore/QString>

namespace tarvo {

// The note a new runsheet's shipments are appended with, kept by the backend in their history: Arabic
// only, "تمت إضافة الشحنة إلى شيت المندوب #" and the runsheet's id.
QString runsheetAppendNote(qint64 runsheetId);

}  // namespace tarvo
