// The SDK's configuration, read from the settings resource (assets/settings.json, one flat JSON
// object): server address, plug-in class names, development ids and the store page address. Read
// from the file on each ask, so nothing of it is built into the code or kept between engines.
#pragma once

#include <string>
#include <string_view>

class SdkSettings {
public:
    // Keys of the settings resource.
    static constexpr const char* SERVER_URL = "server_url";
    static constexpr const char* ANDROID_PLUGIN = "android_plugin";
    static constexpr const char* COMPANY_SDK_CLASS = "company_sdk_class";
    static constexpr const char* ENGINE_PLAYER_CLASS = "engine_player_class";
    static constexpr const char* DEV_DEVICE_ID = "dev_device_id";
    static constexpr const char* DEV_VERSION_CODE = "dev_version_code";
    static constexpr const char* DEV_APP_VERSION = "dev_app_version";
    static constexpr const char* SDK_DEV_GAME_ID = "sdk_dev_game_id";
    static constexpr const char* SDK_DEV_USER_NAME = "sdk_dev_user_name";
    static constexpr const char* STORE_PAGE_URL = "store_page_url";

    // The value under a key of the current engine's settings: a string as it is, a number in decimal;
    // "" when the resource or the key is missing.
    static std::string text(std::string_view key);
    // A whole number given as a number or as decimal text; the fallback otherwise.
    static int integer(std::string_view key, int fallback);
};
