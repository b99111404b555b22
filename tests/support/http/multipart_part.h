#pragma once

#include "support/http/http_headers.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace tarvo {

// One part of a multipart/form-data body.
struct MultipartPart {
    HttpHeaders headers;
    QString name;            // from Content-Disposition
    QString fileName;        // empty when the part is not a file
    QByteArray contentType;  // empty when the part names none
    QByteArray body;
};

}  // namespace tarvo
