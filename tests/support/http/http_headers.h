#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <utility>

namespace tarvo {

// Header fields in arrival order; names compare without regard to case and repeated names keep every value.
class HttpHeaders {
public:
    using Field = std::pair<QByteArray, QByteArray>;

    void add(QByteArray name, QByteArray value);
    // The first value of the name, empty when absent.
    QByteArray value(QByteArrayView name) const;
    QList<QByteArray> values(QByteArrayView name) const;
    bool contains(QByteArrayView name) const;
    const QList<Field>& fields() const { return fields_; }

private:
    QList<Field> fields_;
};

}  // namespace tarvo
