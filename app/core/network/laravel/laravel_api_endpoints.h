#pragma once

class QString;

namespace tarvo {

// Paths of the resources that several API classes address, so they all reach the same one. The id
// is encoded as one path segment (see pathSegment); the REST client puts the base address in front.
class LaravelApiEndpoints {
public:
    LaravelApiEndpoints() = delete;

    // An empty id gives the collection path ending in "/".
    static QString shipment(const QString& id);
    static QString runsheet(const QString& id);

    static QString shipmentTimeline(const QString& id);
    static QString shipmentStatus(const QString& id);
    static QString shipmentDelivery(const QString& id);
    static QString shipmentAttempts(const QString& id);
    static QString shipmentAssignCourier(const QString& id);
    static QString shipmentUnassignCourier(const QString& id);
    static QString integrationStoreSync(const QString& id);
};

}  // namespace tarvo
