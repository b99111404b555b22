#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace tarvo {

struct Shipment;

// The ready-made WhatsApp messages about one shipment, in the interface language, in the order the
// courier is offered them: on the way, arrived, could not reach, location, reschedule, cash reminder.
QStringList courierWhatsAppMessages(const Shipment& shipment);

// The amount written into the messages: two decimals, no grouping (250 is "250.00").
QString courierWhatsAppAmount(double amount);

// The click-to-chat address for the consignee's phone (put into international form for that country) and
// the message as one encoded component, so line breaks, brackets and "&" reach WhatsApp whole. Without a
// number the address carries the message alone.
QString courierWhatsAppLink(const QString& phone, const QString& countryCode, const QString& message);

}  // namespace tarvo
