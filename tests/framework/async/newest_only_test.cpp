/*
 * Starts overlapping runs on one NewestOnly and opens their gates in a chosen order, to show that
 * a run's outcome is applied only while that run is the newest, not dropped, and its runner still
 * exists.
 */
#include "framework/async/newest_only.h"

#include "support/gate.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <memory>
#include <stdexcept>

using namespace tarvo;

namespace {

// An empty answer stands for a failure, raised only after the gate opens.
QCoro::Task<QString> answerAfter(test::Gate& gate, QString answer) {
    co_await gate;
    if (answer.isEmpty()) throw std::runtime_error("down");
    co_return answer;
}

}  // namespace

TEST(NewestOnly, OnlyTheNewestRunReachesItsApply) {
    QStringList applied;
    const auto record = [&applied](detail::Outcome<QString> outcome) {
        applied << (outcome.failed() ? u"failed"_s : outcome.take());
    };
    test::Gate first, second, dropped, late;
    auto runs = std::make_unique<NewestOnly>();
    runs->start([&] { return answerAfter(first, u"first"_s); }, record, "first");
    runs->start([&] { return answerAfter(second, QString()); }, record, "second");
    first.open();  // overtaken
    second.open();
    runs->start([&] { return answerAfter(dropped, u"dropped"_s); }, record, "dropped");
    runs->drop();
    dropped.open();
    // Not a coroutine, so the exception leaves the callable itself. It still arrives as a failed
    // outcome: the second "failed" below, after the one from the empty answer.
    runs->start([]() -> QCoro::Task<QString> { throw std::logic_error("refused before any task"); }, record, "refused");
    runs->start([&] { return answerAfter(late, u"late"_s); }, record, "late");
    runs.reset();
    late.open();  // its runner is gone
    EXPECT_EQ(applied, (QStringList{u"failed"_s, u"failed"_s}));
}
