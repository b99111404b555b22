/*
 * Fetches the lesson catalogue and opens a viewing session for one lesson, leaving the parsing and
 * the link check to their own functions. The link comes from the server's reply but is still
 * tested against the configured base address before a caller gets it.
 */
#include "features/public_site/data/repositories/training_repository.h"

#include "core/network/laravel/apis/laravel_api_endpoints.h"
#include "core/network/laravel/laravel_scope.h"
#include "core/network/laravel/laravel_tarvo_backend.h"
#include "core/utils/format_error.h"
#include "features/public_site/data/services/training_viewing_link.h"

namespace tarvo {

QCoro::Task<QList<TrainingLesson>> TrainingRepository::fetchCatalog() const {
    co_return TrainingLesson::catalogFromReply(co_await LaravelScope::backend().get(endpoints::trainingCatalog.collection()));
}

QCoro::Task<QUrl> TrainingRepository::openSession(int lesson) const {
    Json body = Json::object();
    body["lesson"] = lesson;
    const Json reply = co_await LaravelScope::backend().post(endpoints::trainingSession.collection(), std::move(body));
    // Stays empty when the reply, its "data" or its "url" has the wrong shape; the check below
    // refuses an empty link, so those cases end in the same FormatError as a foreign one.
    QString link;
    if (const auto data = reply.is_object() ? reply.find("data") : reply.end(); data != reply.end() && data->is_object())
        if (const auto url = data->find("url"); url != data->end() && url->is_string())
            link = QString::fromStdString(url->get<std::string>());
    const std::optional<QUrl> accepted = acceptedTrainingViewingLink(link, LaravelScope::backend().baseUrl());
    if (!accepted) throw FormatError(u"Invalid viewing link"_s);
    co_return *accepted;
}

}  // namespace tarvo
