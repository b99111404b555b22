#pragma once

#include "framework/state/async_value.h"
#include "framework/state/consumer.h"
#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtGui/QIcon>
#include <exception>
#include <functional>

class QStackedLayout;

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
    TextSource actionLabel;
    std::function<void()> action;
};

// The part of AsyncValueView that does not depend on the value's type: one of the shared loading,
// error and empty views, or the caller's data view.
class AsyncValueFrame : public View {
    Q_OBJECT
public:
    enum class Showing { loading, error, empty, data };

    Showing showing() const { return showing_; }

protected:
    AsyncValueFrame(QWidget* dataView, AsyncEmptyState empty, TextSource loading, TextSource errorPrefix,
                    std::function<void()> retry, QWidget* parent);

    void showLoading();
    // The friendly message of the error, in the language in force, with a retry button.
    void showError(std::exception_ptr error);
    void showEmpty();
    void showData();

private:
    void showPage(QWidget* page, Showing showing);
    QString errorMessage() const;

    QStackedLayout* stack_;
    QWidget* data_;
    AppLoadingView* loading_;
    AppErrorView* error_;
    AppEmptyView* empty_;
    std::exception_ptr shownError_;
    TextSource errorPrefix_;
    Showing showing_ = Showing::loading;
};

// The one way a screen shows a backend read: it watches an asynchronous provider and shows the shared
// loading view while there is no value, the error view with the friendly message and a retry that
// invalidates the provider, the empty view when `isEmpty` says so, and `dataView` otherwise, after
// `show` has filled it. During a reload the last data stays on screen (the provider keeps it). A
// `loading` text is shown under the spinner, an `errorPrefix` before the friendly message.
//   new AsyncValueView(zonesProvider, table_,
//                      {.show = [this](const QList<Zone>& zones) { model_->setZones(zones); },
//                       .isEmpty = [](const QList<Zone>& zones) { return zones.isEmpty(); },
//                       .empty = {.title = bilingual(u"مفيش مناطق"_s, u"No zones"_s)}});
template <typename T>
struct AsyncViewParts {
    std::function<void(const T&)> show;
    std::function<bool(const T&)> isEmpty;
    AsyncEmptyState empty;
    TextSource loading;
    TextSource errorPrefix;
};

template <detail::StateProvider P, typename T = typename P::State::ValueType>
class AsyncValueView : public AsyncValueFrame {
public:
    AsyncValueView(const P& provider, QWidget* dataView, AsyncViewParts<T> parts, QWidget* parent = nullptr,
                   ProviderContainer& container = rootContainer())
        : AsyncValueFrame(
              dataView, parts.empty, parts.loading, parts.errorPrefix,
              [this] { consumer_.container().invalidate(provider_); }, parent),
          provider_(provider),
          parts_(std::move(parts)),
          consumer_(container) {
        consumer_.watch(provider_, [this](const AsyncValue<T>& value) { follow(value); });
    }

private:
    void follow(const AsyncValue<T>& value) {
        if (value.hasError()) return showError(value.error());
        if (!value.hasValue()) return showLoading();
        if (parts_.show) parts_.show(value.value());
        if (parts_.isEmpty && parts_.isEmpty(value.value())) return showEmpty();
        showData();
    }

    P provider_;
    AsyncViewParts<T> parts_;
    Consumer consumer_;  // last, so its subscriptions end before the members they use
};

}  // namespace tarvo
