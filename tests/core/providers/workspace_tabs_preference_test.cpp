/*
 * Checks the workspace tabs switch, which answers false at once and takes up its stored value only
 * when a posted event is handled. The tests therefore read the provider, let the queue run through
 * handlePostedEvents, and read again. They also cover a choice made before that event, a restart
 * on the same store, and a container that ends while the event is still waiting.
 */
#include "core/providers/workspace_providers.h"

#include "core/services/preference_store.h"
#include "framework/state/provider_container.h"

#include "support/qt_printers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

using namespace tarvo;

namespace {

// Events posted before this call have been handled once it returns true.
bool handlePostedEvents() {
    bool reached = false;
    // The queued call lines up behind events already posted to this thread, so once it has run,
    // the notifier's earlier read has run too.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&reached] { reached = true; }, Qt::QueuedConnection);
    return waitUntil([&] { return reached; });
}

class WorkspaceTabsPreferenceTest : public ::testing::Test {
protected:
    std::unique_ptr<ProviderContainer> makeContainer() {
        return std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{workspaceTabsEnabledProvider.overrideWith(
            [this] { return std::make_unique<WorkspaceTabsPreferenceNotifier>(store); })});
    }

    QTemporaryDir dir;
    PreferenceStore store{dir.filePath(u"prefs.sqlite"_s)};
    const QString key = u"tarvo.ui.workspace_tabs_enabled"_s;
};

}  // namespace

TEST_F(WorkspaceTabsPreferenceTest, AnswersFalseAtOnceThenTakesTheStoredValue) {
    struct Case {
        const char* name;
        std::optional<bool> stored;
        bool afterRead;
    };
    const Case cases[] = {{"stored on", true, true}, {"stored off", false, false}, {"nothing stored", std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so the value of the case before would otherwise reach the one
        // with nothing stored.
        store.remove(key);
        if (c.stored) {
            ASSERT_TRUE(store.setBool(key, *c.stored));
        }
        auto container = makeContainer();
        EXPECT_FALSE(container->read(workspaceTabsEnabledProvider));
        ASSERT_TRUE(handlePostedEvents());
        EXPECT_EQ(container->read(workspaceTabsEnabledProvider), c.afterRead);
    }
}

TEST_F(WorkspaceTabsPreferenceTest, AChoiceBeforeTheReadWinsAndSurvivesARestart) {
    ASSERT_TRUE(store.setBool(key, false));
    {
        auto container = makeContainer();
        // The store still says false when the delayed read is handled, so this shows that a late
        // read does not overwrite the user's choice.
        container->read(workspaceTabsEnabledProvider.notifier()).setEnabled(true);
        EXPECT_TRUE(container->read(workspaceTabsEnabledProvider));
        ASSERT_TRUE(handlePostedEvents());
        EXPECT_TRUE(container->read(workspaceTabsEnabledProvider));
    }
    EXPECT_EQ(store.getBool(key), true);
    auto restarted = makeContainer();
    // The first read creates the notifier and starts its delayed read; without it the queue would
    // hold nothing to wait for.
    restarted->read(workspaceTabsEnabledProvider);
    ASSERT_TRUE(handlePostedEvents());
    EXPECT_TRUE(restarted->read(workspaceTabsEnabledProvider));
}

TEST_F(WorkspaceTabsPreferenceTest, AReadThatArrivesAfterTheContainerEndedIsDropped) {
    ASSERT_TRUE(store.setBool(key, true));
    // The stored value is true, so the pending read has something to deliver to a notifier that is
    // already gone.
    makeContainer()->read(workspaceTabsEnabledProvider);  // the container ends before the read runs
    EXPECT_TRUE(handlePostedEvents());
}
