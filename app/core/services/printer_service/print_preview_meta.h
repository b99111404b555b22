#pragma once

#include <QtCore/QString>

namespace tarvo {

// What the print preview page tells about the document it shows.
struct PrintPreviewMeta {
    QString paperSize;  // a paper format value; unknown values read as A4
    int copies = 1;     // copies of each waybill
    int pages = 0;
};

}  // namespace tarvo
