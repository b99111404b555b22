#pragma once

#include "features/sacks/data/models/sack_choices.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace tarvo {

struct Sack;
struct SackHandoverResult;
struct SackRegistration;

// One batch of sacks to register. Texts are sent trimmed; blank optional texts are not sent.
struct SackRegistrationRequest {
    QString companyId;
    QString origin;
    QString destination;
    QString city;  // the governorate
    QStringList codes;  // when empty, the backend numbers `count` sacks itself
    qint64 count = 0;
    std::optional<double> pricePerSack;
    std::optional<qint64> parcelsPerSack;
    QString receivingPhone;
    QString notes;
    std::optional<QString> courierId;
    std::optional<SackGroupChoice> receiverGroup;
};

// One photographed handover of the courier's sacks. The id is kept while the same selection is retried,
// so the backend can recognise a repeat.
struct SackHandoverRequest {
    QString handoverId;
    QString kind;  // "pickup" or "delivery"
    std::optional<double> lat;
    std::optional<double> lng;
    QString photoPath;
    QString recipientName;
    QStringList sackIds;
};

// The line-haul sacks, through the process's REST client at the moment of each call. It holds nothing;
// backend and storage errors reach the caller unchanged, and malformed answers read as empty.
class SacksRepository {
public:
    // The office's sacks, by status ("waiting", "with_courier", "delivered"); none or "" for all.
    QCoro::Task<QList<Sack>> list(std::optional<QString> status = std::nullopt) const;
    // One sack with its handovers; an answer without a data object gives a sack of empty texts. An id
    // that cannot be a path segment is refused before any request.
    QCoro::Task<Sack> details(QString sackId) const;
    // The signed-in courier's sacks.
    QCoro::Task<QList<Sack>> mine() const;
    QCoro::Task<SackRegistration> registerSacks(SackRegistrationRequest request) const;
    QCoro::Task<SackHandoverResult> handOver(SackHandoverRequest request) const;
    // The stored path of a handover photo in the "shipment_images" bucket.
    QCoro::Task<QString> uploadPhoto(QByteArray bytes, QString fileName) const;
    // A fresh random version-4 UUID, 36 characters.
    QString newHandoverId() const;
    // The company's WhatsApp groups (never single chats), by name.
    QCoro::Task<QList<SackGroupChoice>> groups() const;
    // The first 50 couriers the backend lists, without inactive or disabled ones, by name.
    QCoro::Task<QList<SackChoice>> couriers() const;
    // The active merchant companies, by store or full name.
    QCoro::Task<QList<SackChoice>> companies() const;
};

}  // namespace tarvo
