/*
 * Brings the layout direction and Qt's own texts in line with the language flag, with or without
 * re-labelling what is open.
 */
#include "core/localization/relabel_open_views.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/interface_language.h"
#include "core/localization/qt_translations.h"
#include "framework/view/language_change.h"

#include <QtWidgets/QApplication>

namespace tarvo {

namespace {

bool hasWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void applyInterfaceLanguage() {
    if (!hasWidgets()) return;
    installQtTranslations();
    QApplication::setLayoutDirection(interfaceDirection(AppLocaleRegistry::code()));
}

void relabelOpenViews() {
    if (!hasWidgets()) return;
    // Comes first, so that Qt's own texts have their translator when the views choose again.
    installQtTranslations();
    applyLanguageChange(interfaceDirection(AppLocaleRegistry::code()));
}

}  // namespace tarvo
