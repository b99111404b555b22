/*
 * Checks that the fetcher's limit covers the whole transfer and not just the silence between
 * pieces, and that a quick image still arrives at full size.
 */
#include "core/widgets/brand/plain_image_fetcher.h"

#include "framework/async/wait_for_task.h"
#include "support/fake_backend.h"
#include "support/png_bytes.h"

#include <QtGui/QImage>
#include <gtest/gtest.h>

using namespace tarvo;
using namespace std::chrono_literals;

TEST(PlainImageFetcher, AnImageThatKeepsTricklingEndsAtTheTimeLimit) {
    FakeBackend backend;
    const QByteArray png = pngBytes(Qt::red, QSize(64, 64));
    // Never silent for long, but far longer in all than the fetcher's limit.
    backend.on("GET", "/slow.png").reply(FakeReply(200, png, "image/png").trickled(4, 40ms));
    backend.on("GET", "/quick.png").reply(FakeReply(200, png, "image/png"));
    // Each pause of 40 ms is far below 300 ms, so a limit on silence alone would never end the
    // slow fetch.
    PlainImageFetcher fetcher(300ms);
    EXPECT_TRUE(waitForTask(fetcher.fetch(backend.url("/slow.png"), ImageKind::logo)).isNull());
    EXPECT_EQ(waitForTask(fetcher.fetch(backend.url("/quick.png"), ImageKind::logo)).size(), QSize(64, 64));
}
