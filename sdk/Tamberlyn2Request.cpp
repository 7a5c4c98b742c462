// Tamberlyn2: the signed request channel. One call is one POST of a signed form; the transfer is
// watched once per frame for stalls, and the answer envelope ends in exactly one answer to the slot.
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/net/Transport.h"
#include "sdk/AnswerEnvelope.h"
#include "sdk/LogRedaction.h"
#include "sdk/SdkSettings.h"
#include "sdk/Tamberlyn2.h"

#include <cstdio>

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

std::string seconds(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", value);
    return buffer;
}

} // namespace

void Tamberlyn2::HttpRequestToServer(Parameters& parameter, eng::Object* listener,
                                     const std::string& callbackOnSuccess,
                                     const std::string& callbackOnFailed) {
    Tamberlyn2& sdk = Instance();
    sdk.addBaseData(parameter);
    sdk.httpRequestToServer(sdk.createFormWithMD5(parameter), ACTION_CUSTOMIZE,
                            std::make_shared<ListenPack>(listener, callbackOnSuccess, callbackOnFailed));
}

std::string Tamberlyn2::GetServerErrorCode() { return Instance().errorCodeStamp; }

eng::Json Tamberlyn2::GetServerPayload() { return Instance().recentlyPayload; }

bool Tamberlyn2::HasNetwork() {
    const eng::Platform& platform = eng::Engine::current().platform();
    if (platform.kind == eng::PlatformKind::Android || platform.kind == eng::PlatformKind::IPhone)
        return platform.internetReachable;
    return DEV_HAS_NETWORK;
}

void Tamberlyn2::addBaseData(Parameters& table) {
    // In this order, and only where the caller gave no value of its own.
    auto add = [&table](const char* key, auto value) {
        if (!table.contains(key)) table.emplace(key, value());
    };
    add(KEY_DEVICE_ID, [this] {
        std::string id = GetIMEI();
        const auto kind = engine().platform().kind;
        if (id.empty())
            id = kind == eng::PlatformKind::Android || kind == eng::PlatformKind::IPhone
                     ? engine().platform().deviceId
                     : SdkSettings::text(SdkSettings::DEV_DEVICE_ID);
        keepSecret(id);
        return id;
    });
    add(KEY_TOKEN, [this] { return gameFile.gameToken; });
    add(KEY_ACCESS_TOKEN, [this] { return accessToken; });
    add(KEY_STORE, [this] {
        return std::string(engine().platform().kind == eng::PlatformKind::IPhone ? VALUE_APP_STORE
                                                                                 : VALUE_GOOGLE_PLAY);
    });
    add(KEY_VERSION, [] { return std::to_string(getServerVersion()); });
    if (!LINK_RELEASE_DATABASE && devDebug) add(KEY_DEVELOP, [] { return std::string("true"); });
    add(KEY_LANGUAGE,
        [this] { return std::string(usingLanguage == Language::EN_US ? VALUE_EN_US : VALUE_ZH_TW); });
}

eng::WebForm Tamberlyn2::createFormWithMD5(const Parameters& table) const {
    eng::WebForm form;
    for (const auto& [key, value] : table)
        if (key != KEY_HASH) form.add(key, value);
    const std::string hash = RequestSignature::sign(table, hashKey);
    form.add(KEY_HASH, hash);
    if (devDebug) {
        eng::Json fields = eng::Json::object();
        for (const auto& field : form.fields()) fields.set(field.name, field.value);
        debugLog(LogRedaction::redact(fields).dump() + " " + serverUrl);
    }
    return form;
}

void Tamberlyn2::httpRequestToServer(eng::WebForm form, std::string actionState, Pack pack) {
    errorCodeStamp.clear();
    startRoutine(onHttpRequestReceive(std::move(form), std::move(actionState), std::move(pack)));
}

eng::Routine Tamberlyn2::onHttpRequestReceive(eng::WebForm form, std::string actionState, Pack pack) {
    std::shared_ptr<eng::WebRequest> www = engine().web().post(serverUrl, std::move(form));
    // A stall is measured in real time, so a paused game clock cannot hold a dead transfer open.
    double duration = 0;
    float progress = www->progress();
    auto stalled = [&duration] { return WWW_TIME_OUT > 0 && duration >= WWW_TIME_OUT; };
    while (!www->isDone() && !stalled() && www->error().empty()) {
        duration += eng::Time::unscaledDeltaTime();
        if (www->progress() != progress) {
            duration = 0;
            progress = www->progress();
        }
        co_await eng::nextFrame();
    }
    if (DEV_EXTRA_LOADING > 0) co_await eng::waitSeconds(DEV_EXTRA_LOADING);

    if (stalled()) {
        debugLog("WWW time out!! duration = " + seconds(duration) + " Action = " + actionState);
        // Stop it: a late answer must not be carried out behind the failure the player was shown.
        www->dispose();
        pack->callFailed(ERROR_CODE_TIME_OUT);
    } else if (www->error().empty()) {
        parseRequestWithJson(trimmed(www->text()), actionState, pack);
    } else {
        debugLog("WWW error: " + www->error());
        errorCodeStamp = www->error();
        pack->callFailed(ERROR_CODE_HTTP_ERROR);
    }
}

void Tamberlyn2::parseRequestWithJson(const std::string& jsonStr, const std::string& actionState, Pack pack) {
    if (devDebug)
        debugLog("Action = " + actionState + (pack->listener ? "" : " will not callback") +
                 " WWW receive: " + LogRedaction::redactText(jsonStr));
    const AnswerEnvelope answer = AnswerEnvelope::read(jsonStr);
    if (answer.fault == AnswerEnvelope::Fault::Malformed) {
        eng::Log::write("Action = " + actionState + " " + answer.problem);
        pack->callFailed(ERROR_CODE_HTTP_ERROR);
        return;
    }
    if (answer.fault != AnswerEnvelope::Fault::None) {
        debugLog(answer.problem);
        pack->callFailed(ERROR_CODE_HTTP_ERROR);
        return;
    }
    if (!answer.result) errorCodeStamp = answer.code;
    if (answer.commonError != 0) {
        pack->callFailed(answer.commonError);
        return;
    }
    recentlyPayload = answer.payload;
    if (const eng::Json* userInfo = answer.payload.find(KEY_USER_INFO)) updateGameData(*userInfo);
    handOn(actionState, answer, std::move(pack));
}

void Tamberlyn2::handOn(const std::string& actionState, const AnswerEnvelope& answer, Pack pack) {
    if (actionState == ACTION_CUSTOMIZE) {
        if (answer.result)
            pack->callSuccess(answer.payload);
        else
            pack->callFailed(ERROR_CODE_IRREGULAR);
    } else if (actionState == ACTION_REGISTER) {
        onRegisterAnswer(answer, std::move(pack));
    } else if (actionState == ACTION_LOGIN) {
        onLoginAnswer(answer, std::move(pack));
    } else if (actionState == ACTION_GET_INFO) {
        onGetInfoAnswer(answer, std::move(pack));
    } else if (actionState == ACTION_BIND) {
        onBindAnswer(answer, std::move(pack));
    } else if (actionState == ACTION_SET_USER_NAME) {
        onSetNameAnswer(answer, std::move(pack));
    } else if (actionState == ACTION_PURCHASE_COMPLETE) {
        onPurchaseCompleteAnswer(answer, std::move(pack));
    } else {
        // A coding error on our side; still the caller must hear back.
        eng::Log::write("Tamberlyn2: no handling for the action state \"" + actionState + "\"");
        pack->callFailed(ERROR_CODE_IRREGULAR);
    }
}

void Tamberlyn2::deleteListenPack(Pack pack) {
    if (loginPack == pack) loginPack.reset();
}

void Tamberlyn2::sendRequest(const std::string& action, const std::optional<eng::Json>& payload, Pack pack) {
    Parameters table{{KEY_ACTION, action}};
    if (payload) table.emplace(KEY_PAY_LOAD, payload->dump());
    addBaseData(table);
    httpRequestToServer(createFormWithMD5(table), action, std::move(pack));
}

bool Tamberlyn2::checkNetwork(Pack pack) {
    errorCodeStamp.clear();
    if (HasNetwork()) return true;
    pack->callFailed(ERROR_CODE_NETWORK_NOT_REACHABLE);
    return false;
}
