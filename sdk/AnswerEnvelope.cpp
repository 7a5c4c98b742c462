/*
 * Turns the server's answer text into a checked envelope. The outer JSON is parsed first, then the
 * types of the result and the code are checked, and a refusal code is mapped to an SDK error. Only
 * after that is the payload decoded, which is itself JSON text. A fault returns a fresh envelope,
 * so no half-read fields reach the caller.
 */
#include "sdk/AnswerEnvelope.h"

#include "sdk/Tamberlyn2.h"

namespace {

AnswerEnvelope refused(AnswerEnvelope::Fault fault, std::string problem) {
    AnswerEnvelope envelope;
    envelope.fault = fault;
    envelope.problem = std::move(problem);
    return envelope;
}

} // namespace

// The match is exact. 0 means "not a common code", and read relies on that to decide whether to go
// on to the payload.
int AnswerEnvelope::commonErrorOf(std::string_view code) {
    if (code == Tamberlyn2::VALUE_ERR_COMMON_1 || code == Tamberlyn2::VALUE_ERR_COMMON_2)
        return Tamberlyn2::ERROR_CODE_IRREGULAR;
    if (code == Tamberlyn2::VALUE_ERR_COMMON_3) return Tamberlyn2::ERROR_CODE_OLDER_VERSION;
    if (code == Tamberlyn2::VALUE_ERR_COMMON_4) return Tamberlyn2::ERROR_CODE_ACCOUNT_ERROR;
    if (code == Tamberlyn2::VALUE_ERR_COMMON_5) return Tamberlyn2::ERROR_CODE_HTTP_ERROR;
    return 0;
}

AnswerEnvelope AnswerEnvelope::read(std::string_view text) {
    eng::Json::Parsed parsed = eng::Json::parse(text);
    if (parsed.outcome == eng::Json::Parsed::Outcome::NoValue)
        return refused(Fault::NoValue, "Json parse failed, root is null");
    if (parsed.outcome == eng::Json::Parsed::Outcome::NotObject)
        return refused(Fault::NotObject, "Json parse error!! Exception: " + parsed.error);
    const eng::Json& root = parsed.value;

    const eng::Json* result = root.find(Tamberlyn2::KEY_RESULT);
    if (!result || !result->isBool())
        return refused(Fault::Malformed, "Answer refused: \"result\" is no boolean");
    const eng::Json* code = root.find(Tamberlyn2::KEY_ERROR_CODE);
    if (code && !code->isString() && !code->isNull())
        return refused(Fault::Malformed, "Answer refused: \"code\" is no string");

    AnswerEnvelope envelope;
    envelope.result = result->asBool();
    // A code sent along with a true result is ignored, so code stays "" and commonError stays 0.
    if (!envelope.result && code) envelope.code = code->asString();
    if (!envelope.result) envelope.commonError = commonErrorOf(envelope.code);
    // Leaving here keeps a wrongly typed payload from turning a known server error into a
    // Malformed fault.
    if (envelope.commonError != 0) return envelope;

    const eng::Json* payload = root.find(Tamberlyn2::KEY_PAY_LOAD);
    if (payload && !payload->isString() && !payload->isNull())
        return refused(Fault::Malformed, "Answer refused: \"payload\" is no string");
    if (payload && payload->isString()) {
        eng::Json::Parsed inner = eng::Json::parse(payload->asString());
        // Payload text such as "[1]" or broken JSON is no fault: the default empty object stays,
        // and the lookup below finds nothing.
        if (inner.outcome == eng::Json::Parsed::Outcome::Object) envelope.payload = std::move(inner.value);
    }
    // A missing user_info passes, but a JSON null is refused, unlike a null code or payload.
    const eng::Json* userInfo = envelope.payload.find(Tamberlyn2::KEY_USER_INFO);
    if (userInfo && !userInfo->isObject())
        return refused(Fault::Malformed, "Answer refused: \"user_info\" is no object");
    return envelope;
}
