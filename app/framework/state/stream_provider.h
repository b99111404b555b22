#pragma once

#include "framework/state/async_node.h"
#include "framework/state/family.h"
#include "framework/state/ref.h"

#include <exception>
#include <functional>

namespace tarvo {

namespace detail {
template <typename T>
class StreamNode;
}

// Where a stream's source hands its events. Copy it into callbacks freely: once the provider rebuilds or
// its container ends, a sink's events are dropped.
template <typename T>
class StreamSink {
public:
    void add(T value) const { detail::AsyncNode<T>::deliver(stamp_, AsyncValue<T>::data(std::move(value))); }
    void addError(std::exception_ptr error) const {
        detail::AsyncNode<T>::deliver(stamp_, AsyncValue<T>::error(std::move(error)));
    }

private:
    template <typename>
    friend class detail::StreamNode;
    explicit StreamSink(detail::BuildStamp stamp) : stamp_(std::move(stamp)) {}

    detail::BuildStamp stamp_;
};

namespace detail {
template <typename T>
class StreamNode final : public AsyncNode<T> {
public:
    using Create = std::function<void(Ref&, StreamSink<T>)>;

    StreamNode(ProviderContainer& container, Create create) : AsyncNode<T>(container), create_(std::move(create)) {}

private:
    void build() override {
        this->startLoading();
        const BuildStamp stamp = this->stamp(false);
        try {
            Ref ref(stamp);
            create_(ref, StreamSink<T>(stamp));
        } catch (...) {
            this->deliver(stamp, AsyncValue<T>::error(std::current_exception()));
        }
    }

    Create create_;
};
}  // namespace detail

// The latest event of a source, as an AsyncValue<T> (loading until the first one). The factory
// subscribes the sink to its source and ends the subscription in ref.onDispose, e.g. for a Qt signal:
//   const StreamProvider<QString> titleProvider([](Ref& ref, StreamSink<QString> sink) {
//       auto connection = QObject::connect(source, &Source::titleChanged, [sink](const QString& t) { sink.add(t); });
//       ref.onDispose([connection] { QObject::disconnect(connection); });
//   });
template <typename T>
class StreamProvider : public detail::ProviderWith<detail::StreamNode<T>> {
    using Base = detail::ProviderWith<detail::StreamNode<T>>;

public:
    explicit StreamProvider(typename Base::Create create) : Base(detail::ProviderKey(this), std::move(create)) {}

private:
    template <typename, typename>
    friend class Family;
    StreamProvider(detail::ProviderKey key, typename Base::Create create) : Base(std::move(key), std::move(create)) {}
};

template <typename T, typename Arg>
using StreamProviderFamily = Family<StreamProvider<T>, Arg>;

}  // namespace tarvo
