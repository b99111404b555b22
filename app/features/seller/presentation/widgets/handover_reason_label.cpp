/*
 * Turns a skip reason code into text by searching a small table, with a general sentence when no
 * row matches.
 */
#include "features/seller/presentation/widgets/handover_reason_label.h"

#include "core/localization/app_localization_context.h"

namespace tarvo {

QString handoverReasonLabel(const QString& reason) {
    struct Label {
        QString code;
        QString ar;
        QString en;
    };
    // The table is built once, on the first call, and holds both languages. trText picks between
    // them on each call, so a language switch needs no new table. For example, "closed" matches
    // the third row and gives its Arabic or English text.
    static const Label labels[] = {
        {u"delivered"_s, u"اتسلم للعميل قبل كده"_s, u"Already delivered"_s},
        {u"returned"_s, u"رجع قبل كده"_s, u"Already returned"_s},
        {u"closed"_s, u"مقفول (ضايع أو تالف)"_s, u"Closed (lost or damaged)"_s},
        {u"already_with_carrier"_s, u"مع شركة الشحن دي من قبل"_s, u"Already with this carrier"_s},
        {u"with_other_carrier"_s, u"مع شركة شحن تانية"_s, u"With another carrier"_s},
        {u"on_other_sheet"_s, u"على كشف تسليم تاني"_s, u"On another handover sheet"_s},
        {u"other_branch"_s, u"في فرع تاني"_s, u"At another branch"_s},
    };
    for (const Label& label : labels)
        if (label.code == reason) return trText(label.ar, label.en);
    return trText(u"حالته ماتسمحش يتسلم دلوقتي"_s, u"Its status does not allow a handover now"_s);
}

}  // namespace tarvo
