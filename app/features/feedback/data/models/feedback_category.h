#pragma once

#include "core/utils/json.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

// A module of the product that suggestions and bug reports belong to.
struct FeedbackCategory {
    QString id;
    QString slug = u"general"_s;
    QString nameAr = u"عام"_s;
    std::optional<QString> nameEn;
    std::optional<QString> descriptionAr;
    std::optional<QString> descriptionEn;
    QString iconName = u"category"_s;
    int sortOrder = 100;
    bool isActive = true;

    // Tolerant: a missing value takes the default above; the active flag is false only for the boolean
    // false or the number 0.
    static FeedbackCategory fromJson(const Json& json);

    // The 13 built-in modules, in order; each id equals its slug.
    static const QList<FeedbackCategory>& builtIn();
    // The Arabic name of the built-in slug; "عام / أخرى" for an empty slug; an unknown slug itself.
    static QString labelForSlug(const QString& slug);
    // The English name of the built-in slug; "General / Other" for an empty slug; an unknown slug itself.
    static QString localizedLabelForSlug(const QString& slug);

    // The Arabic name, or in English the English name when not blank, else that of the slug.
    QString localizedName(bool isEn) const;

    friend bool operator==(const FeedbackCategory&, const FeedbackCategory&) = default;
};

}  // namespace tarvo
