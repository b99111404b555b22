#pragma once

#include <QtCore/QString>
#include <optional>

class QDateTime;

namespace tarvo {

class PreferenceStore;

// Checks the store file at `filePath` before it is opened. One that is no readable store (not a regular
// file: a folder, a device; not a database; or a database whose pages fail SQLite's quick check) is set
// aside, with its journal files, under a dated name beside it ("preferences.sqlite.damaged-20261217-093000"),
// so that a fresh store can start and the damaged one stays for support. A missing, empty or merely busy
// file is left alone. Gives the name it was set aside under.
std::optional<QString> setAsideDamagedPreferenceStore(const QString& filePath, const QDateTime& now);

// Kept in the fresh store until the user has been told what was lost.
inline const QString setAsidePreferencesNoticeKey = u"tarvo.preferences.set_aside_store"_s;

// The name the store of the last start was set aside under, once: the notice goes as it is taken.
std::optional<QString> takeSetAsidePreferencesNotice(PreferenceStore& store);

}  // namespace tarvo
