#pragma once

#include "core/printing/layout/pdf_document.h"

#include <QtCore/QString>
#include <optional>

namespace tarvo {

// The page of a paper code, in points, with its margin; any other code (and no configuration) prints
// as A4 with an 18-point margin.
pdf::PageFormat awbPageFormat(const QString& paperSize);
pdf::PageFormat awbPageFormat(const std::optional<QString>& paperSize);

}  // namespace tarvo
