/*
 * Checks providers that take an argument, where each distinct argument has its own state within a
 * container. Plain, notifier, future and stream providers are covered, along with overrides and
 * invalidation of one member or of the whole family. The list of built names grows with each run
 * of the greeting function, which tells a cached read from a rebuild. A gate suspends the detail
 * provider, so that its argument can be checked after the run resumes.
 */
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"
#include "framework/state/stream_provider.h"

#include "framework/state/cell.h"
#include "support/gate.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <memory>

using namespace tarvo;
using test::Gate;

namespace shop {
// A key type of the app's own, hashed the Qt way only.
struct Page {
    QString section;
    int number = 0;
    // Compares the same fields that qHash uses. Equal pages must hash alike, or a lookup could
    // miss the state they share.
    bool operator==(const Page&) const = default;
};
// Found through the namespace of its argument, so it has to stay beside Page.
size_t qHash(const Page& page, size_t seed = 0) { return qHashMulti(seed, page.section, page.number); }
}  // namespace shop

namespace {
QStringList built;

const ProviderFamily<QString, QString> greetingFamily([](Ref&, const QString& name) {
    built.append(name);
    return "hello " + name;
});
const ProviderFamily<QString, QString> farewellProvider([](Ref&, const QString& name) { return "bye " + name; });
const ProviderFamily<int, int> scaledProvider([](Ref& ref, const int& factor) {
    return ref.watch(test::cellProvider) * factor;
});
const ProviderFamily<QString, shop::Page> pageTitleProvider([](Ref&, const shop::Page& page) {
    return u"%1 %2"_s.arg(page.section).arg(page.number);
});

// Renewed before each test, so a gate opened by one test does not let the next one's run straight
// through. It must exist before detailProvider is read, because the run dereferences it.
std::unique_ptr<Gate> detailGate;
const FutureProviderFamily<QString, QString> detailProvider([](Ref&, const QString& id) -> QCoro::Task<QString> {
    co_await *detailGate;
    co_return "detail of " + id;  // the argument is still there after suspending
});

class Counter : public Notifier<int> {
public:
    explicit Counter(int start) : start_(start) {}
    void increment() { setState(state() + 1); }

protected:
    int build() override { return start_; }

private:
    int start_;
};
// The argument reaches the notifier through its constructor, as build takes none.
const NotifierProviderFamily<Counter, int> counterProvider([](const int& start) {
    return std::make_unique<Counter>(start);
});

const StreamProviderFamily<int, QString> lengthProvider([](Ref&, StreamSink<int> sink, const QString& text) {
    sink.add(int(text.size()));
});

class FamilyState : public ::testing::Test {
protected:
    void SetUp() override {
        built.clear();
        detailGate = std::make_unique<Gate>();
    }
    ProviderContainer container_;
};
}  // namespace

TEST_F(FamilyState, EqualArgumentsShareAStateAndOthersHaveTheirOwn) {
    EXPECT_EQ(container_.read(greetingFamily("Sara")), "hello Sara");
    // This string is put together at run time, so sharing the state shows that arguments are
    // compared by content.
    EXPECT_EQ(container_.read(greetingFamily(u"Sa"_s + "ra")), "hello Sara");
    EXPECT_EQ(container_.read(greetingFamily("Omar")), "hello Omar");
    EXPECT_EQ(container_.read(farewellProvider("Sara")), "bye Sara");  // another family, the same argument
    // Three greeting reads with two distinct names make two builds; the farewell provider does not
    // record its runs.
    EXPECT_EQ(built, (QStringList{"Sara", "Omar"}));
    EXPECT_EQ(container_.read(pageTitleProvider({"news", 2})), "news 2");
    EXPECT_EQ(container_.read(pageTitleProvider({"news", 3})), "news 3");
}

TEST_F(FamilyState, EachKindOfProviderHasAFamily) {
    test::setCell(container_, 2);
    EXPECT_EQ(container_.read(scaledProvider(3)), 6);
    EXPECT_EQ(container_.read(scaledProvider(5)), 10);

    container_.read(counterProvider(10).notifier()).increment();
    EXPECT_EQ(container_.read(counterProvider(10)), 11);
    // The increment changed only the state for 10, so the member for 20 still has its starting
    // value.
    EXPECT_EQ(container_.read(counterProvider(20)), 20);

    // The length counts UTF-16 units, not bytes: four Arabic letters take eight bytes in UTF-8 but
    // give 4.
    EXPECT_EQ(container_.read(lengthProvider("سلام")), AsyncValue<int>::data(4));
}

TEST_F(FamilyState, AMembersRunKeepsItsArgumentWhileSuspended) {
    EXPECT_TRUE(container_.read(detailProvider("a-17")).isLoading());
    detailGate->open();
    // Opening the gate resumes the run within the call, so the result is there without a turn of
    // the event loop.
    EXPECT_EQ(container_.read(detailProvider("a-17")), AsyncValue<QString>::data("detail of a-17"));
}

TEST_F(FamilyState, ARunOutlivingItsContainerStillHasItsArgument) {
    {
        ProviderContainer container;
        EXPECT_TRUE(container.read(detailProvider("a-18")).isLoading());
    }
    detailGate->open();  // resumes into the run's own copy of the argument and lands nowhere
}

TEST_F(FamilyState, AMemberOverrideWinsOverTheFamilysOverride) {
    // The family's override serves any name without one of its own, and Omar's own override wins
    // for Omar. Neither calls the greeting function above, so built stays empty.
    ProviderContainer container({
        greetingFamily.overrideWith([](Ref&, const QString& name) { return "hi " + name; }),
        greetingFamily("Omar").overrideWithValue("welcome back, Omar"),
    });
    EXPECT_EQ(container.read(greetingFamily("Sara")), "hi Sara");
    EXPECT_EQ(container.read(greetingFamily("Omar")), "welcome back, Omar");
    EXPECT_TRUE(built.isEmpty());
}

TEST_F(FamilyState, InvalidatingTheFamilyRebuildsEveryMember) {
    container_.read(greetingFamily("Sara"));
    container_.read(greetingFamily("Omar"));
    container_.read(farewellProvider("Sara"));
    container_.invalidate(greetingFamily);
    container_.read(greetingFamily("Sara"));
    container_.read(greetingFamily("Omar"));
    // Each name is built once before and once after the invalidation, when it is read again.
    EXPECT_EQ(built, (QStringList{"Sara", "Omar", "Sara", "Omar"}));

    container_.invalidate(greetingFamily("Sara"));  // one member only
    container_.read(greetingFamily("Sara"));
    container_.read(greetingFamily("Omar"));
    // Four builds so far and one more for Sara; Omar's state was still valid.
    EXPECT_EQ(built.size(), 5);
}
