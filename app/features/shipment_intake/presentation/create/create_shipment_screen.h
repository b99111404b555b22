#pragma once

#include "core/utils/json.h"
#include "features/shipment/data/models/zone.h"
#include "features/shipment_intake/data/stores/create_shipment_draft_store.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <qcoro/qcorotask.h>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tarvo {

class AppPageBody;
class CitySuggestionChips;
class CreateShipmentDraftBanner;
class CreateShipmentSubmitPanel;
class CustomerHistoryCard;
class CustomerLocationRow;
class DebounceWait;
class Debouncer;
class PreferenceStore;
class ShipmentPricingSession;
class ThemedText;
struct ShipmentPricingInputs;
template <typename T>
class AsyncValue;

// What the form waits with before its debounced work; timers by default, a test ends them by hand.
struct CreateShipmentWaits {
    std::unique_ptr<DebounceWait> pricing;  // a quote is asked 350 ms after the last priced edit
    std::unique_ptr<DebounceWait> draft;    // the draft is written 800 ms after the last edit
    std::unique_ptr<DebounceWait> phoneLookup;  // a returning customer is looked up 600 ms after a phone edit
};

// "/create-shipment": registers one shipment. The form is priced live, and a shipment goes only with
// the quote of exactly the inputs on screen, whose final cost becomes its shipping cost. Fields are
// checked on submit, never while typing. Staff who may ship for any merchant choose the merchant; the
// others ship as themselves. What is typed is kept as the signed-in user's draft in `store`, offered
// again when the form next opens and removed once the shipment is created.
class CreateShipmentScreen : public ConsumerView {
    Q_OBJECT
public:
    explicit CreateShipmentScreen(PreferenceStore& store, CreateShipmentWaits waits = {}, QWidget* parent = nullptr);
    ~CreateShipmentScreen() override;

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    QCoro::Task<> submit(bool addAnother);
    void submitFromShortcut(bool addAnother);
    // Shows every field's message; true when all pass.
    bool checkFields();
    void resetForNextShipment();
    void leaveAfterCreate();

    std::optional<ShipmentPricingInputs> pricingInputs() const;
    void schedulePricingRefresh();
    QCoro::Task<> fetchEstimate(qint64 zoneId);
    void refreshPanel();

    std::optional<QString> signedInUserId() const;
    CreateShipmentDraft draftSnapshot() const;
    void scheduleDraftSave();
    void saveDraft();
    void loadDraft();
    void restoreDraft();
    void discardDraft();

    bool offersMerchantChoice() const;
    std::optional<QString> chosenMerchantId() const;
    void showMerchants(const AsyncValue<QList<Json>>& merchants);
    void refreshMerchantChoice();
    void showZones(const AsyncValue<QList<Zone>>& zones);
    void showZoneFailure(const AsyncValue<QList<Zone>>& zones);
    void fillZoneChoice();
    void chooseZone(int index);
    void applyWidth(bool wide);
    // The back button of the page's bar, offered whenever the page can go back.
    void showBackButton();

    // The consignee's map point, pinned in the picker dialog.
    QCoro::Task<> pickCustomerLocation();

    // Fills the form from a pasted customer message and says how many fields it filled.
    QCoro::Task<> pasteOrder();

    // A phone of ten digits or more is looked up after the pause; a shorter one hides the card.
    void scheduleCustomerLookup();
    QCoro::Task<> lookUpCustomer();
    void applyCustomerHistory(const Json& history);

    PreferenceStore& store_;
    std::unique_ptr<ShipmentPricingSession> pricing_;
    std::unique_ptr<Debouncer> draftSaver_;
    std::unique_ptr<Debouncer> customerLookup_;
    std::optional<QString> lastLookupPhone_;  // normalised; only its answer is shown
    std::optional<CreateShipmentDraft> pendingDraft_;
    QList<Zone> zones_;
    std::optional<Zone> selectedZone_;
    QList<std::pair<QString, QString>> merchants_;  // id and shown name, one per id
    std::optional<QString> selectedMerchantId_;
    bool merchantsListed_ = false;
    bool watchingMerchants_ = false;
    bool submitting_ = false;
    std::optional<QString> lastPricingSignature_;
    std::optional<qint64> estimateZoneId_;
    std::optional<Json> deliveryEstimate_;

    QWidget* content_;
    AppPageBody* page_;
    CreateShipmentDraftBanner* draftBanner_;
    QLabel* narrowTitle_;
    QWidget* back_ = nullptr;
    QWidget* appBar_ = nullptr;
    bool wide_ = false;
    QWidget* merchantSection_;
    QComboBox* merchant_;
    QWidget* merchantProgress_;
    QLabel* merchantFailure_;
    QLabel* merchantError_;
    QLineEdit* orderNumber_;
    QWidget* orderNumberRow_;
    QLineEdit* name_;
    QLabel* nameError_;
    QLineEdit* phone_;
    QLabel* phoneError_;
    CustomerHistoryCard* historyCard_;
    QComboBox* zone_;
    QWidget* zoneProgress_;
    QLabel* zoneFailure_;
    QLabel* zoneError_;
    QLineEdit* city_;
    QLabel* cityError_;
    CitySuggestionChips* cityChips_;
    QPlainTextEdit* address_;
    QLabel* addressError_;
    CustomerLocationRow* locationRow_;
    QLineEdit* weight_;
    QLabel* weightError_;
    QLineEdit* cod_;
    QLabel* codError_;
    QLabel* codCurrency_;
    QComboBox* serviceType_;
    QCheckBox* partialDelivery_;
    QComboBox* requestType_;
    QWidget* itemCountRow_;
    QLineEdit* itemCount_;
    QLabel* itemCountError_;
    QPlainTextEdit* notes_;
    QCheckBox* openPackage_;
    CreateShipmentSubmitPanel* panel_;
    QLabel* shortcutHint_;
};

}  // namespace tarvo
