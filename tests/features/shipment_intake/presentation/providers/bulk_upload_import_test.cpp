/*
 * Runs a bulk import of three rows against a scripted backend and checks what is sent, what stays
 * pending and what the outcome says. The import object is shared between presses:
 * importPendingRows takes created rows out of its pending list, so a second call on the same
 * object carries on where the first stopped. Once no row is left, the batch is marked as uploaded,
 * if the read had a batch.
 */
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "features/shipment_intake/presentation/providers/bulk_upload_import.h"
#include "support/json_assertions.h"

using namespace tarvo;

namespace {

class BulkUploadImportTest : public ShipmentBackendTest {
protected:
    const std::shared_ptr<const ShipmentRepository> repository = std::make_shared<const ShipmentRepository>();

    // Names A, B and C let a test follow each row through the request bodies. The defaults give a
    // batch to mark and a read with errors; passing std::nullopt leaves the batch out.
    std::shared_ptr<BulkUploadImport> threeRows(std::optional<QString> batchId = u"b9"_s, bool hadErrors = true) {
        return std::make_shared<BulkUploadImport>(BulkUploadImport::ofRead(
            {Json{{"customer_name", "A"}}, Json{{"customer_name", "B"}}, Json{{"customer_name", "C"}}},
            std::move(batchId), hadErrors));
    }

    // Keys come back in sending order, a repeated one as often as it was sent. The path filter
    // leaves out the request that marks the batch.
    QList<QByteArray> creationKeys() const {
        QList<QByteArray> keys;
        for (const auto& request : backend.requests())
            if (request.path == u"/api/v1/shipments") keys << request.headers.value("Idempotency-Key");
        return keys;
    }
};

}  // namespace

TEST_F(BulkUploadImportTest, APressAfterAFailurePartWaySendsOnlyTheRowsNotCreatedUnderTheSameKeys) {
    // Replies are used in turn: A is created, B is refused, then the second press creates B and C.
    // C is not tried after B fails, or it would use up the third reply.
    backend.on("POST", "/api/v1/shipments")
        .reply(201, R"({"data":{"id":"s1"}})")
        .reply(422, R"({"message":"bad phone"})")
        .reply(201, R"({"data":{"id":"s2"}})")
        .reply(201, R"({"data":{"id":"s3"}})");
    backend.on("POST", "/api/v1/shipment-upload-batches/b9/uploaded").reply(200, "{}");
    const auto import = threeRows();

    const BulkUploadImportOutcome first =
        waitForTask(importPendingRows(repository, import, ShipmentStatus::inWarehouse, u"m1"_s));
    EXPECT_EQ(first.created, 1);
    ASSERT_TRUE(first.failure);
    EXPECT_TRUE(first.failure->contains(u"http_422"_s)) << first.failure->toStdString();
    EXPECT_EQ(import->pending.size(), 2) << "the created row leaves the preview";
    EXPECT_EQ(import->pending.first()["customer_name"], "B");

    const BulkUploadImportOutcome second =
        waitForTask(importPendingRows(repository, import, ShipmentStatus::inWarehouse, u"m1"_s));
    EXPECT_EQ(second.created, 2);
    EXPECT_FALSE(second.failure);
    EXPECT_FALSE(second.markFailure);
    EXPECT_TRUE(import->pending.isEmpty());

    const QByteArray key = import->readKey.toLatin1();
    // The suffix is the row's place in the original read, not in the pending list: B is first in
    // line on the second press and still sends ":1".
    EXPECT_EQ(creationKeys(), (QList<QByteArray>{key + ":0", key + ":1", key + ":1", key + ":2"}))
        << "row A is never sent twice; row B is sent again under its own key";
    QStringList names;
    for (const auto& request : backend.requests())
        if (request.path == u"/api/v1/shipments") names << jsonOf(request.body)["customer_name"].get<QString>();
    EXPECT_EQ(names, (QStringList{u"A"_s, u"B"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(jsonOf(backend.requests().last().body)["partially_uploaded"], true);
    EXPECT_NE(BulkUploadImport::ofRead({}, std::nullopt, false).readKey, import->readKey) << "each read its own key";
}

TEST_F(BulkUploadImportTest, AFailedBatchMarkAfterEveryRowIsAWarningNotAFailedImport) {
    backend.on("POST", "/api/v1/shipments").reply(201, "{}").reply(201, "{}").reply(201, "{}");
    backend.on("POST", "/api/v1/shipment-upload-batches/b9/uploaded").reply(500, R"({"message":"down"})");
    const auto import = threeRows();
    const BulkUploadImportOutcome outcome =
        waitForTask(importPendingRows(repository, import, ShipmentStatus::created, std::nullopt));
    EXPECT_EQ(outcome.created, 3);
    EXPECT_FALSE(outcome.failure);
    EXPECT_TRUE(outcome.markFailure);
    EXPECT_TRUE(import->pending.isEmpty());
    EXPECT_EQ(jsonOf(backend.requests()[0].body)["merchant_id"], "u1") << "without a merchant, the signed-in user";

    const auto unmarked = threeRows(std::nullopt, false);
    // Counted from here because the first import's three creations and its mark are already in the
    // log.
    const std::size_t before = backend.requests().size();
    backend.on("POST", "/api/v1/shipments").reply(201, "{}").reply(201, "{}").reply(201, "{}");
    EXPECT_FALSE(
        waitForTask(importPendingRows(repository, unmarked, ShipmentStatus::created, std::nullopt)).markFailure);
    EXPECT_EQ(backend.requests().size(), before + 3) << "no batch, no mark";
}
