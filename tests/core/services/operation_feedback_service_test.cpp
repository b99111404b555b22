/*
 * Checks which sound resource and channel an event name leads to, and that trouble with the sound
 * device stays hidden from the caller. Each test first puts a fake platform in place, then runs
 * the service's task to its end with waitForTask, and last reads what the fake audio recorded. The
 * service is given no audio object as an argument, so the fake has to exist before the call.
 */
#include "core/services/operation_feedback_service.h"

#include "framework/async/wait_for_task.h"
#include "framework/platform/platform_registrar.h"

#include "support/fake_audio.h"
#include "support/qt_printers.h"
#include "support/scoped_fake_platform.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <stdexcept>

using namespace tarvo;

namespace {

// Keeps order and repeats, so comparing the result with a list also checks how many sounds were
// played.
QStringList playedPaths(const FakeAudio& audio) {
    QStringList paths;
    for (const auto& play : audio.plays()) paths.append(play.resourcePath);
    return paths;
}

class ThrowingAudio : public FakeAudio {
public:
    // Throws instead of recording, so the failure arises inside the play call itself.
    void play(const QString&, const QString&, double) override { throw std::runtime_error("no sound device"); }
};

}  // namespace

TEST(OperationFeedbackService, EachEventPlaysItsShippedSoundAtFullVolume) {
    const std::pair<const char*, const char*> cases[] = {
        {"scan_line_received", ":/sounds/courier_scan_true.wav"},
        {"scan_return_received", ":/sounds/courier_scan_false.wav"},
        {"scan_error", ":/sounds/return_scan_error.wav"},
        {"scan_warning", ":/sounds/return_scan_error.wav"},
        {"success", ":/sounds/return_scan_success.wav"},
        {"error", ":/sounds/return_scan_error.wav"},
        {"warning", ":/sounds/return_scan_error.wav"},
        {"delivery_success", ":/sounds/return_scan_success.wav"},
        {"return_failed", ":/sounds/return_scan_error.wav"},
        {"return_scheduled", ":/sounds/return_scan_success.wav"},
        {"delay_notice", ":/sounds/return_scan_error.wav"},
        {"runsheet_closed", ":/sounds/return_scan_success.wav"},
        {"offline_pending", ":/sounds/return_scan_error.wav"},
        {"alert_new_critical", ":/sounds/return_scan_error.wav"},
        {"all_clear", ":/sounds/return_scan_success.wav"},
    };
    for (const auto& [event, path] : cases) {
        SCOPED_TRACE(event);
        // A new fake for each case starts with an empty record, so the one-element comparison
        // below sees this event's sounds alone.
        ScopedFakePlatform platform;
        waitForTask(OperationFeedbackService::play(QString::fromLatin1(event), HapticFeedbackLevel::medium));
        // Has to stop the case on failure, because the next line reads element 0 of the same
        // record.
        ASSERT_EQ(playedPaths(platform.audio()), QStringList{path});
        EXPECT_EQ(platform.audio().plays()[0].volume, 1.0);
        // A path that starts with ":/" names a Qt resource, so this fails when the sound was not
        // built into the binary.
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(path)));
        EXPECT_GT(QFile(QString::fromLatin1(path)).size(), 44);  // more than a bare WAV header
    }
}

TEST(OperationFeedbackService, EachKindOfSoundStopsItsOwnChannelFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"scan_error", "scan"},          {"scan_line_received", "scan"},  {"delivery_success", "feedback_a"},
        {"success", "feedback_a"},       {"all_clear", "feedback_a"},     {"return_scheduled", "feedback_a"},
        {"runsheet_closed", "feedback_a"}, {"offline_pending", "feedback_b"}, {"error", "feedback_b"},
        {"delay_notice", "feedback_b"},
    };
    for (const auto& [event, channel] : cases) {
        SCOPED_TRACE(event);
        ScopedFakePlatform platform;
        waitForTask(OperationFeedbackService::play(QString::fromLatin1(event), HapticFeedbackLevel::light));
        const QString name = QString::fromLatin1(channel);
        // The whole call list is compared: "scan_error" must give "stop scan" and then "play
        // scan", with no other channel touched in between.
        EXPECT_EQ(platform.audio().calls(), (QStringList{"stop " + name, "play " + name}));
    }
}

TEST(OperationFeedbackService, SuccessAndErrorAreTheirEventsWithSound) {
    ScopedFakePlatform platform;
    waitForTask(OperationFeedbackService::success());
    waitForTask(OperationFeedbackService::error());
    EXPECT_EQ(playedPaths(platform.audio()),
              (QStringList{":/sounds/return_scan_success.wav", ":/sounds/return_scan_error.wav"}));
}

TEST(OperationFeedbackService, NoSoundIsPlayedWhenSwitchedOffOrUnknown) {
    ScopedFakePlatform platform;
    // The event is one that normally has a sound, so the silence comes from the false flag. The
    // next call leaves the flag at its default, so there it comes from the unknown name.
    waitForTask(OperationFeedbackService::play(u"scan_error"_s, HapticFeedbackLevel::heavy, false));
    waitForTask(OperationFeedbackService::play(u"no_such_event"_s, HapticFeedbackLevel::light));
    EXPECT_TRUE(platform.audio().plays().isEmpty());
}

TEST(OperationFeedbackService, AMissingOrFailingSoundDeviceNeverFailsTheCaller) {
    ScopedFakePlatform platform;
    platform.audio().setAvailable(false);
    EXPECT_NO_THROW(waitForTask(OperationFeedbackService::play(u"scan_error"_s, HapticFeedbackLevel::heavy)));
    EXPECT_NO_THROW(waitForTask(OperationFeedbackService::success()));
    EXPECT_TRUE(platform.audio().plays().isEmpty());

    // From here on error() meets a device that throws rather than one that is unavailable. The
    // check covers both the call and the wait for its task.
    platformRegistrar().registerAudio(std::make_shared<ThrowingAudio>());
    EXPECT_NO_THROW(waitForTask(OperationFeedbackService::error()));
}
