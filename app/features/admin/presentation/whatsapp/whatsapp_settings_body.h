#pragma once

#include "features/admin/presentation/whatsapp/merchant_group_section.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

class DirectMessageProviderCard;
class RebuiltRegion;
class WhatsAppGatewaySession;
class WhatsAppGroupsSection;
class WhatsAppPairingCard;
class WhatsAppQrCard;
class WhatsAppSessionStatusCard;
class WhatsAppTemplatesSection;

// The WhatsApp settings of one company, top to bottom: the session's status, its error, linking by phone
// (until connected), the QR (while connecting), the linked account's groups (while connected), the
// direct message provider, the merchants' group links and the status templates. The session belongs to
// the page; the merchants' links and the templates are read for this company.
class WhatsAppSettingsBody : public ConsumerView {
    Q_OBJECT
public:
    WhatsAppSettingsBody(QString companyId, std::optional<QString> companyName, WhatsAppGatewaySession* session,
                         QWidget* parent = nullptr);

    const QString& companyId() const { return companyId_; }
    bool isSavingMerchantLink() const { return savingMerchantLink_; }

private:
    void showSession();
    void showMerchantGroups();
    QCoro::Task<> disconnect();
    QCoro::Task<> addMerchantGroup();
    QCoro::Task<> toggleMerchantGroup(Json link, bool active);
    QCoro::Task<> deleteMerchantGroup(Json link);
    void refreshMerchantGroups();
    void copyWithNotice(const QString& text, const QString& ar, const QString& en);

    QString companyId_;
    std::optional<QString> companyName_;
    QPointer<WhatsAppGatewaySession> session_;
    bool savingMerchantLink_ = false;
    WhatsAppSessionStatusCard* status_;
    RebuiltRegion* error_;
    WhatsAppPairingCard* pairing_;
    WhatsAppQrCard* qr_;
    WhatsAppGroupsSection* groups_;
    DirectMessageProviderCard* provider_;
    MerchantGroupSection* merchantGroups_;
    WhatsAppTemplatesSection* templates_;
};

}  // namespace tarvo
