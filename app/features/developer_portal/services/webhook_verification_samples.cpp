/*
 * Returns the text of webhook signature helpers in JavaScript and Python, plus a JSON body to try
 * them on. Both helpers take the same path: check the timestamp's form, check its age, compute an
 * HMAC over timestamp, dot and raw body, then compare that with the header value in constant time.
 * The functions share no state and can be called in any order. Because the two languages mirror
 * each other, a change to the signing rule has to be made in all four helper texts.
 */
#include "features/developer_portal/services/webhook_verification_samples.h"

#include "features/developer_portal/data/partner_portal_data.h"

namespace tarvo {

// The two branches hold the same JavaScript and differ only in the comments, so edit both
// together. The raw literal with its own delimiter keeps quotes and backslashes such as \d as
// typed. The age check works both ways and includes the limit: with now at 1000, timestamps 700
// and 1300 pass while 699 and 1301 fail. The HMAC uses the header's timestamp text, not the parsed
// number. The 64-digit test must stay ahead of timingSafeEqual, which throws on buffers of
// different lengths; a missing signature header becomes empty text and returns false there.
QString WebhookVerificationSamples::nodeJs(bool english) {
    return english ? uR"sample(const crypto = require("crypto");

/**
 * Official TARVO Webhook HMAC-SHA256 verification helper
 * @param {string} secret - Endpoint signing secret from the dashboard (whsec_...)
 * @param {string|Buffer} rawBody - Raw unparsed UTF-8 request body, exactly as received
 * @param {string} signatureHeader - Value of the X-Tarvo-Signature header
 * @param {string} timestampHeader - Value of the X-Tarvo-Timestamp header
 * @param {number} toleranceSeconds - Replay tolerance in seconds (300 by default)
 * @returns {boolean} true when the signature is authentic and within the window
 */
function verifyTarvoWebhook(secret, rawBody, signatureHeader, timestampHeader, toleranceSeconds = 300) {
  // 1. The timestamp must be a positive decimal without a leading zero
  if (!timestampHeader || !/^[1-9]\d*$/.test(timestampHeader)) {
    return false;
  }

  // 2. Replay protection: reject timestamps outside the 300-second window
  const timestamp = parseInt(timestampHeader, 10);
  const now = Math.floor(Date.now() / 1000);
  if (Math.abs(now - timestamp) > toleranceSeconds) {
    console.warn("TARVO Webhook timestamp outside allowed 300s window");
    return false;
  }

  // 3. signed_payload = "${timestamp}.${raw_body}", signed with HMAC-SHA256
  const signedPayload = `${timestampHeader}.${rawBody}`;
  const expected = crypto.createHmac("sha256", secret).update(signedPayload, "utf8").digest("hex");

  // 4. The header carries "sha256=" and 64 lower-case hex digits
  const provided = (signatureHeader || "").replace(/^sha256=/, "").trim();
  if (!/^[0-9a-f]{64}$/.test(provided) || expected.length !== 64) {
    return false;
  }

  return crypto.timingSafeEqual(Buffer.from(expected, "utf8"), Buffer.from(provided, "utf8"));
}
)sample"_s
                   : uR"sample(const crypto = require("crypto");

/**
 * دالة التحقق الرسمية من توقيع ويبهوك ترفو
 * @param {string} secret - مفتاح التوقيع (Signing Secret) من لوحة التحكم (whsec_...)
 * @param {string|Buffer} rawBody - النص الخام للطلب (Raw Body) بترميز UTF-8 زي ما وصل
 * @param {string} signatureHeader - قيمة ترويسة X-Tarvo-Signature
 * @param {string} timestampHeader - قيمة ترويسة X-Tarvo-Timestamp
 * @param {number} toleranceSeconds - نافذة الحماية بالثواني (Replay Window)، 300 افتراضيا
 * @returns {boolean} true لو التوقيع سليم وجوه النافذة
 */
function verifyTarvoWebhook(secret, rawBody, signatureHeader, timestampHeader, toleranceSeconds = 300) {
  // 1. التوقيت لازم يكون رقم موجب من غير صفر في أوله (Timestamp)
  if (!timestampHeader || !/^[1-9]\d*$/.test(timestampHeader)) {
    return false;
  }

  // 2. الحماية من إعادة الإرسال (Replay Protection): ارفض أي توقيت برة نافذة الـ 300 ثانية
  const timestamp = parseInt(timestampHeader, 10);
  const now = Math.floor(Date.now() / 1000);
  if (Math.abs(now - timestamp) > toleranceSeconds) {
    console.warn("TARVO Webhook timestamp outside allowed 300s window");
    return false;
  }

  // 3. النص الموقع (Signed Payload) = "${timestamp}.${raw_body}" بتوقيع HMAC-SHA256
  const signedPayload = `${timestampHeader}.${rawBody}`;
  const expected = crypto.createHmac("sha256", secret).update(signedPayload, "utf8").digest("hex");

  // 4. الترويسة فيها "sha256=" وبعدها 64 حرف hex صغير (Lower-case Hex)
  const provided = (signatureHeader || "").replace(/^sha256=/, "").trim();
  if (!/^[0-9a-f]{64}$/.test(provided) || expected.length !== 64) {
    return false;
  }

  return crypto.timingSafeEqual(Buffer.from(expected, "utf8"), Buffer.from(provided, "utf8"));
}
)sample"_s;
}

// As in the JavaScript, only comments and docstring differ between the branches. The body must be
// bytes: the timestamp and dot are encoded first and the body is appended untouched, so a str body
// would raise TypeError. fullmatch with [0-9] accepts ASCII digits only and no trailing newline,
// so "0", "017" and "12.5" return False before int() runs. The hex pattern also ensures that
// compare_digest gets plain ASCII, since it raises TypeError for str arguments with other
// characters. Upper-case hex is refused, not converted.
QString WebhookVerificationSamples::python(bool english) {
    return english ? uR"sample(import hashlib
import hmac
import re
import time


def verify_tarvo_webhook(secret: str, raw_body: bytes, signature_header: str, timestamp_header: str,
                         tolerance_seconds: int = 300) -> bool:
    """Official TARVO Webhook signature verification in Python (Flask / FastAPI / Django)"""
    # 1. The timestamp must be a positive decimal without a leading zero
    if not timestamp_header or not re.fullmatch(r"[1-9][0-9]*", timestamp_header):
        return False

    # 2. Replay protection: reject timestamps outside the 300-second window
    if abs(int(time.time()) - int(timestamp_header)) > tolerance_seconds:
        return False

    # 3. signed_payload = "${timestamp}.${raw_body}", signed with HMAC-SHA256
    signed_payload = f"{timestamp_header}.".encode("utf-8") + raw_body
    expected = hmac.new(secret.encode("utf-8"), signed_payload, hashlib.sha256).hexdigest()

    # 4. The header carries "sha256=" and 64 lower-case hex digits
    provided = (signature_header or "").replace("sha256=", "").strip()
    if len(provided) != 64 or not re.fullmatch(r"[0-9a-f]{64}", provided):
        return False

    return hmac.compare_digest(expected, provided)
)sample"_s
                   : uR"sample(import hashlib
import hmac
import re
import time


def verify_tarvo_webhook(secret: str, raw_body: bytes, signature_header: str, timestamp_header: str,
                         tolerance_seconds: int = 300) -> bool:
    """التحقق الرسمي من توقيع ويبهوك ترفو في Python (Flask / FastAPI / Django)"""
    # 1. التوقيت لازم يكون رقم موجب من غير صفر في أوله (Timestamp)
    if not timestamp_header or not re.fullmatch(r"[1-9][0-9]*", timestamp_header):
        return False

    # 2. الحماية من إعادة الإرسال (Replay Protection): ارفض أي توقيت برة نافذة الـ 300 ثانية
    if abs(int(time.time()) - int(timestamp_header)) > tolerance_seconds:
        return False

    # 3. النص الموقع (Signed Payload) = "${timestamp}.${raw_body}" بتوقيع HMAC-SHA256
    signed_payload = f"{timestamp_header}.".encode("utf-8") + raw_body
    expected = hmac.new(secret.encode("utf-8"), signed_payload, hashlib.sha256).hexdigest()

    # 4. الترويسة فيها "sha256=" وبعدها 64 حرف hex صغير (Lower-case Hex)
    provided = (signature_header or "").replace("sha256=", "").strip()
    if len(provided) != 64 or not re.fullmatch(r"[0-9a-f]{64}", provided):
        return False

    return hmac.compare_digest(expected, provided)
)sample"_s;
}

// The suffix on the last piece applies to the whole joined literal, so arg() works on the complete
// text. It replaces both %1 markers, which gives event_id and shipment_id the same value. The id
// goes in without JSON escaping, so it must hold no quote or backslash, and any new percent sign
// followed by a digit would be read as another marker. Spaces and the final newline belong to the
// body: a signature covers its exact bytes, so reformatting this text gives a different HMAC.
QString WebhookVerificationSamples::samplePayload() {
    const QString id = PartnerPortalData::exampleId();
    return u"{\n"
           u"  \"event_id\": \"%1\",\n"
           u"  \"event_type\": \"shipment.delivered\",\n"
           u"  \"payload\": {\n"
           u"    \"shipment_id\": \"%1\",\n"
           u"    \"status\": \"delivered\"\n"
           u"  },\n"
           u"  \"timestamp\": \"2026-10-11T12:00:00.000000Z\"\n"
           u"}\n"_s.arg(id);
}

}  // namespace tarvo
