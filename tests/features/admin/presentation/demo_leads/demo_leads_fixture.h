/*
 * Shared ground for the demo leads tests: the endpoint path, two sample leads and a fixture that
 * signs in and shows the page. A test registers its GET reply first and then calls open().
 */
#pragma once

#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/screens/demo_leads_screen.h"
#include "support/manual_wait.h"

namespace tarvo {

inline const QString demoLeadsPath = u"/api/v1/platform/demo-leads"_s;

// Both leads are in the same region, but l1 has spaces around it. In l2 the branch count is empty
// and the internal notes are absent, which the dash checks rely on.
inline const char* const twoDemoLeads = R"({"data":[
    {"id":"l1","company_name":"Northwind Express","whatsapp_phone":"+20 100 123 4567","governorate":" الجيزة ",
     "monthly_shipments":"5000","couriers_count":"25","branches_count":"3","status":"demo_scheduled",
     "source":"website_demo_form","internal_notes":"Call after Eid","created_at":"2026-03-01T09:30:00"},
    {"id":"l2","company_name":"Gulf Runners","whatsapp_phone":"0501234567","governorate":"الجيزة","monthly_shipments":"1000",
     "couriers_count":"8","branches_count":"","status":"new","source":"signup:ios","created_at":"2026-03-02T12:00:00"}]})";

// The demo leads page of the platform owner over the fake backend, in English, its search wait ended
// by hand.
class DemoLeadsScreenTest : public CourierFleetTest {
protected:
    ManualWait searchWait;
    DemoLeadsScreen* page = nullptr;

    // Each call builds a new screen and points page at it.
    DemoLeadsScreen& open(QSize size = {1200, 900}) {
        signInAs(branchUser(UserRole::platformOwner));
        page = &show(new DemoLeadsScreen(searchWait.make()), size);
        return *page;
    }
    // The page's list and its summary both read this path, so one reload adds two entries.
    QList<RecordedRequest> listReads() const { return backend.requestsTo("GET", demoLeadsPath); }
};

}  // namespace tarvo
