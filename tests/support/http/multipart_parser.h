#pragma once

#include "support/http/multipart_part.h"

#include <QtCore/QList>

namespace tarvo {

// The parts of a multipart body given its Content-Type (which carries the boundary); nothing when the
// type is not multipart or the body does not hold a single delimited part.
QList<MultipartPart> parseMultipart(QByteArrayView contentType, const QByteArray& body);

}  // namespace tarvo
