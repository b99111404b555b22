#pragma once

#include "core/localization/app_locale_registry.h"
#include "core/localization/relabel_open_views.h"

#include <QtCore/QString>
#include <QtWidgets/QApplication>

namespace tarvo {

// Switches the interface language for one test, re-labelling open views, and puts Arabic back.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const QString& code) { set(code); }
    ~ScopedLanguage() {
        set(u"ar"_s);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

    static void set(const QString& code) {
        AppLocaleRegistry::update(code);
        relabelOpenViews();
    }
};

}  // namespace tarvo
