#pragma once

#include "features/admin/data/models/whatsapp_gateway_answer.h"
#include "framework/view/lazy_list_model.h"

#include <QtWidgets/QWidget>
#include <functional>

namespace tarvo {

class LazyList;
class ThemedText;

// The groups of the linked account, shown while the session is connected: their count, a refresh that
// always works, and one tile a group (only those in view are made) with a button that copies its id.
class WhatsAppGroupsSection : public QWidget {
    Q_OBJECT
public:
    WhatsAppGroupsSection(std::function<void()> refresh, std::function<void(const QString&)> copyJid,
                          QWidget* parent = nullptr);

    void show(const QList<WaGroup>& groups, bool loading);
    LazyList* list() const { return list_; }

private:
    std::function<void(const QString&)> copyJid_;
    LazyListItems<WaGroup> groups_;
    ThemedText* count_;
    LazyList* list_;
    QWidget* loading_;
    QWidget* listBox_;
    QWidget* emptyBox_;
};

}  // namespace tarvo
