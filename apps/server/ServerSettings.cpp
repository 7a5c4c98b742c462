/*
 * Loads the values the server shares with the client from two JSON files and checks them before
 * use. load() fills one object in two steps, readSettings() and then readTable(), and stops at the
 * first failure, so a half-filled object never reaches the caller. The checks made here name the
 * path of the file at fault.
 */
#include "apps/server/ServerSettings.h"

#include "apps/server/JsonFile.h"
#include "apps/server/PayloadField.h"
#include "core/CONST.h"
#include "engine/json/Json.h"

#include <filesystem>

namespace quiz::server {

std::string ServerSettings::defaultPath() { return std::string(QUIZ_SOURCE_DIR) + "/assets/settings.json"; }

std::optional<ServerSettings> ServerSettings::load(const std::string& settingsPath, std::string& error) {
    ServerSettings out;
    if (!readSettings(settingsPath, out, error)) return std::nullopt;
    // The table is sought beside the settings file in use, so a settings file in another folder
    // needs its own Table.json there.
    auto table = (std::filesystem::path(settingsPath).parent_path() / "Table.json").string();
    if (!readTable(table, out, error)) return std::nullopt;
    return out;
}

bool ServerSettings::readSettings(const std::string& path, ServerSettings& out, std::string& error) {
    auto doc = JsonFile::readObject(path, error);
    if (!doc) return false;
    const eng::Json* key = doc->find("hash_key");
    if (!key || !key->isString() || key->asString().empty()) {
        error = path + ": \"hash_key\" must be a non-empty string";
        return false;
    }
    out.hashKey = key->asString();
    if (const eng::Json* vip = doc->find("vip_product_id")) out.vipProductId = vip->asString();
    return true;
}

bool ServerSettings::readTable(const std::string& path, ServerSettings& out, std::string& error) {
    auto doc = JsonFile::readObject(path, error);
    if (!doc) return false;
    const eng::Json* sheet = doc->find(CONST::SHEET_SETTING);
    auto heartMax = PayloadField::integerValue(sheet ? sheet->find(CONST::KEY_HEART_MAX) : nullptr);
    auto heartMinutes = PayloadField::integerValue(sheet ? sheet->find(CONST::KEY_HEART_TIME) : nullptr);
    // Zero or negative values would make hearts never recover, or recover without end.
    if (!heartMax || *heartMax <= 0 || *heartMax > 1000 || !heartMinutes || *heartMinutes <= 0 ||
        *heartMinutes > 100000) {
        error = path + ": \"參數設定\" needs positive integers \"愛心上限\" and \"愛心恢復時間\"";
        return false;
    }
    // The bounds above make this narrowing lossless. The table gives minutes while ServerClock
    // counts seconds, so 30 becomes 1800.
    out.heartMax = static_cast<int>(*heartMax);
    out.heartSeconds = *heartMinutes * 60;
    const eng::Json* prices = doc->find(CONST::SHEET_ITEM_PRICE);
    // A price that can't be read as an integer fails the whole load instead of making the booster
    // free, while an explicit 0 is accepted. boosterPrices has eight slots, so ITEM_KEYS must not
    // outgrow it.
    for (size_t id = 0; id < CONST::ITEM_KEYS.size(); ++id) {
        auto price = PayloadField::integerValue(prices ? prices->find(CONST::ITEM_KEYS[id]) : nullptr);
        if (!price || *price < 0 || *price > 100000000) {
            error = path + ": \"" + CONST::SHEET_ITEM_PRICE + "\" needs a price from 0 to 100000000 for \"" +
                    CONST::ITEM_KEYS[id] + "\"";
            return false;
        }
        out.boosterPrices[id] = static_cast<int>(*price);
    }
    return true;
}

} // namespace quiz::server
