#pragma once

#include <atomic>

class QString;

namespace tarvo {

// The interface language in force, for every reader: views, models, printing and workers alike. One
// atomic flag, so a read costs a load and is safe from any thread while the UI thread switches. The
// language state (LocaleNotifier) owns the value and is the only writer in the program; tests set it
// directly. "ar" until the stored choice is read or the user picks one.
class AppLocaleRegistry {
public:
    static bool isEn() { return english_.load(std::memory_order_relaxed); }
    // "ar" or "en".
    static const QString& code();
    // "en" when the code, lower-cased, starts with "en", else "ar".
    static void update(const QString& languageCode);

private:
    static inline std::atomic<bool> english_ = false;
};

}  // namespace tarvo
