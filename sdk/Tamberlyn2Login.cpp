// Tamberlyn2: the account login chain, the account record and the two other SDK-made requests.
//
//   token ""        -> register -> login by token
//   login by token  -> get-info -> game-service sign-in -> name upload, then
//                      bind (account not bound) | done (bound to this id) | login by id (bound elsewhere)
//   login by id     -> get-info -> done
#include "engine/core/Engine.h"
#include "engine/net/CurlTransport.h"
#include "engine/render/Texture.h"
#include "sdk/AnswerEnvelope.h"
#include "sdk/PluginText.h"
#include "sdk/Tamberlyn2.h"
#include "sdk/ValueConverter.h"

namespace {

// A token the server handed out; an empty or missing one must never replace the stored one.
std::optional<std::string> tokenIn(const eng::Json& payload) {
    const eng::Json* token = payload.find(Tamberlyn2::KEY_TOKEN);
    if (!token || !token->isString() || token->asString().empty()) return std::nullopt;
    return token->asString();
}

} // namespace

void Tamberlyn2::Login(eng::Object* listener, const std::string& callbackOnSuccess,
                       const std::string& callbackOnFailed) {
    Tamberlyn2& sdk = Instance();
    if (sdk.loginPack) {
        debugLog("You can't call Login() since this API is still working!!");
        return;
    }
    sdk.loginPack = std::make_shared<ListenPack>(listener, callbackOnSuccess, callbackOnFailed);
    sdk.reregistered_ = false;
    sdk.connectLogin(sdk.loginPack);
}

std::shared_ptr<Tamberlyn2::GameData> Tamberlyn2::GetGameData() { return Instance().currentData; }

std::shared_ptr<Tamberlyn2::User> Tamberlyn2::GetPlatformUser() { return Instance().currentUser; }

// ---- steps ----

void Tamberlyn2::connectLogin(Pack pack) {
    if (gameFile.gameToken.empty()) {
        connectRegister(std::move(pack));
        return;
    }
    if (!checkNetwork(pack)) return;
    eng::Json payload = eng::Json::object();
    if (pack->state == STATE_LOGIN_WITH_ID) {
        payload.set(KEY_LOGIN_TYPE, VALUE_NETWORK_ID);
        payload.set(KEY_LOGIN_VALUE, currentUser ? currentUser->id : std::string());
    } else {
        pack->state = STATE_LOGIN_WITH_TOKEN;
        payload.set(KEY_LOGIN_TYPE, VALUE_TOKEN);
        payload.set(KEY_LOGIN_VALUE, gameFile.gameToken);
    }
    sendRequest(ACTION_LOGIN, payload, std::move(pack));
}

void Tamberlyn2::connectRegister(Pack pack) {
    if (!checkNetwork(pack)) return;
    sendRequest(ACTION_REGISTER, std::nullopt, std::move(pack));
}

void Tamberlyn2::connectGetInfo(Pack pack) {
    if (!checkNetwork(pack)) return;
    sendRequest(ACTION_GET_INFO, std::nullopt, std::move(pack));
}

void Tamberlyn2::connectBind(Pack pack) {
    if (!checkNetwork(pack)) return;
    eng::Json payload = eng::Json::object();
    payload.set(KEY_LOGIN_VALUE, currentUser ? currentUser->id : std::string());
    sendRequest(ACTION_BIND, payload, std::move(pack));
}

void Tamberlyn2::loginPlatform() {
    if (currentUser) {
        onLoginPlatform(currentUser->id);
        return;
    }
    currentUser = std::make_shared<User>();
    switch (engine().platform().kind) {
    case eng::PlatformKind::Android:
        callPlugin("LoginGPGS", {GAME_OBJECT_NAME, "onPlatformLoginSuccess", "onPlatformLoginFailed"});
        break;
    case eng::PlatformKind::IPhone:
        // No game-service sign-in there: go on as after a refused one rather than never answering.
        currentUser.reset();
        onLoginPlatform(std::nullopt);
        break;
    default:
        currentUser->id = DEV_GAME_ID;
        currentUser->name = DEV_USER_NAME;
        onLoginPlatform(DEV_GAME_ID);
        break;
    }
}

void Tamberlyn2::onLoginPlatform(const std::optional<std::string>& platformID) {
    Pack pack = loginPack;
    if (!pack) return; // a sign-in answer that no login waits for
    if (!platformID) {
        pack->callSuccess();
        return;
    }
    UploadUserName(currentUser ? currentUser->name : std::string());
    if (networkIDStamp.empty()) {
        connectBind(std::move(pack));
    } else if (networkIDStamp != *platformID) {
        pack->state = STATE_LOGIN_WITH_ID;
        connectLogin(std::move(pack));
    } else {
        pack->callSuccess();
    }
}

// ---- answers of the steps ----

void Tamberlyn2::onRegisterAnswer(const AnswerEnvelope& answer, Pack pack) {
    const std::optional<std::string> token = tokenIn(answer.payload);
    if (!answer.result || !token) {
        // Saving "" would lose the stored account and register again for ever.
        eng::Log::write("Tamberlyn2: the registration gave no token; the stored record is kept");
        pack->callFailed(ERROR_CODE_IRREGULAR);
        return;
    }
    gameFile.gameToken = *token;
    saveFile();
    pack->state = STATE_LOGIN_WITH_TOKEN;
    connectLogin(std::move(pack));
}

void Tamberlyn2::onLoginAnswer(const AnswerEnvelope& answer, Pack pack) {
    if (answer.result) {
        accessToken = ValueConverter::toString(answer.payload.find(KEY_ACCESS_TOKEN)).value_or("");
        keepSecret(accessToken);
        if (pack->state == STATE_LOGIN_WITH_ID) {
            const std::optional<std::string> token = tokenIn(answer.payload);
            if (!token) {
                eng::Log::write("Tamberlyn2: the account switch gave no token; the stored record is kept");
                pack->callFailed(ERROR_CODE_IRREGULAR);
                return;
            }
            gameFile.gameToken = *token;
            saveFile();
        }
        connectGetInfo(std::move(pack));
        return;
    }
    if (answer.code == VALUE_ERR_LOGIN_2) {
        if (!reregistered_) {
            reregistered_ = true;
            connectRegister(std::move(pack));
            return;
        }
        eng::Log::write("Tamberlyn2: the new account's token was refused too; the login stops");
    }
    pack->callFailed(ERROR_CODE_IRREGULAR);
}

void Tamberlyn2::onGetInfoAnswer(const AnswerEnvelope& answer, Pack pack) {
    const eng::Json* userInfo = answer.payload.find(KEY_USER_INFO);
    // A refusal that describes no account cannot count as a login.
    if (!answer.result && !userInfo) {
        pack->callFailed(ERROR_CODE_IRREGULAR);
        return;
    }
    if (pack->state != STATE_LOGIN_WITH_TOKEN) {
        pack->callSuccess();
        return;
    }
    networkIDStamp.clear();
    if (userInfo) networkIDStamp = ValueConverter::toString(userInfo->find(KEY_NETWORK_ID)).value_or("");
    loginPlatform();
}

void Tamberlyn2::onBindAnswer(const AnswerEnvelope& answer, Pack pack) {
    if (answer.result) {
        pack->callSuccess();
    } else if (answer.code == VALUE_ERR_BIND_3) {
        pack->state = STATE_LOGIN_WITH_ID;
        connectLogin(std::move(pack));
    } else {
        pack->callFailed(ERROR_CODE_IRREGULAR);
    }
}

void Tamberlyn2::onSetNameAnswer(const AnswerEnvelope& answer, Pack pack) {
    if (answer.result)
        pack->callSuccess();
    else
        pack->callFailed(answer.code == VALUE_ERR_SET_NAME_1 ? ERROR_CODE_CUSTOMIZE : ERROR_CODE_IRREGULAR);
}

void Tamberlyn2::onPurchaseCompleteAnswer(const AnswerEnvelope& answer, Pack pack) {
    if (answer.result)
        pack->callSuccess();
    else
        pack->callFailed(ERROR_CODE_IRREGULAR);
}

// ---- game-service sign-in answers ----

void Tamberlyn2::onPlatformLoginSuccess(std::string message) {
    const std::optional<PluginText::SignIn> signIn = PluginText::signIn(message);
    if (!signIn) {
        eng::Log::write("Tamberlyn2: the sign-in answer names no user; going on without game services");
        onPlatformLoginFailed(message);
        return;
    }
    if (!currentUser) currentUser = std::make_shared<User>();
    currentUser->id = signIn->id;
    currentUser->name = signIn->name;
    currentUser->imgUrl = signIn->imgUrl;
    if (!signIn->imgUrl.empty())
        startRoutine(loadImageFromNet(PluginText::avatarAddress(signIn->imgUrl), 0, 0, 0, nullptr));
    onLoginPlatform(currentUser->id);
}

void Tamberlyn2::onPlatformLoginFailed(std::string) {
    currentUser.reset();
    onLoginPlatform(std::nullopt);
}

// ---- name upload and purchase completion ----

void Tamberlyn2::UploadUserName(const std::string& userName, eng::Object* listener,
                                const std::string& callbackOnSuccess, const std::string& callbackOnFailed) {
    Tamberlyn2& sdk = Instance();
    Pack pack = std::make_shared<ListenPack>(listener, callbackOnSuccess, callbackOnFailed);
    if (!sdk.checkNetwork(pack)) return;
    eng::Json payload = eng::Json::object();
    payload.set(KEY_NAME, userName);
    sdk.sendRequest(ACTION_SET_USER_NAME, payload, std::move(pack));
}

void Tamberlyn2::PurchaseComplete(const std::string& payloadJson, const std::string& signature,
                                  eng::Object* listener, const std::string& callbackOnSuccess,
                                  const std::string& callbackOnFailed) {
    Tamberlyn2& sdk = Instance();
    Pack pack = std::make_shared<ListenPack>(listener, callbackOnSuccess, callbackOnFailed);
    if (!sdk.checkNetwork(pack)) return;
    eng::Json payload = eng::Json::object();
    payload.set("google_payload", payloadJson);
    payload.set("google_signature", signature);
    sdk.sendRequest(ACTION_PURCHASE_COMPLETE, payload, std::move(pack));
}

// ---- account record ----

void Tamberlyn2::updateGameData(const eng::Json& userInfo) {
    if (!currentData) currentData = std::make_shared<GameData>();
    GameData& data = *currentData;
    // An absent key, or a value that cannot be read, leaves its field as it was.
    auto text = [&userInfo](const char* key, std::string& field) {
        if (const eng::Json* v = userInfo.find(key))
            if (auto s = ValueConverter::toString(v)) field = *s;
    };
    auto number = [&userInfo](const char* key, int& field) {
        if (const eng::Json* v = userInfo.find(key))
            if (auto n = ValueConverter::toInt(v)) field = *n;
    };
    if (const eng::Json* v = userInfo.find(KEY_UID))
        if (auto uid = ValueConverter::toString(v)) {
            data.uid = *uid;
            if (onAndroid()) setOfferwallUID(data.uid);
        }
    text(KEY_NAME, data.playerName);
    number(KEY_LEVEL, data.level);
    number(KEY_DIAMOND, data.diamond);
    number(KEY_COIN, data.coin);
    number(KEY_HEART, data.heart);
    number(KEY_EXP, data.exp);
    if (const eng::Json* v = userInfo.find(KEY_HEART_RECOVERY))
        if (auto seconds = ValueConverter::toInt(v)) data.heartTime = static_cast<float>(*seconds);
    if (const eng::Json* hasAd = userInfo.find(KEY_HAS_AD)) {
        if (hasAd->isBool())
            data.hasAd = hasAd->asBool();
        else
            eng::Log::write("value is not a correct bool type = " + ValueConverter::describe(*hasAd));
    }
    number(KEY_UNREAD_MAIL, data.unreadMailCount);
}

eng::Routine Tamberlyn2::loadImageFromNet(std::string imgUrl, int excute, int, int, Pack) {
    // The address comes from outside: only https, or http to a loopback host, is fetched.
    if (const std::string refusal = eng::CurlTransport::refusal(imgUrl); !refusal.empty()) {
        eng::Log::write("Tamberlyn2: the avatar address is refused: " + refusal);
        co_return;
    }
    std::shared_ptr<eng::WebRequest> www = engine().web().get(imgUrl);
    auto arrived = [www] { return www->isDone(); };
    co_await eng::waitUntil(arrived);
    if (!www->error().empty()) {
        debugLog("WWW error: " + www->error());
        co_return;
    }
    // Decoding refuses pictures over its byte and size limits.
    eng::Texture* image = eng::Texture::decode(engine(), www->bytes());
    if (image && excute == 0 && currentUser) currentUser->image = image;
}
