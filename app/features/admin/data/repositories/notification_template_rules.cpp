// The template rules of NotificationRepository: pure functions of the body text.
#include "features/admin/data/repositories/notification_repository.h"

#include "core/localization/app_localization_context.h"
#include "features/admin/data/models/whatsapp_template.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>

namespace tarvo {

namespace {

// The static is compiled on the first call and shared afterwards, so extraction, validation and
// rendering agree on what a placeholder is. A name is one or more ASCII letters, digits or
// underscores with no spaces around it: "{{order_id}}" matches with capture 1 "order_id", while
// "{{ order_id }}" does not match.
const QRegularExpression& placeholderPattern() {
    static const QRegularExpression pattern(u"\\{\\{([A-Za-z0-9_]+)\\}\\}"_s);
    return pattern;
}

bool isTemplateVariable(const QString& name) {
    for (const WhatsAppTemplateVariable& variable : whatsAppTemplateVariables())
        if (variable.key == name) return true;
    return false;
}

QString writtenAsPlaceholders(const QStringList& names, const QString& separator) {
    QStringList written;
    written.reserve(names.size());
    for (const QString& name : names) written << u"{{"_s + name + u"}}"_s;
    return written.join(separator);
}

}  // namespace

// Gives each name once and sorted, whatever its place in the body: "{{b}} {{a}} {{b}}" gives a, b.
QStringList NotificationRepository::extractPlaceholders(const QString& body) {
    QSet<QString> seen;
    QStringList names;
    QRegularExpressionMatchIterator matches = placeholderPattern().globalMatch(body);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        if (seen.contains(name)) continue;
        seen.insert(name);
        names << name;
    }
    names.sort();
    return names;
}

QStringList NotificationRepository::unknownPlaceholders(const QString& body) {
    QStringList unknown;
    for (const QString& name : extractPlaceholders(body))
        if (!isTemplateVariable(name)) unknown << name;
    return unknown;
}

// Counts code points rather than the UTF-16 units of size(): "a" followed by one emoji outside the
// BMP is three units but gives 2.
qsizetype NotificationRepository::whatsappTemplateLength(const QString& body) {
    qsizetype points = 0;
    const qsizetype units = body.size();
    for (qsizetype at = 0; at < units; ++at) {
        ++points;
        // A complete surrogate pair is stepped over as one. The bounds test has to come before
        // at(at + 1), and a lone surrogate still counts as one.
        if (body.at(at).isHighSurrogate() && at + 1 < units && body.at(at + 1).isLowSurrogate()) ++at;
    }
    return points;
}

// The first check that fails gives the message; nullopt means that the body passed them all.
std::optional<QString> NotificationRepository::validateWhatsAppTemplateBody(const QString& body) {
    if (body.trimmed().isEmpty())
        return trText(u"مينفعش تحفظ قالب فاضي. اكتب الرسالة أو اضغط استعادة الافتراضي."_s,
                      u"A template can't be empty. Write the message or press Restore default."_s);
    const qsizetype length = whatsappTemplateLength(body);
    if (length > templateLengthLimit) {
        const QString counted = QString::number(length);
        const QString limit = QString::number(templateLengthLimit);
        return trText(u"القالب طويل أوي ("_s + counted + u" من "_s + limit + u" حرف). اختصره قبل ما تحفظ."_s,
                      u"The template is too long ("_s + counted + u" of "_s + limit +
                          u" characters). Shorten it before saving."_s);
    }
    // With the well-formed placeholders taken out, a double brace still left marks a badly written
    // one: "{{a}} {{b c}}" leaves " {{b c}}". The unknown-name check below sees only names that
    // match the pattern, so it would let "{{b c}}" pass.
    QString rest = body;
    rest.remove(placeholderPattern());
    if (rest.contains(u"{{") || rest.contains(u"}}"))
        return trText(u"فيه متغير مكتوب غلط. اكتبه بالشكل ده {{اسم_المتغير}}."_s,
                      u"A variable is written wrong. Write it like this: {{variable_name}}."_s);
    const QStringList unknown = unknownPlaceholders(body);
    if (!unknown.isEmpty())
        return trText(u"متغيرات مش معروفة: "_s + writtenAsPlaceholders(unknown, u"، "_s),
                      u"Unknown variables: "_s + writtenAsPlaceholders(unknown, u", "_s));
    return std::nullopt;
}

QString NotificationRepository::renderTemplate(const QString& body) {
    QString shown;
    shown.reserve(body.size());
    qsizetype copied = 0;
    QRegularExpressionMatchIterator matches = placeholderPattern().globalMatch(body);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        shown.append(QStringView(body).mid(copied, match.capturedStart() - copied));
        const std::optional<QString> sample = whatsAppTemplateSample(match.captured(1));
        // A name without a sample keeps its braces and stays visible; a sample that is blank after
        // trimming shows as "-".
        if (!sample)
            shown.append(match.capturedView());
        else if (sample->trimmed().isEmpty())
            shown.append(u'-');
        else
            shown.append(sample->trimmed());
        copied = match.capturedEnd();
    }
    // Adds the text after the last placeholder. With no match, copied is still 0 and the whole
    // body comes back as it is.
    shown.append(QStringView(body).mid(copied));
    return shown;
}

}  // namespace tarvo
