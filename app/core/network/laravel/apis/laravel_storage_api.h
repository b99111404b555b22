#pragma once

#include "core/utils/json.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <QtCore/QList>
#include <chrono>
#include <optional>
#include <utility>

namespace tarvo {

class LaravelTarvoBackend;

struct StorageTimeLimits {
    // An upload's answer head must come within the first limit, its body within the second after that;
    // without the second the whole exchange ends within the first.
    std::chrono::milliseconds uploadHead = std::chrono::seconds(30);
    std::optional<std::chrono::milliseconds> uploadBody = std::chrono::seconds(30);
    // The whole exchange of a signing request.
    std::chrono::milliseconds sign = std::chrono::seconds(20);
};

// Files in the backend's storage buckets. These calls bypass the REST client's JSON pipeline (each
// exchange runs on an HTTP client of its own with only the Accept and Authorization headers), but use
// its base address, token store and transport rules. Failures: StateError with the server's status,
// FormatError for an answer that is not JSON or a file name with a line break, and
// BackendApiException offline or timeout when no answer came in time.
class LaravelStorageApi {
public:
    // What a file post answered, read only as far as the caller asks.
    struct FileAnswer {
        int status = 0;
        QByteArray body;
        QByteArray contentType;

        bool succeeded() const { return status >= 200 && status <= 299; }
        // The body's "data" object (empty when it holds none); FormatError when the body is not JSON.
        Json dataObject() const;
    };

    explicit LaravelStorageApi(LaravelTarvoBackend& backend, StorageTimeLimits limits = {})
        : backend_(backend), limits_(limits) {}

    // The stored path of the file in its bucket.
    QCoro::Task<QString> upload(QString bucket, QByteArray bytes, QString fileName);
    // Plain form fields sent before the file: a fixed name and its value.
    using FormFields = QList<std::pair<QByteArray, QString>>;

    // The file as the multipart part "file" posted to a backend path under the upload limits, whatever
    // the status of the answer; `fields` go as parts of their own before it.
    QCoro::Task<FileAnswer> postFile(QString path, QByteArray bytes, QString fileName, FormFields fields = {});
    // An address at which the stored file can be fetched for `expiresSeconds`.
    QCoro::Task<QString> signedUrl(QString bucket, QString path, int expiresSeconds = 3600);
    // A value that parses as an http(s) address with a host comes back unchanged, without a request;
    // anything else is a stored feedback attachment path, signed with the default expiry.
    QCoro::Task<QString> displayUrl(QString value);

private:
    LaravelTarvoBackend& backend_;
    StorageTimeLimits limits_;
};

}  // namespace tarvo
