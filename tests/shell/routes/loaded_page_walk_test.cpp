// Every declared page, its reads answered with rows long enough to wrap, in both languages at a wide and
// a narrow width: no text drawn in less height than it needs, and nothing a screen reader cannot reach
// or name.
#include "core/network/laravel/backend_session.h"
#include "core/router/app_page.h"
#include "core/router/screen_registration.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "framework/state/root_container.h"
#include "support/auth_fixture.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/walk/page_walk_data.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <memory>

using namespace tarvo;

namespace {

bool stillLoading(QWidget* page) {
    for (const AsyncValueFrame* frame : page->findChildren<AsyncValueFrame*>())
        if (frame->isVisibleTo(page) && frame->showing() == AsyncValueFrame::Showing::loading) return true;
    return false;
}

// Until the page's reads are answered and no read follows them (nothing shown is loading and no request
// came in since the last look), then until its layouts are settled.
void settle(QWidget* page, const FakeBackend& backend) {
    qsizetype seen = -1;
    waitUntil([&] {
        const qsizetype now = backend.requests().size();
        const bool quiet = now == seen && !stillLoading(page);
        seen = now;
        return quiet;
    });
    EXPECT_TRUE(settleLayouts()) << "the page's layouts never stop asking for room";
}

}  // namespace

TEST_F(AuthTest, EveryDeclaredPageWithDataLoadedShowsEveryTextWholeAndNamesEveryPart) {
    ScopedFakePlatform platform;
    const std::vector<WalkedPage> pages = pageWalkPages();
    ASSERT_FALSE(pages.empty());
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage shown(QString::fromLatin1(language));
        for (const WalkedPage& walked : pages) {
            FakeBackend& answers = backendForCase();
            installPageWalkData(answers);
            BackendSession::instance().seed(QString::fromUtf16(pageWalkUserId), u"pw@x.io"_s, std::nullopt);
            ProviderScope scope{{authRepositoryProvider.overrideWithValue(std::make_shared<AuthRepository>())}};
            std::unique_ptr<QWidget> page(walked.request.screen->build(walked.request.state));
            ASSERT_NE(page, nullptr) << walked.page->path.toStdString();
            for (const int width : {1100, 380}) {
                SCOPED_TRACE(walked.page->path.toStdString() + " " + language + " " + std::to_string(width));
                page->resize(width, 900);
                page->show();
                settle(page.get(), answers);
                const QStringList cut = cutTexts(page.get());
                EXPECT_TRUE(cut.isEmpty()) << cut.join(u"; "_s).toStdString();
                const QStringList unnamed = unnamedControls(page.get());
                EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u", "_s).toStdString();
                const QStringList silent = silentParts(page.get());
                EXPECT_TRUE(silent.isEmpty()) << silent.join(u"; "_s).toStdString();
            }
            // Parts a rebuild let go wait for the event loop; they go before the scope their views read.
            page.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
