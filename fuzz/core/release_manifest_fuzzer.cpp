// A release manifest as it arrives, and the candidate readers over what it yields.
#include "core/services/release_candidate.h"
#include "core/services/release_manifest.h"
#include "fuzz_check.h"

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& variant : {u"full"_s, u"admin"_s, u"courier"_s}) {
        const std::optional<Json> candidate = manifestCandidateFromBody(body, variant);
        if (!candidate) continue;
        fuzz::require(!release_candidate::text(*candidate, "version").value_or(QString()).isEmpty(),
                      "a candidate has a version");
        fuzz::require(!release_candidate::text(*candidate, "download_url").value_or(QString()).isEmpty(),
                      "a candidate has an address");
        for (const char* key : {"build_number", "release_notes", "sha256", "package_type"})
            release_candidate::text(*candidate, key);
        release_candidate::version(*candidate);
        release_candidate::downloadAddress(*candidate);
        release_candidate::isMandatory(*candidate);
        release_candidate::createdAtMs(*candidate);
    }
    return 0;
}
