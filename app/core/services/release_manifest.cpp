/*
 * Fetches a release manifest and reduces it to the flat candidate object that the
 * release_candidate readers take. fetchManifestCandidate guards the address, redirects, time and
 * status, manifestCandidateFromBody turns bytes into JSON, and manifestCandidate walks down to the
 * Windows release and fills its gaps from the root. Each stage answers nothing when it cannot go
 * on, and the next is then not reached.
 */
#include "core/services/release_manifest.h"

#include "core/network/laravel/laravel_json_text.h"
#include "core/network/reply_deadline.h"
#include "core/services/update_address_rule.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/outside_json.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QStringDecoder>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <qcoro/qcoronetworkreply.h>

namespace tarvo {

namespace {

const Json* appFor(const Json& apps, const QString& variant) {
    const std::string key = variant.toStdString();
    // An entry under the variant's own key decides even when it is unusable; "admin" is tried only
    // when "full" is absent altogether.
    if (apps.contains(key)) return objectField(apps, key.c_str());
    if (variant == u"full" && apps.contains("admin")) return objectField(apps, "admin");
    return nullptr;
}

// The release's value under `key`, else the root's under `rootKey`; null when neither has one.
Json releaseOrRoot(const Json& release, const char* key, const Json& root, const char* rootKey) {
    // Null counts as left out, but an empty text does not: a "version" of null falls back to the
    // root's "release", while "" is kept and ends in no candidate.
    if (release.contains(key) && !release[key].is_null()) return release[key];
    if (root.contains(rootKey)) return root[rootKey];
    return nullptr;
}

// Null becomes empty text, so one isEmpty test covers absent, null and blank values.
QString trimmedText(const Json& value) { return value.is_null() ? QString() : jsonText(value).trimmed(); }

}  // namespace

std::optional<Json> manifestCandidateFromBody(const QByteArray& body, const QString& variant) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The type must be QString, not auto: decode() returns a lazy object, and hasError() knows of
    // bad bytes only after the conversion has run. Stateless makes a sequence cut off at the end
    // an error too.
    const QString decoded = decoder.decode(body);
    if (decoder.hasError()) return std::nullopt;
    const std::optional<Json> manifest = parseOutsideJson(decoded.toUtf8());
    if (!manifest) return std::nullopt;
    return manifestCandidate(*manifest, variant);
}

std::optional<Json> manifestCandidate(const Json& manifest, const QString& variant) {
    // Each pointer leads into `manifest`, and a null at one level passes down to the last, so a
    // single test of `windows` covers the whole path.
    const Json* apps = objectField(manifest, "apps");
    const Json* app = apps ? appFor(*apps, variant) : nullptr;
    const Json* platforms = app ? objectField(*app, "platforms") : nullptr;
    const Json* windows = platforms ? objectField(*platforms, "windows") : nullptr;
    if (!windows) return std::nullopt;
    const QString address = trimmedText(windows->value("url", Json()));
    const QString version = trimmedText(releaseOrRoot(*windows, "version", manifest, "release"));
    if (address.isEmpty() || version.isEmpty()) return std::nullopt;
    // Stricter than release_candidate::isMandatory: the number 1 gives false here, and the
    // candidate always carries a real boolean.
    const auto isTrue = [](const Json& value) { return value.is_boolean() && value.get<bool>(); };
    // The address is copied without applying the update address rule; downloadAddress does that
    // when the candidate is read.
    return Json{
        {"version", version},
        {"build_number", releaseOrRoot(*windows, "build", manifest, "build")},
        {"is_mandatory", isTrue(windows->value("is_mandatory", Json()))},
        {"download_url", address},
        {"release_notes", releaseOrRoot(*windows, "release_notes", manifest, "release_notes")},
        {"created_at", manifest.value("updated_at", Json())},
        {"sha256", windows->value("sha256", Json())},
        {"package_type", windows->value("package_type", Json())},
    };
}

QCoro::Task<std::optional<Json>> fetchManifestCandidate(QString address, QString variant,
                                                        std::chrono::milliseconds limit) {
    address = address.trimmed();
    if (address.isEmpty() || !isAllowedUpdateAddress(address)) co_return std::nullopt;
    try {
        // Its own client, so that every connection it opened closes with it. Deleted later, never here:
        // this frame may be resumed from inside one of the reply's own signals.
        auto* network = new QNetworkAccessManager();
        // Runs on every way out, exceptions included. The reply is a child of the client and goes
        // with it.
        const auto closeClient = qScopeGuard([network] { network->deleteLater(); });
        QNetworkRequest request{QUrl(address)};
        // This timeout starts again whenever data moves, so a slow trickle could outlast it; the
        // ReplyDeadline below is given the same limit.
        request.setTransferTimeout(int(limit.count()));
        // Under this policy a redirect waits for redirectAllowed, which gives the handler below
        // its say before the next request is sent.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
        QNetworkReply* const reply = network->get(request);
        // Every hop must obey the same address rule as the first.
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
            if (isAllowedUpdateAddress(target.toString())) {
                emit reply->redirectAllowed();
            } else {
                // Aborting finishes the reply, so the await below ends instead of waiting on.
                reply->abort();
            }
        });
        const ReplyDeadline deadline(reply, limit);
        co_await reply;
        // Without an answer there is no status attribute, which reads as 0 and fails here too.
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) co_return std::nullopt;
        co_return manifestCandidateFromBody(reply->readAll(), variant);
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace tarvo
