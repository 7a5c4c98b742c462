#include "apps/server/ServerSettings.h"

#include "apps/server/JsonFile.h"
#include "core/CONST.h"
#include "engine/json/Json.h"

#include <charconv>
#include <filesystem>

namespace quiz::server {
namespace {

// Table cells are integer texts; a JSON integer is accepted too.
std::optional<int64_t> cellInt(const eng::Json* cell) {
    if (!cell) return std::nullopt;
    if (cell->isInt() || cell->isLong()) return cell->asLong();
    if (!cell->isString()) return std::nullopt;
    std::string text = cell->asString();
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

std::string ServerSettings::defaultPath() { return std::string(QUIZ_SOURCE_DIR) + "/assets/settings.json"; }

std::optional<ServerSettings> ServerSettings::load(const std::string& settingsPath, std::string& error) {
    ServerSettings out;
    if (!readSettings(settingsPath, out, error)) return std::nullopt;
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
    auto heartMax = cellInt(sheet ? sheet->find(CONST::KEY_HEART_MAX) : nullptr);
    auto heartMinutes = cellInt(sheet ? sheet->find(CONST::KEY_HEART_TIME) : nullptr);
    // Zero or negative values would make hearts never recover, or recover without end.
    if (!heartMax || *heartMax <= 0 || *heartMax > 1000 || !heartMinutes || *heartMinutes <= 0 ||
        *heartMinutes > 100000) {
        error = path + ": \"參數設定\" needs positive integers \"愛心上限\" and \"愛心恢復時間\"";
        return false;
    }
    out.heartMax = static_cast<int>(*heartMax);
    out.heartSeconds = *heartMinutes * 60;
    const eng::Json* prices = doc->find(CONST::SHEET_ITEM_PRICE);
    for (size_t id = 0; id < CONST::ITEM_KEYS.size(); ++id) {
        auto price = cellInt(prices ? prices->find(CONST::ITEM_KEYS[id]) : nullptr);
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
