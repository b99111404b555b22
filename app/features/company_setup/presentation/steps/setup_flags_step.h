#pragma once

#include "framework/view/text_binding.h"
#include "framework/view/view.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <vector>

class QCheckBox;

namespace tarvo {

// One company switch of a step: its preference key and what it means.
struct SetupFlag {
    QString key;
    TextSource title;
    TextSource explanation;
};

// The WhatsApp switches and the customer-experience switches of courier mode.
std::vector<SetupFlag> whatsAppFlags();
std::vector<SetupFlag> experienceFlags();

// A question step of company switches, each a card keyed "setup-flag-" + its key, under the step's
// heading and lead (and an optional card between them).
class SetupFlagsStep : public View {
    Q_OBJECT
public:
    SetupFlagsStep(TextSource title, TextSource lead, std::vector<SetupFlag> flags, QWidget* top = nullptr,
                   QWidget* parent = nullptr);

    static QString flagKey(const QString& key) { return u"setup-flag-"_s + key; }

    // Shows each flag's value (a flag without one as its default).
    void showFlags(const QHash<QString, bool>& flags);
    const QStringList& keys() const { return keys_; }
    QHash<QString, bool> values() const;

private:
    QStringList keys_;  // in the order shown
    QHash<QString, QCheckBox*> switches_;
};

}  // namespace tarvo
