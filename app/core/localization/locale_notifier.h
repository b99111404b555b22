#pragma once

#include "framework/state/notifier_provider.h"

#include <QtCore/QLocale>

#include <memory>

namespace tarvo {

class PreferenceStore;

// The interface language, Arabic or English: Arabic until the stored choice ("tarvo.locale") is read
// just after the first use, or the user picks one. It owns the language: it alone sets the flag every
// text pick reads (AppLocaleRegistry), before its own state changes. Every change re-labels the open views.
class LocaleNotifier : public Notifier<QLocale> {
public:
    explicit LocaleNotifier(PreferenceStore& store) : store_(store) {}

    // English for any English locale, else Arabic; stored as the user's choice. A stored choice still
    // being read is then ignored.
    void setLocale(const QLocale& locale);
    void toggleLocale();

protected:
    QLocale build() override;

private:
    void restoreStoredLanguage();
    void show(const QString& languageCode);

    PreferenceStore& store_;
    // Counts explicit changes, so a late read of the stored choice never overrides a newer one. Shared
    // so that the deferred read can tell whether this notifier still exists.
    std::shared_ptr<int> explicitChanges_ = std::make_shared<int>(0);
};

// The language code ("ar" or "en") of a locale of the interface.
QString languageCodeOf(const QLocale& locale);

extern const NotifierProvider<LocaleNotifier> localeProvider;

}  // namespace tarvo
