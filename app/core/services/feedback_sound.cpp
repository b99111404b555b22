#include "core/services/feedback_sound.h"

#include <QtCore/QHash>

namespace tarvo {

namespace {

const QString scanTrue = QStringLiteral(":/sounds/courier_scan_true.wav");
const QString scanFalse = QStringLiteral(":/sounds/courier_scan_false.wav");
const QString success = QStringLiteral(":/sounds/return_scan_success.wav");
const QString failure = QStringLiteral(":/sounds/return_scan_error.wav");

const QHash<QString, FeedbackSound>& soundTable() {
    static const QHash<QString, FeedbackSound> table{
        {QStringLiteral("scan_line_received"), {scanTrue, SystemSound::click}},
        {QStringLiteral("scan_return_received"), {scanFalse, SystemSound::alert}},
        {QStringLiteral("scan_error"), {failure, SystemSound::alert}},
        {QStringLiteral("scan_warning"), {failure, SystemSound::alert}},
        {QStringLiteral("success"), {success, SystemSound::click}},
        {QStringLiteral("error"), {failure, SystemSound::alert}},
        {QStringLiteral("warning"), {failure, SystemSound::alert}},
        {QStringLiteral("delivery_success"), {success, SystemSound::click}},
        {QStringLiteral("return_failed"), {failure, SystemSound::alert}},
        {QStringLiteral("return_scheduled"), {success, SystemSound::click}},
        {QStringLiteral("delay_notice"), {failure, SystemSound::alert}},
        {QStringLiteral("runsheet_closed"), {success, SystemSound::click}},
        {QStringLiteral("offline_pending"), {failure, SystemSound::alert}},
        {QStringLiteral("alert_new_critical"), {failure, SystemSound::alert}},
        {QStringLiteral("all_clear"), {success, SystemSound::click}},
    };
    return table;
}

}  // namespace

std::optional<FeedbackSound> feedbackSoundFor(const QString& event) {
    const auto found = soundTable().constFind(event);
    if (found == soundTable().cend()) return std::nullopt;
    return *found;
}

QString feedbackChannelFor(const QString& event) {
    if (event.startsWith(QLatin1String("scan_"))) return QStringLiteral("scan");
    if (event.contains(QLatin1String("success")) || event == QLatin1String("all_clear") ||
        event == QLatin1String("return_scheduled") || event == QLatin1String("runsheet_closed"))
        return QStringLiteral("feedback_a");
    return QStringLiteral("feedback_b");
}

}  // namespace tarvo
