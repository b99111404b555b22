#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

class PreferenceStore;

// The token where older builds kept it, as plain text in the preference store. It is only read and
// removed, never written: the type offers no write on purpose.
class PreferenceTokenStore {
public:
    // Over the process's preference store.
    PreferenceTokenStore();
    // Over `store`, which must outlive this object.
    explicit PreferenceTokenStore(PreferenceStore& store) : store_(&store) {}

    std::optional<QString> readToken() const;
    // Throws PreferenceWriteError when the key stays.
    void clearToken();

private:
    PreferenceStore* store_;
};

}  // namespace tarvo
