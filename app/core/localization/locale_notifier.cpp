#include "core/localization/locale_notifier.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/interface_language.h"
#include "core/localization/relabel_open_views.h"
#include "core/services/preference_store.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>

namespace tarvo {

namespace {

const QString kLocaleKey = u"tarvo.locale"_s;

}  // namespace

const NotifierProvider<LocaleNotifier> localeProvider([] { return std::make_unique<LocaleNotifier>(preferences()); });

QString languageCodeOf(const QLocale& locale) {
    return interfaceLanguageCode(QLocale::languageToCode(locale.language()));
}

QLocale LocaleNotifier::build() {
    AppLocaleRegistry::update(u"ar"_s);
    // The frame is laid out right to left from the first window on, not only after a switch.
    applyInterfaceLanguage();
    // The stored choice is read on the next turn of the event loop, after whoever first asked.
    const std::weak_ptr<int> changes = explicitChanges_;
    const int changesAtStart = *explicitChanges_;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, changes, changesAtStart] {
            const auto alive = changes.lock();
            if (alive && *alive == changesAtStart) restoreStoredLanguage();
        },
        Qt::QueuedConnection);
    return QLocale(u"ar"_s);
}

void LocaleNotifier::restoreStoredLanguage() {
    const QString stored = store_.getString(kLocaleKey).value_or(QString()).trimmed().toLower();
    if (stored != u"en" && stored != u"ar") return;
    AppLocaleRegistry::update(stored);
    show(stored);
}

void LocaleNotifier::setLocale(const QLocale& locale) {
    ++*explicitChanges_;
    const QString code = languageCodeOf(locale);
    AppLocaleRegistry::update(code);
    show(code);
    store_.setString(kLocaleKey, code);
}

void LocaleNotifier::toggleLocale() {
    setLocale(QLocale(languageCodeOf(state()) == u"en" ? u"ar"_s : u"en"_s));
}

void LocaleNotifier::show(const QString& languageCode) {
    if (languageCodeOf(state()) == languageCode) return;
    setState(QLocale(languageCode));
    relabelOpenViews();
}

}  // namespace tarvo
