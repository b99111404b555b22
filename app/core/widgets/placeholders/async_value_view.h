#pragma once

#include "framework/state/async_value.h"
#include "framework/state/consumer.h"
#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtGui/QIcon>
#include <concepts>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

class QVBoxLayout;

namespace tarvo {

class AppEmptyView;
class AppErrorView;
class AppLoadingView;

// What the empty view of an asynchronous area says; no title means the data is never shown as empty.
// A call to action shows when it has both a label and a callback.
struct AsyncEmptyState {
    TextSource title;
    TextSource message;
    QIcon icon;
    // The icon's colour in place of the secondary text colour.
    std::optional<quint32> iconColor;
    TextSource actionLabel;
    std::function<void()> action;
};

// A page of the screen's own in place of the shared error view, where a screen shows its failure its own
// way: `setMessage` gets the prefixed friendly message.
struct AsyncErrorPage {
    QWidget* view = nullptr;
    std::function<void(const QString&)> setMessage;
};

// The part of AsyncValueView that does not depend on the value's type: one of the shared loading,
// error and empty views, or the caller's data view.
class AsyncValueFrame : public View {
    Q_OBJECT
public:
    enum class Showing { loading, error, empty, data };
    // The words an error is shown in after the prefix; the friendly message unless a screen says otherwise.
    using ErrorText = std::function<QString(const std::exception_ptr&)>;

    Showing showing() const { return showing_; }
    // The shared empty view, for a screen whose call to action comes and goes with its state.
    AppEmptyView* emptyView() const { return empty_; }

protected:
    AsyncValueFrame(QWidget* dataView, AsyncEmptyState empty, TextSource loading, TextSource errorPrefix,
                    ErrorText errorText, std::function<void()> retry, AsyncErrorPage errorPage, QWidget* parent,
                    TextSource errorTitle = {}, TextSource loadingDetail = {}, QWidget* loadingPage = nullptr);

    void showLoading();
    // The friendly message of the error, in the language in force, with a retry button.
    void showError(std::exception_ptr error);
    void showEmpty();
    void showData();

private:
    void showPage(QWidget* page, Showing showing);
    QString errorMessage() const;

    QVBoxLayout* pages_;  // one page shown at a time
    QWidget* data_;
    AppLoadingView* loading_;
    QWidget* loadingPage_;  // the shared loading view, or the screen's own
    AppErrorView* error_ = nullptr;
    AsyncErrorPage errorPage_;
    AppEmptyView* empty_;
    std::exception_ptr shownError_;
    TextSource errorPrefix_;
    ErrorText errorText_;
    Showing showing_ = Showing::loading;
};

// The one way a screen shows a backend read: it watches an asynchronous provider and shows the shared
// loading view while there is no value, the error view with the friendly message and a retry that
// invalidates the provider, the empty view when `isEmpty` says so, and `dataView` otherwise, after
// `show` has filled it. During a reload the last data stays on screen (the provider keeps it). A
// `loading` text is shown under the spinner (with a `loadingDetail`, both in a box), an `errorPrefix` before the
// friendly message (or before what `errorText` makes of the failure, where a screen shows the failure's own words);
// `retry` replaces what the retry does, `errorPage` the shared error view, `loadingPage` the shared loading view (a
// placeholder shaped like the page); an `errorTitle` replaces the shared error view's own title.
//   new AsyncValueView(zonesProvider, table_,
//                      {.show = [this](const QList<Zone>& zones) { model_->setZones(zones); },
//                       .isEmpty = [](const QList<Zone>& zones) { return zones.isEmpty(); },
//                       .empty = {.title = bilingual(u"مفيش مناطق"_s, u"No zones"_s)}});
// Over a notifier or controller whose state is not an AsyncValue, a function reads one from its state
// (a paged list's, `pagedListValue<State>`), and the retry is usually one of its actions:
//   new AsyncValueView(deletedArchiveProvider, &pagedListValue<DeletedArchiveState>, list_,
//                      {.retry = [this] { read(deletedArchiveProvider.notifier()).refresh(); }});
template <typename T>
struct AsyncViewParts {
    std::function<void(const T&)> show;
    std::function<bool(const T&)> isEmpty;
    AsyncEmptyState empty;
    TextSource loading;
    TextSource errorPrefix;
    AsyncValueFrame::ErrorText errorText;
    std::function<void()> retry;
    AsyncErrorPage errorPage;
    TextSource errorTitle;
    TextSource loadingDetail;
    QWidget* loadingPage = nullptr;
};

namespace detail {
template <typename S>
struct AsyncValueTypeOf {};
template <typename T>
struct AsyncValueTypeOf<AsyncValue<T>> {
    using type = T;
};
template <typename P, typename F>
using ReadAsyncValueType = typename std::invoke_result_t<F&, const typename P::State&>::ValueType;
}  // namespace detail

template <detail::StateProvider P, typename T = typename detail::AsyncValueTypeOf<typename P::State>::type>
class AsyncValueView : public AsyncValueFrame {
public:
    using State = typename P::State;
    using ValueOf = std::function<AsyncValue<T>(const State&)>;

    AsyncValueView(const P& provider, QWidget* dataView, AsyncViewParts<T> parts, QWidget* parent = nullptr,
                   ProviderContainer& container = rootContainer()) requires std::same_as<State, AsyncValue<T>>
        : AsyncValueView(provider, ValueOf(), dataView, std::move(parts), parent, container) {}

    AsyncValueView(const P& provider, ValueOf valueOf, QWidget* dataView, AsyncViewParts<T> parts,
                   QWidget* parent = nullptr, ProviderContainer& container = rootContainer())
        : AsyncValueFrame(dataView, parts.empty, parts.loading, parts.errorPrefix, parts.errorText,
                          retryOf(parts.retry), parts.errorPage, parent, parts.errorTitle, parts.loadingDetail,
                          parts.loadingPage),
          provider_(provider),
          valueOf_(std::move(valueOf)),
          parts_(std::move(parts)),
          consumer_(container) {
        consumer_.watch(provider_, [this](const State& state) {
            if (valueOf_) return follow(valueOf_(state));
            if constexpr (std::same_as<State, AsyncValue<T>>) follow(state);
        });
    }

private:
    std::function<void()> retryOf(std::function<void()> retry) {
        if (retry) return retry;
        return [this] { consumer_.container().invalidate(provider_); };
    }

    void follow(const AsyncValue<T>& value) {
        if (value.hasError()) return showError(value.error());
        if (!value.hasValue()) return showLoading();
        if (parts_.show) parts_.show(value.value());
        if (parts_.isEmpty && parts_.isEmpty(value.value())) return showEmpty();
        showData();
    }

    P provider_;
    ValueOf valueOf_;
    AsyncViewParts<T> parts_;
    Consumer consumer_;  // last, so its subscriptions end before the members they use
};

template <detail::StateProvider P, typename F>
requires std::invocable<F&, const typename P::State&> AsyncValueView(const P&, F, QWidget*,
                                                                     AsyncViewParts<detail::ReadAsyncValueType<P, F>>,
                                                                     QWidget* = nullptr,
                                                                     ProviderContainer& = rootContainer())
->AsyncValueView<P, detail::ReadAsyncValueType<P, F>>;

}  // namespace tarvo
