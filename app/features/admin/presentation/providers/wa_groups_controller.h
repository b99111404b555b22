#pragma once

#include "framework/state/controller.h"
#include "framework/state/notifier_provider.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace tarvo {

// The changes of the WhatsApp settings: a merchant's group link and the status templates. Each action
// returns its own outcome; lists are reloaded only after a success (every link and statistics entry
// after a link change, the company's templates after a template change).
class WaGroupsController : public Controller<> {
public:
    QCoro::Task<ActionOutcome<QString>> saveMerchantGroupMapping(QString groupJid, QString groupName,
                                                                 QString merchantId, QStringList statuses);
    QCoro::Task<ActionOutcome<>> toggleGroupLink(QString linkId, bool active);
    QCoro::Task<ActionOutcome<>> deleteGroupLink(QString linkId);
    QCoro::Task<ActionOutcome<>> updateTemplate(std::optional<QString> companyId, bool active, QString body,
                                                QString status);
    QCoro::Task<ActionOutcome<>> restoreDefaultTemplate(std::optional<QString> companyId, QString status);
};

extern const NotifierProvider<WaGroupsController> waGroupsControllerProvider;

}  // namespace tarvo
