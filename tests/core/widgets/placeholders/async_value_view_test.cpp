/*
 * Checks a view that shows a value as loading, error, empty or data. The fixture's tests feed it
 * from a future provider whose loads each wait at a gate, so a test decides when a load ends and
 * with what answer. finish() stores that answer, opens the gate and waits until the container
 * stops reporting a load. The later tests feed the view from a plain notifier through a mapping
 * function and set its state directly.
 */
#include "core/widgets/placeholders/async_value_view.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/bound_text.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/text/clamped_text.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider_container.h"
#include "framework/view/language_change.h"
#include "support/gate.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <stdexcept>

using namespace tarvo;

namespace {

// Each load waits at its own gate, then gives the numbers or fails.
struct Loads {
    // Grows in step with answers: the same index in both belongs to one load.
    std::vector<std::unique_ptr<test::Gate>> gates;
    std::vector<std::optional<QList<int>>> answers;  // none: the load fails

    test::Gate& gate(size_t run) { return *gates.at(run); }
};
// The provider is a global whose function captures nothing, so it reaches the running test's
// records through this pointer. The fixture sets it before any load starts and clears it at the
// end.
Loads* loads = nullptr;

QCoro::Task<QList<int>> load(size_t run) {
    // The answer is read only after the gate opens, so it has to be stored by then. The index is
    // taken by value because the coroutine outlives the call that started it.
    co_await loads->gate(run);
    if (!loads->answers.at(run)) throw std::runtime_error("connection reset by peer");
    co_return *loads->answers.at(run);
}

const FutureProvider<QList<int>> numbersProvider([](Ref&) {
    // Taken before the push, so the first load is run 0 and a reload is run 1. The gate must be in
    // the list before load() starts, since load() looks it up there.
    const size_t run = loads->gates.size();
    loads->gates.push_back(std::make_unique<test::Gate>());
    loads->answers.push_back(std::nullopt);
    return load(run);
});

class AsyncValueViewTest : public ::testing::Test {
protected:
    AsyncValueViewTest() { loads = &runs; }
    ~AsyncValueViewTest() override {
        // The view goes first, while the container it reads is still alive. Opening the gates then
        // lets waiting loads end, and they still read their answers through the global pointer, so
        // it is cleared only after the events have run.
        view.reset();
        for (auto& gate : runs.gates) gate->open();
        QCoreApplication::processEvents();
        loads = nullptr;
        // The language is global, and one test leaves it at English; without this the next test
        // would find the wrong texts.
        AppLocaleRegistry::update(u"ar"_s);
        applyLanguageChange(Qt::RightToLeft);
    }

    void make(std::function<void()> emptyAction = {}) {
        shown = new QLabel;
        // The data part shows how many numbers there are, not the numbers: {1, 2, 3} gives "3" and
        // {7} gives "1".
        view = std::make_unique<AsyncValueView<FutureProvider<QList<int>>>>(
            numbersProvider, shown,
            AsyncViewParts<QList<int>>{
                .show = [this](const QList<int>& numbers) { shown->setText(QString::number(numbers.size())); },
                .isEmpty = [](const QList<int>& numbers) { return numbers.isEmpty(); },
                .empty = {.title = bilingual(u"مفيش أرقام"_s, u"No numbers"_s),
                          .actionLabel = bilingual(u"ضيف رقم"_s, u"Add a number"_s),
                          .action = std::move(emptyAction)}},
            nullptr, container);
        view->show();
    }
    void finish(size_t run, std::optional<QList<int>> answer) {
        // Stored before the gate opens, because the load reads it on resuming. Left as none, it
        // makes the load throw.
        runs.answers.at(run) = std::move(answer);
        runs.gate(run).open();
        // On a timeout ASSERT_TRUE returns from finish() only; the calling test records the
        // failure but goes on.
        ASSERT_TRUE(waitUntil([&] { return !container.read(numbersProvider).isLoading(); }));
    }
    AsyncValueFrame::Showing showing() const { return view->showing(); }

    // Members are destroyed in reverse order, so these records outlive the container and the view
    // declared below.
    Loads runs;
    ProviderContainer container;
    QLabel* shown = nullptr;
    std::unique_ptr<AsyncValueFrame> view;
};

using Showing = AsyncValueFrame::Showing;

TEST_F(AsyncValueViewTest, LoadingThenTheFriendlyErrorWhoseRetryLoadsAgain) {
    make();
    EXPECT_EQ(showing(), Showing::loading);
    finish(0, std::nullopt);
    EXPECT_EQ(showing(), Showing::error);
    const QString friendly = friendlyErrorMessage(container.read(numbersProvider).error());
    EXPECT_EQ(findByKey<ClampedText>(view.get(), "app_error_message")->text(), friendly);

    click(findByKey<PaintedButton>(view.get(), "app_error_retry"));
    // The retry must have started a second load by now, since finish(1) uses that load's gate.
    ASSERT_EQ(runs.gates.size(), 2u);
    finish(1, QList<int>{1, 2, 3});
    EXPECT_EQ(showing(), Showing::data);
    EXPECT_EQ(shown->text(), u"3"_s);
}

TEST_F(AsyncValueViewTest, EmptyDataShowsTheEmptyViewInTheLanguageInForce) {
    int added = 0;
    make([&added] { ++added; });
    finish(0, QList<int>{});
    EXPECT_EQ(showing(), Showing::empty);
    // Looked up once and read again after the switch, so the same widgets must change their texts
    // in place.
    const auto* title = findByKey<ClampedText>(view.get(), "app_empty_title");
    auto* action = findByKey<PaintedButton>(view.get(), "app_empty_action");
    EXPECT_EQ(title->text(), u"مفيش أرقام"_s);
    EXPECT_EQ(action->text(), u"ضيف رقم"_s);
    AppLocaleRegistry::update(u"en"_s);
    applyLanguageChange(Qt::LeftToRight);
    EXPECT_EQ(title->text(), u"No numbers"_s);
    EXPECT_EQ(action->text(), u"Add a number"_s);
    click(action);
    EXPECT_EQ(added, 1);
}

TEST_F(AsyncValueViewTest, AnEmptyViewWithoutACallbackOffersNoAction) {
    make();
    finish(0, QList<int>{});
    // isVisibleTo() asks about the button's state relative to the view, so it does not depend on
    // the view itself being on screen.
    EXPECT_FALSE(findByKey<PaintedButton>(view.get(), "app_empty_action")->isVisibleTo(view.get()));
}

TEST_F(AsyncValueViewTest, AReloadKeepsTheDataOnScreenUntilTheNewAnswer) {
    make();
    finish(0, QList<int>{7});
    container.invalidate(numbersProvider);
    ASSERT_EQ(runs.gates.size(), 2u);
    // The second load is still waiting at its gate here, yet the view must not fall back to
    // loading.
    EXPECT_EQ(showing(), Showing::data);
    EXPECT_EQ(shown->text(), u"1"_s);
    finish(1, QList<int>{7, 8});
    EXPECT_EQ(shown->text(), u"2"_s);
}

}  // namespace

namespace {

// A list held by a notifier whose state is not an async value: numbers, or a failure with none shown.
struct NumbersState {
    std::optional<QList<int>> numbers;
    std::exception_ptr error;
    // Does no loading; it only lets a test see that the retry action ran.
    int retries = 0;
    bool operator==(const NumbersState&) const = default;
};

class NumbersNotifier : public Notifier<NumbersState> {
public:
    void set(NumbersState next) { setState(std::move(next)); }
    void retry() {
        // Changes a copy and passes it to setState(), the same path set() takes, and so keeps the
        // numbers and the error as they were.
        NumbersState next = state();
        ++next.retries;
        setState(std::move(next));
    }

protected:
    NumbersState build() override { return {}; }
};
const NotifierProvider<NumbersNotifier> numbersNotifierProvider;

AsyncValue<QList<int>> numbersValue(const NumbersState& state) {
    // Numbers win over an error when both are set, and a state with neither, as build() gives,
    // counts as loading.
    if (state.numbers) return AsyncValue<QList<int>>::data(*state.numbers);
    if (state.error) return AsyncValue<QList<int>>::error(state.error);
    return AsyncValue<QList<int>>::loading();
}

}  // namespace

TEST(AsyncValueViewOverANotifier, ReadsItsStateAndShowsTheFailureOnTheScreensOwnPageWithItsOwnRetry) {
    ProviderContainer container;
    NumbersNotifier& numbers = container.read(numbersNotifierProvider.notifier());
    auto* shown = new QLabel;
    auto* failure = new QLabel;
    AsyncValueView view(numbersNotifierProvider, &numbersValue, shown,
                        {.show = [shown](const QList<int>& list) { shown->setText(QString::number(list.size())); },
                         .errorPrefix = bilingual(u"خطأ: "_s, u"Error: "_s),
                         .retry = [&numbers] { numbers.retry(); },
                         .errorPage = {failure, [failure](const QString& message) { failure->setText(message); }}},
                        nullptr, container);
    view.show();
    EXPECT_EQ(view.showing(), AsyncValueFrame::Showing::loading);

    const auto down = std::make_exception_ptr(std::runtime_error("connection reset by peer"));
    numbers.set({.error = down});
    // Read with no wait in between, so the view must have followed the notifier by the time set()
    // returns.
    EXPECT_EQ(view.showing(), AsyncValueFrame::Showing::error);
    EXPECT_TRUE(failure->isVisible());
    EXPECT_EQ(failure->text(), u"خطأ: "_s + friendlyErrorMessage(down));
    // The screen's own failure page stands in for the shared error view, which must not be created
    // beside it.
    EXPECT_EQ(view.findChild<AppErrorView*>(), nullptr);

    numbers.set({.numbers = QList<int>{4, 5}});
    EXPECT_EQ(view.showing(), AsyncValueFrame::Showing::data);
    EXPECT_EQ(shown->text(), u"2"_s);
}

TEST(AsyncValueViewOverANotifier, TheSharedErrorViewsRetryRunsTheGivenAction) {
    ProviderContainer container;
    NumbersNotifier& numbers = container.read(numbersNotifierProvider.notifier());
    // No error page is given this time, so the shared error view appears and its button must run
    // the action passed here.
    AsyncValueView view(numbersNotifierProvider, &numbersValue, new QLabel, {.retry = [&numbers] { numbers.retry(); }},
                        nullptr, container);
    view.show();
    numbers.set({.error = std::make_exception_ptr(std::runtime_error("down"))});
    click(findByKey<PaintedButton>(&view, "app_error_retry"));
    // retry() raises the count from 0 to 1, so one click must run the action exactly once.
    EXPECT_EQ(container.read(numbersNotifierProvider).retries, 1);
}
