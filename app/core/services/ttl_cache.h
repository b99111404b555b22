#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace tarvo {

// An in-memory cache with a freshness window and a longer stale window, for reads that may fall back
// to an older answer when the backend fails. Entries are never evicted by age, only replaced or
// invalidated; an age of exactly a window still counts as inside it.
template <typename T>
class TtlCache {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::chrono::seconds freshWindow{60};
    static constexpr std::chrono::seconds staleWindow{900};

    explicit TtlCache(Clock clock = &std::chrono::system_clock::now) : clock_(std::move(clock)) {}

    std::optional<T> get(const QString& key) const { return storedWithin(key, freshWindow); }
    std::optional<T> getStaleAllowed(const QString& key) const { return storedWithin(key, staleWindow); }

    void put(const QString& key, T value) { entries_.insert(key, Entry{std::move(value), clock_()}); }

    // One key's entry, or every entry when no key is given.
    void invalidate(const std::optional<QString>& key = std::nullopt) {
        if (key) {
            entries_.remove(*key);
        } else {
            entries_.clear();
        }
    }

    // Entries held, whatever their age.
    qsizetype size() const { return entries_.size(); }

private:
    struct Entry {
        T value;
        std::chrono::system_clock::time_point storedAt;
    };

    std::optional<T> storedWithin(const QString& key, std::chrono::seconds window) const {
        const auto found = entries_.constFind(key);
        if (found == entries_.cend() || clock_() - found->storedAt > window) return std::nullopt;
        return found->value;
    }

    Clock clock_;
    QHash<QString, Entry> entries_;
};

}  // namespace tarvo
