#pragma once

#include "core/utils/json.h"
#include "framework/view/view.h"

#include <functional>

namespace tarvo {

class AppButton;
class AppStatusChip;
class ThemedText;
class TintedIconView;
class TintedNotice;

// A card whose border turns amber (1.5 wide, over a faint amber wash) while it waits for this company.
class ExchangeCard : public View {
    Q_OBJECT
public:
    using View::View;
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool highlighted_ = false;
};

// A directory company that can be asked for a partnership: its name, its code and an add mark; a tap asks.
class CarrierCard : public ExchangeCard {
    Q_OBJECT
public:
    static constexpr int cardWidth = 220;

    explicit CarrierCard(std::function<void(const Json&)> onAsk, QWidget* parent = nullptr);
    void setCompany(const Json& company);

private:
    std::function<void(const Json&)> onAsk_;
    Json company_;
    ThemedText* name_;
    ThemedText* code_;
};

// One agreement: the partner's name, its status chip and, while it waits for this company, "Accept".
class AgreementCard : public ExchangeCard {
    Q_OBJECT
public:
    AgreementCard(std::function<void(const Json&, AppButton*)> onAccept, QWidget* parent = nullptr);
    void setAgreement(const Json& agreement, const QString& companyId);

protected:
    void retranslateUi() override;

private:
    std::function<void(const Json&, AppButton*)> onAccept_;
    Json agreement_;
    QString companyId_;
    TintedIconView* icon_;
    ThemedText* name_;
    AppStatusChip* status_;
    AppButton* accept_;
};

// One transfer: direction mark, tracking number and status, the customer, the partner and the amount to
// collect, the rejection reason, and on an incoming pending one, for a user who may act, Reject and
// "Accept & Receive".
class TransferCard : public ExchangeCard {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const Json&, AppButton*)> accept;
        std::function<void(const Json&, AppButton*)> reject;
    };
    TransferCard(bool incoming, Actions actions, QWidget* parent = nullptr);
    void setTransfer(const Json& transfer, bool mayAct);

protected:
    void retranslateUi() override;

private:
    bool incoming_;
    Actions actions_;
    Json transfer_;
    bool mayAct_ = false;
    TintedIconView* icon_;
    ThemedText* tracking_;
    AppStatusChip* status_;
    ThemedText* customer_;
    ThemedText* phone_;
    ThemedText* city_;
    ThemedText* partner_;
    ThemedText* amount_;
    TintedNotice* rejection_;
    QWidget* buttons_;
    AppButton* reject_;
    AppButton* accept_;
};

}  // namespace tarvo
