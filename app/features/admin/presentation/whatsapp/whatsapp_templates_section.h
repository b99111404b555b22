#pragma once

#include "core/utils/json.h"
#include "framework/state/async_value.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <optional>

namespace tarvo {

class RebuiltRegion;
class WhatsAppTemplateTile;

// The company's status templates on the settings page: a refresh, then one tile a template in the
// backend's order with its quick editor, its switch and the way to the full editor. A tile keeps what is
// being typed in it when the list reloads.
class WhatsAppTemplatesSection : public ConsumerView {
    Q_OBJECT
public:
    explicit WhatsAppTemplatesSection(std::optional<QString> companyId, QWidget* parent = nullptr);

    WhatsAppTemplateTile* tile(const QString& status) const { return tiles_.value(status); }

private:
    void showTemplates(const AsyncValue<QList<Json>>& templates);
    void showList(const QList<Json>& records);

    std::optional<QString> companyId_;
    RebuiltRegion* state_;
    QWidget* listBox_;
    QWidget* list_;
    QMap<QString, QPointer<WhatsAppTemplateTile>> tiles_;
};

}  // namespace tarvo
