// Networking: a failed request or login. The mask closes, a popup names the failure, and the player's
// choice quits, opens the store page, sends the same request again or replies false.
#include "core/GameSystem.h"
#include "core/Networking.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <array>
#include <utility>

namespace {

// The server codes with a message of their own; "" for the one that shows none.
constexpr std::array<std::pair<const char*, const char*>, 24> kServerCodes = {{
    {Networking::ERROR_STAGE_NOT_AVAILABLE, "TEXT_STAGE_ERROR"},
    {Networking::ERROR_STAGE_HEART_NOT_ENOUGH, "TEXT_NO_HEART"},
    {Networking::ERROR_STAGE_COIN_NOT_ENOUGH, "TEXT_NO_COIN"},
    {Networking::ERROR_STAGE_ID_ERROR, "TEXT_STAGE_ID_ERROR"},
    {Networking::ERROR_TIME_ATK_HEART_NOT_ENOUGH, "TEXT_NO_HEART"},
    {Networking::ERROR_TIME_ATK_COIN_NOT_ENOUGH, "TEXT_NO_COIN"},
    {Networking::ERROR_TIME_ATK_ID_ERROR, "TEXT_STAGE_ID_ERROR"},
    {Networking::ERROR_CHALLENGE_HEART_NOT_ENOUGH, "TEXT_NO_HEART"},
    {Networking::ERROR_CHALLENGE_COIN_NOT_ENOUGH, "TEXT_NO_COIN"},
    {Networking::ERROR_CHALLENGE_ID_ERROR, "TEXT_STAGE_ID_ERROR"},
    {Networking::ERROR_SURVIVAL_HEART_NOT_ENOUGH, "TEXT_NO_HEART"},
    {Networking::ERROR_SURVIVAL_COIN_NOT_ENOUGH, "TEXT_NO_COIN"},
    {Networking::ERROR_SURVIVAL_ID_ERROR, "TEXT_STAGE_ID_ERROR"},
    {Networking::ERROR_MAIL_ID_ERROR, ""},
    {Networking::ERROR_PURCHASE_GOOGLE_ERROR, "TEXT_IRREGULAR"},
    {Networking::ERROR_PURCHASE_SERVER_PRODUCT_ID, "TEXT_IRREGULAR"},
    {Networking::ERROR_PURCHASE_GOOGLE_PRODUCT_ID, "TEXT_IRREGULAR"},
    {Networking::ERROR_PURCHASE_GOOGLE_ORDER_ID, "TEXT_IRREGULAR"},
    {Networking::ERROR_EXCHANGE_ITEM_ERROR, "TEXT_IRREGULAR"},
    {Networking::ERROR_EXCHANGE_NOT_ENOUGH_DIA, "TEXT_IRREGULAR"},
    {Networking::ERROR_PRESENT_LEVEL_LESS, "TEXT_PRESENT_LEVEL_LESS"},
    {Networking::ERROR_PRESENT_COOLDOWN, "TEXT_PRESENT_COOLDOWN"},
    {Networking::ERROR_SIGN_CANNOT_SIGN, "TEXT_SIGN_ERROR"},
    {Networking::ERROR_RESIGN_CANNOT_RESIGN, "TEXT_SIGN_ERROR"},
}};

bool isGameEnd(const std::string& action) {
    return action == Networking::ACTION_END_STAGE || action == Networking::ACTION_END_TIME_ATK ||
           action == Networking::ACTION_END_CHALLENGE || action == Networking::ACTION_END_SURVIVAL;
}

bool isRetryable(int code) {
    return code == Tamberlyn2::ERROR_CODE_NETWORK_NOT_REACHABLE || code == Tamberlyn2::ERROR_CODE_TIME_OUT ||
           code == Tamberlyn2::ERROR_CODE_HTTP_ERROR;
}

} // namespace

void Networking::onHttpRequestFailed(int code) { mask(false, "onHttpFailedLoadingClose", code); }

void Networking::onHttpFailedLoadingClose(int code) {
    cancelToExit = false;
    errorStamp = -1;
    if (showServerCode(Tamberlyn2::GetServerErrorCode())) return;
    cancelToExit = paramStamp.empty() || paramStamp[KEY_ACTION] == ACTION_END_STAGE;
    showSdkCode(code);
}

bool Networking::showServerCode(const std::string& code) {
    for (const auto& [listed, key] : kServerCodes) {
        if (code != listed) continue;
        if (*key == '\0') {
            reply(false);
            return true;
        }
        showMessage(replaced(sys().getText(key), code), "TEXT_BTN_OK", "onPopupBack");
        return true;
    }
    return false;
}

void Networking::showSdkCode(int code) {
    // A code without a message of its own (the name refusal -700 among them) reads as an irregular answer.
    const bool known = isRetryable(code) || code == Tamberlyn2::ERROR_CODE_OLDER_VERSION ||
                       code == Tamberlyn2::ERROR_CODE_ACCOUNT_ERROR ||
                       code == Tamberlyn2::ERROR_CODE_IRREGULAR;
    if (!known)
        eng::Log::write("Networking: error code " + std::to_string(code) + " shown as an irregular answer");
    errorStamp = known ? code : Tamberlyn2::ERROR_CODE_IRREGULAR;

    GameSystem& s = sys();
    const std::string hint = cancelToExit ? s.getText("TEXT_EXIT_HINT") : std::string();
    switch (errorStamp) {
    case Tamberlyn2::ERROR_CODE_ACCOUNT_ERROR:
        return showMessage(s.getText("TEXT_ACCOUNT"), "TEXT_BTN_EXIT", "onPopupBack");
    case Tamberlyn2::ERROR_CODE_OLDER_VERSION:
        return showQuestion(s.getText("TEXT_OLD_VERSION") + s.getText("TEXT_EXIT_HINT"), "TEXT_BTN_UPDATE");
    case Tamberlyn2::ERROR_CODE_HTTP_ERROR:
        return showQuestion(s.getText("TEXT_HTTP_ERROR") + hint, "TEXT_BTN_RETRY");
    case Tamberlyn2::ERROR_CODE_TIME_OUT:
        return showQuestion(s.getText("TEXT_TIME_OUT") + hint, "TEXT_BTN_RETRY");
    case Tamberlyn2::ERROR_CODE_NETWORK_NOT_REACHABLE:
        return showQuestion(s.getText("TEXT_NETWORK") + hint, "TEXT_BTN_RETRY");
    default:
        return showMessage(replaced(s.getText("TEXT_IRREGULAR"), Tamberlyn2::GetServerErrorCode()),
                           "TEXT_BTN_EXIT", "onPopupBack");
    }
}

void Networking::onPopupBack(int selection) {
    const bool first = selection == 0;
    switch (errorStamp) {
    case Tamberlyn2::ERROR_CODE_OLDER_VERSION:
        if (!first) return quit();
        // An old version cannot go on, but the player must keep a way out: the same popup again.
        engine().platform().openURL(Tamberlyn2::GetAppURL());
        return showSdkCode(errorStamp);
    case Tamberlyn2::ERROR_CODE_ACCOUNT_ERROR:
        return quit();
    case Tamberlyn2::ERROR_CODE_HTTP_ERROR:
    case Tamberlyn2::ERROR_CODE_TIME_OUT:
    case Tamberlyn2::ERROR_CODE_NETWORK_NOT_REACHABLE:
        if (first) return retry();
        return cancelToExit ? quit() : reply(false);
    case Tamberlyn2::ERROR_CODE_IRREGULAR:
        // The login's callers have no failure path: without an account the game cannot go on.
        return paramStamp.empty() ? quit() : reply(false);
    default:
        return reply(false);
    }
}

void Networking::retry() {
    if (paramStamp.empty()) return Login(listener.get(), callbackOnSuccess);
    if (isGameEnd(paramStamp[KEY_ACTION])) {
        eng::Json payload = eng::Json::parse(paramStamp[KEY_PAYLOAD]).value;
        payload.set(KEY_REAL_ELAPSED, elapsedText());
        paramStamp[KEY_PAYLOAD] = payload.dump();
    }
    // Behind the mask like a first send, so that nothing can take the one reply slot meanwhile.
    pending_ = true;
    mask(true);
    sendParamStamp();
}

void Networking::quit() { engine().platform().quit(); }
