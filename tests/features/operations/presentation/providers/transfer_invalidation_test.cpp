/*
 * Checks which views are read again after a transfer between branches. The fixture watches the
 * branch views in a container that logs builds, calls invalidateTransferScopes with a counting
 * callback, and compares the log with the expected views. The callback stands for refreshing open
 * shipment details, which happens only when no affected shipment is named.
 */
#include "features/branches/branch_view_builds.h"
#include "features/operations/presentation/providers/transfer_invalidation.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Every branch view watched, over a container that logs what it builds.
class TransferInvalidation : public ::testing::Test {
protected:
    // Declared before container_, whose initializer calls views.overrides().
    BranchViewBuilds views;
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>(views.overrides());
    int detailRefreshes = 0;

    void SetUp() override { views.watchEveryView(*container_); }
    void TearDown() override { container_.reset(); }

    void invalidate(const QString& manifestId, std::optional<qint64> origin, std::optional<qint64> target,
                    std::optional<QStringList> affected = std::nullopt) {
        invalidateTransferScopes(*container_, [this] { ++detailRefreshes; }, manifestId, origin, target, affected);
    }
};

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

}  // namespace

TEST_F(TransferInvalidation, BothEndsEveryPageAndTheManifestsItemsAreReadAgainThenOpenDetails) {
    invalidate(u"m1"_s, 3, 7);
    EXPECT_EQ(views.rebuilt(), sorted(BranchViewBuilds::pagesAndHubs({3, 7}) << u"items m1"_s));
    EXPECT_EQ(detailRefreshes, 1);
}

TEST_F(TransferInvalidation, OneBranchAtBothEndsIsReadOnceAndAMissingEndOrIdReadsNothingOfItsOwn) {
    const struct {
        const char* name;
        std::optional<qint64> origin;
        std::optional<qint64> target;
        QList<qint64> hubs;
    } cases[] = {
        {"the same branch at both ends", 9, 9, {9}},
        {"a target that is no branch", 7, std::nullopt, {7}},
        {"no branch at all", std::nullopt, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The container is kept from case to case, so the log is emptied to show this case alone.
        views.forget();
        // An empty manifest id: no items entry is expected, only the pages and the hubs.
        invalidate(QString(), c.origin, c.target);
        EXPECT_EQ(views.rebuilt(), sorted(BranchViewBuilds::pagesAndHubs(c.hubs)));
    }
    // One callback per case, since none of them names shipments.
    EXPECT_EQ(detailRefreshes, 3);
}

TEST_F(TransferInvalidation, NamedShipmentsAreReadAgainOnceInsteadOfEveryOpenDetail) {
    // The blank id is dropped and the repeated s1 counts once, leaving one detail and one branch
    // state to read.
    invalidate(u"m2"_s, 3, std::nullopt, QStringList{u"s1"_s, u""_s, u"s1"_s});
    EXPECT_EQ(views.rebuilt(),
              sorted(BranchViewBuilds::pagesAndHubs({3}) << u"items m2"_s << u"detail s1"_s << u"branch state s1"_s));
    EXPECT_EQ(detailRefreshes, 0);

    // A list that is empty, or holds only blanks, counts as no list: the callback runs again, once
    // for each of the two.
    for (const QStringList& none : {QStringList(), QStringList{u""_s, u""_s}}) {
        views.forget();
        invalidate(u"m2"_s, 3, std::nullopt, none);
        EXPECT_FALSE(views.rebuilt().contains(u"detail s1"_s));
    }
    EXPECT_EQ(detailRefreshes, 2);
}

TEST_F(TransferInvalidation, AnEntryNobodyWatchesIsNotReadUntilItIsAskedFor) {
    // A second container without subscriptions, in contrast to container_. The summary is built
    // once by a plain read, so there is an entry to invalidate.
    auto fresh = std::make_unique<ProviderContainer>(views.overrides());
    (void)fresh->read(branchWarehouseSummaryProvider(3));
    views.forget();
    invalidateTransferScopes(*fresh, [] {}, u"m1"_s, 3, 7);
    EXPECT_TRUE(views.rebuilt().isEmpty());
    (void)fresh->read(branchWarehouseSummaryProvider(3));
    // The invalidation only marked the entry stale; this second read is what builds it.
    EXPECT_EQ(views.rebuilt(), QStringList{u"summary 3"_s});
}
