/*
 * Stores fields in a plain list and answers each lookup by scanning it from the front, so the
 * earliest match wins in value().
 */
#include "support/http/http_headers.h"

namespace tarvo {

void HttpHeaders::add(QByteArray name, QByteArray value) {
    fields_.append({std::move(name), std::move(value)});
}

QByteArray HttpHeaders::value(QByteArrayView name) const {
    for (const Field& field : fields_)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0) return field.second;
    // The same emptiness as a field sent without a value; contains() tells the two apart.
    return {};
}

QList<QByteArray> HttpHeaders::values(QByteArrayView name) const {
    QList<QByteArray> found;
    for (const Field& field : fields_)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0) found.append(field.second);
    return found;
}

bool HttpHeaders::contains(QByteArrayView name) const {
    for (const Field& field : fields_)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace tarvo
