/*
 * Shows the API request log, for all keys or for one picked in a filter. Two lists feed the tab:
 * the keys fill the filter, and the log provider, which takes the chosen key as its argument,
 * fills the table. keyId_ holds the choice, and an empty value means all keys. Picking another key
 * deletes the current log view, releases its provider and builds a new view in the same layout. A
 * reload of the keys refills the filter but leaves the log view in place.
 */
#include "features/admin/presentation/integrations/api_logs_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/presentation/integrations/api_logs_table.h"
#include "features/admin/presentation/integrations/integration_tab_intro.h"
#include "features/admin/presentation/providers/partner_integration_providers.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>

namespace tarvo {

namespace {

constexpr int keyFilterMaxWidth = 220;

}  // namespace

ApiLogsTab::ApiLogsTab(QWidget* parent)
    : ConsumerView(parent), filter_(withKey(new QComboBox, u"api-logs-key-filter"_s)), log_(new QVBoxLayout) {
    setObjectName(u"api-logs-tab"_s);
    filter_->setMaximumWidth(keyFilterMaxWidth);
    // Long key names in the opened list are cut at the right with an ellipsis.
    filter_->view()->setTextElideMode(Qt::ElideRight);
    bindText(filter_, &QWidget::setAccessibleName, u"المفتاح"_s, u"API key"_s);
    // Hidden until the key list has loaded, when the watch below shows it.
    filter_->setVisible(false);
    // QComboBox emits activated only when the user picks an item, so the setCurrentIndex calls in
    // showKeys and chooseKey do not come back here.
    connect(filter_, &QComboBox::activated, this, [this](int index) {
        const QVariant id = filter_->itemData(index);
        // The "All keys" item carries no data, so its QVariant is invalid and becomes an empty
        // choice.
        chooseKey(id.isValid() ? std::optional(id.toString()) : std::nullopt);
    });
    auto* refresh = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                              trText(u"تحديث"_s, u"Refresh"_s),
                                              [this] { container().invalidate(partnerApiLogsProvider); }),
                            u"api-logs-refresh"_s);
    bindToolTip(refresh, u"تحديث"_s, u"Refresh"_s);
    auto* intro = new IntegrationTabIntro(
        u"api-logs-intro"_s, bilingual(u"سجل طلبات API"_s, u"API request log"_s),
        bilingual(u"وقت الرد وكود الحالة لكل طلب، من غير ما نحفظ بيانات حساسة."_s,
                  u"The response time and status code of every request, without keeping any sensitive data."_s),
        Row{filter_, refresh}.spacing(AppSpace::s8).build());
    log_->setContentsMargins(0, 0, 0, 0);
    auto* logArea = new QWidget;
    // The log has a widget and layout of its own, so chooseKey can swap the view without touching
    // the intro or the filter.
    logArea->setLayout(log_);
    body_ = withKey(new AppPageBody(Column{intro, Space{AppSpace::s20}, logArea, Stretch{}}.build()), u"api-logs-body"_s);
    body_->setContentPadding(QMargins(AppSpace::s16, AppSpace::s20, AppSpace::s16, AppSpace::s20));
    Column{body_}.attachTo(this);

    // Only a loaded list shows the filter; while it loads or after a failure the log is of every key.
    keys_ = container().watch(partnerApiKeysProvider, [this](const AsyncValue<QList<PartnerApiKey>>& keys) {
        // A state can hold an older value together with an error, so both are checked and a failed
        // reload hides the filter too.
        const bool loaded = keys.hasValue() && !keys.hasError();
        if (loaded) showKeys(keys.value());
        filter_->setVisible(loaded);
    });
    logView_ = logView();
    log_->addWidget(logView_);
}

ApiLogsTab::~ApiLogsTab() {
    // What watches the lists goes first, so they are no longer watched and are read again next time.
    keys_.close();
    delete body_;
    // Only the current key's log is left to release, as chooseKey has already released those of
    // earlier choices.
    container().release(partnerApiLogsProvider(keyId_));
    container().release(partnerApiKeysProvider);
}

void ApiLogsTab::showKeys(const QList<PartnerApiKey>& keys) {
    // Clearing drops the selection as well, so it is found again from keyId_ once the new items
    // are in.
    filter_->clear();
    filter_->addItem(trText(u"كل المفاتيح"_s, u"All keys"_s));
    // The id is stored as the item's data and identifies the key, so two keys with the same name
    // remain separate choices.
    for (const PartnerApiKey& key : keys) filter_->addItem(key.name, key.id);
    const int index = keyId_ ? filter_->findData(*keyId_) : 0;
    filter_->setCurrentIndex(index);
    filter_->setPlaceholderText(filter_->itemText(0));
}

void ApiLogsTab::chooseKey(std::optional<QString> keyId) {
    // Picking the current key again keeps the view and its loaded log.
    if (keyId == keyId_) return;
    // The old choice is kept because the release below must name the old key's provider, while
    // keyId_ already holds the new one.
    const std::optional<QString> previous = std::exchange(keyId_, std::move(keyId));
    const int index = keyId_ ? filter_->findData(*keyId_) : 0;
    filter_->setCurrentIndex(index);
    // The view of the old key goes at once, so its log is no longer watched and can be dropped.
    delete logView_;
    // Keeps the member from pointing at the old table until logView makes the next one.
    table_ = nullptr;
    container().release(partnerApiLogsProvider(previous));
    logView_ = logView();
    log_->addWidget(logView_);
}

// Makes a new table and the view that fills it for the current keyId_, so keyId_ must be set
// before the call. The caller puts the result into log_.
QWidget* ApiLogsTab::logView() {
    table_ = new ApiLogsTable;
    // The callback captures this local pointer and not the member, so each view fills its own
    // table even after table_ has moved on.
    ApiLogsTable* table = table_;
    return withKey(
        new AsyncValueView(partnerApiLogsProvider(keyId_), table_,
                           {.show = [table](const QList<PartnerApiLog>& logs) { table->setLogs(logs); },
                            .isEmpty = [](const QList<PartnerApiLog>& logs) { return logs.isEmpty(); },
                            .empty = {.title = bilingual(u"لسه مفيش طلبات API"_s, u"No API requests yet"_s),
                                      .message = bilingual(
                                          u"أول ما الأنظمة المربوطة تبدأ تستخدم الـ API، الطلبات هتظهر هنا على طول."_s,
                                          u"As soon as connected systems start using the API, their requests show "
                                          u"here right away."_s),
                                      .icon = materialIcon(u"receipt_long"_s, [] { return AppPalette::slate400; })},
                            .loading = bilingual(u"جاري تحميل السجل"_s, u"Loading the log"_s),
                            .errorPrefix = bilingual(u"مقدرناش نحمل السجل: "_s, u"We could not load the log: "_s),
                            .retry = [this] { container().invalidate(partnerApiLogsProvider); }},
                           nullptr, container()),
        u"api-logs-state"_s);
}

void ApiLogsTab::retranslateUi() {
    // Before the first key list arrives the filter has no items, and showKeys will add the first
    // one in the language then in force.
    if (filter_->count() > 0) {
        // Only the first item is translated; the others are key names, and the selection stays as
        // it is.
        filter_->setItemText(0, trText(u"كل المفاتيح"_s, u"All keys"_s));
        filter_->setPlaceholderText(filter_->itemText(0));
    }
}

}  // namespace tarvo
