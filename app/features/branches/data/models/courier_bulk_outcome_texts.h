#pragma once

#include <QtCore/QString>

namespace tarvo {

struct CourierBulkOutcome;

// What a courier assignment's outcome tells the user, in Arabic in both languages; only the first
// failure's message follows the language: nothing assigned "التعيين متمش: " and that message; some
// assigned and some not "اتعين <s> شحنة، و<f> متعينوش: " and that message; one assigned "تم تعيين
// المندوب بنجاح"; several "تم تعيين <s> شحنة بنجاح".
QString guardedOutcomeMessage(const CourierBulkOutcome& outcome);

// Whether that text reads as a failure (red): some shipment failed. An empty outcome does not.
bool guardedOutcomeFailed(const CourierBulkOutcome& outcome);

}  // namespace tarvo
