#pragma once

#include "core/utils/json.h"
#include "framework/view/lazy_list_model.h"
#include "framework/view/text_binding.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

namespace tarvo {

class AppButton;
class AppIconButton;
class LazyList;
class RebuiltRegion;
class ThemedText;

// What the merchant group section does; the page carries each out.
struct MerchantGroupSectionActions {
    std::function<void()> refresh;
    std::function<void()> add;
    std::function<void(const Json& link, bool active)> toggle;
    std::function<void(const Json& link)> remove;
    std::function<void(const QString& jid)> copyJid;
};

// What the section shows: the saved links and the merchants they are made for.
struct MerchantGroupSectionState {
    QList<Json> links;
    QList<Json> merchants;
    bool loading = false;
    // The failure text; none while nothing failed.
    TextSource error;
    bool saving = false;
};

// The merchants' notification groups: how many links are saved, a refresh, the button that opens the
// link dialog (while merchants are known and nothing loads or saves), and one card a link (only those
// in view are made) with its switch, delete and copy buttons and its statuses.
class MerchantGroupSection : public QWidget {
    Q_OBJECT
public:
    explicit MerchantGroupSection(MerchantGroupSectionActions actions, QWidget* parent = nullptr);

    void show(const MerchantGroupSectionState& state);
    LazyList* list() const { return list_; }

private:
    MerchantGroupSectionActions actions_;
    LazyListItems<Json> links_;
    ThemedText* count_;
    AppIconButton* refresh_;
    AppButton* add_;
    RebuiltRegion* notice_;
    LazyList* list_;
};

}  // namespace tarvo
