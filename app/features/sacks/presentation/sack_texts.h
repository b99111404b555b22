#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace tarvo {

struct Sack;
enum class SackStage;

// The sack pages' texts made from data, in the current language.

// The sack's stage in words, with the time it reached it where there is one.
QString sackStatusText(const Sack& sack);
// The colour of a stage: green delivered, sky blue on the way, amber not photographed, blue waiting.
quint32 sackStageColor(SackStage stage);
// "Fast Co · from Cairo branch": the office card's first line.
QString sackOwnerLine(const Sack& sack);
// "Fast Co · from Cairo branch to Damanhour branch (Beheira)": the details sheet's route.
QString sackRouteLine(const Sack& sack);
// The title of the print dialog after a registration: "3 sacks registered", "اتسجل 3 شكاير".
QString sacksRegisteredTitle(qint64 count);
// How many A4 sheets the labels take: "3 sheet(s)", "3 ورقة".
QString sackSheetsText(qint64 sheets);
// The courier banner: how many sacks the courier holds and how many still need their pickup photo.
QString sackBannerText(qint64 total, qint64 waitingForPickup);

// The courier's two kinds of handover.
enum class SackHandoverMode { pickup, delivery };

// "pickup" or "delivery", as the backend names the kind.
QString sackHandoverKind(SackHandoverMode mode);
// A mode's segment with its count: "Pickup (2)", "تسليم (5)".
QString sackModeSegment(SackHandoverMode mode, qint64 count);
// The action button with the number selected: "Photograph and take (2)".
QString sackHandoverAction(SackHandoverMode mode, qint64 selected);
// The snack after a recorded handover, with the count the backend reports.
QString sackHandoverDone(SackHandoverMode mode, qint64 recorded);
// A typed or scanned code that names none of the sacks listed.
QString sackCodeNotListed(const QString& code);
// A courier row's second line: the place (pickup) or company (delivery), then when it was taken.
QString courierSackRowLine(const Sack& sack, SackHandoverMode mode);
// The group a sack falls in: its company and origin (pickup) or its place (delivery).
QString courierSackGroupKey(const Sack& sack, SackHandoverMode mode);

}  // namespace tarvo
