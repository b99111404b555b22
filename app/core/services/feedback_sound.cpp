/*
 * Maps an event name to the sound to play and to the channel it belongs to. The two lookups are
 * independent: the sound comes from a fixed table, the channel from the shape of the name, so a
 * new event needs checking in both.
 */
#include "core/services/feedback_sound.h"

#include <QtCore/QHash>

namespace tarvo {

namespace {

// The table copies these strings when it is first built, so the first lookup must come after this
// file's globals are initialised.
const QString scanTrue = u":/sounds/courier_scan_true.wav"_s;
const QString scanFalse = u":/sounds/courier_scan_false.wav"_s;
const QString success = u":/sounds/return_scan_success.wav"_s;
const QString failure = u":/sounds/return_scan_error.wav"_s;

const QHash<QString, FeedbackSound>& soundTable() {
    static const QHash<QString, FeedbackSound> table{
        {u"scan_line_received"_s, {scanTrue, SystemSound::click}},
        {u"scan_return_received"_s, {scanFalse, SystemSound::alert}},
        {u"scan_error"_s, {failure, SystemSound::alert}},
        {u"scan_warning"_s, {failure, SystemSound::alert}},
        {u"success"_s, {success, SystemSound::click}},
        {u"error"_s, {failure, SystemSound::alert}},
        {u"warning"_s, {failure, SystemSound::alert}},
        {u"delivery_success"_s, {success, SystemSound::click}},
        {u"return_failed"_s, {failure, SystemSound::alert}},
        {u"return_scheduled"_s, {success, SystemSound::click}},
        {u"delay_notice"_s, {failure, SystemSound::alert}},
        {u"runsheet_closed"_s, {success, SystemSound::click}},
        {u"offline_pending"_s, {failure, SystemSound::alert}},
        {u"alert_new_critical"_s, {failure, SystemSound::alert}},
        {u"all_clear"_s, {success, SystemSound::click}},
    };
    return table;
}

}  // namespace

// Names must match exactly; an unknown event has no sound, and the found entry is returned as a
// copy.
std::optional<FeedbackSound> feedbackSoundFor(const QString& event) {
    const auto found = soundTable().constFind(event);
    if (found == soundTable().cend()) return std::nullopt;
    return *found;
}

QString feedbackChannelFor(const QString& event) {
    // The prefix wins over the tests below: "scan_error" is on "scan", "delivery_success" on
    // "feedback_a", "return_failed" on "feedback_b".
    if (event.startsWith(u"scan_"_s)) return u"scan"_s;
    if (event.contains(u"success"_s) || event == u"all_clear"_s ||
        event == u"return_scheduled"_s || event == u"runsheet_closed"_s)
        return u"feedback_a"_s;
    // Unknown names also end here, even though feedbackSoundFor gives them nothing.
    return u"feedback_b"_s;
}

}  // namespace tarvo
