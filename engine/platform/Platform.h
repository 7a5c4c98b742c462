// What the game asks of the device: platform kind, screen, language, identifiers, and the
// requests it makes (quit, open a URL, vibrate, keep awake), recorded so that tests can see them.
#pragma once

#include <string>
#include <vector>

namespace eng {

enum class PlatformKind { Android, IPhone, WindowsPhone, WindowsEditor, Other };
enum class SystemLanguage { Chinese, ChineseTraditional, ChineseSimplified, English, Other };

class Platform {
public:
    PlatformKind kind = PlatformKind::Other;
    int screenWidth = 720;
    int screenHeight = 1280;
    float dpi = 320;
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string deviceId = "stand-in-device-0001";
    bool internetReachable = true;
    int processorCount = 4;
    std::string persistentDataPath = "/tmp/quiz-game";

    bool isTouchPlatform() const;
    const char* kindName() const;

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void openURL(std::string url) { openedUrls_.push_back(std::move(url)); }
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    void vibrate() { ++vibrations_; }
    int vibrations() const { return vibrations_; }
    void setKeepScreenOn(bool on) { keepScreenOn_ = on; }
    bool keepScreenOn() const { return keepScreenOn_; }

    static PlatformKind parseKind(const std::string& name);
    // The system language from a locale name such as "zh_TW.UTF-8".
    static SystemLanguage languageFromLocale(const std::string& locale);

private:
    bool quitRequested_ = false;
    std::vector<std::string> openedUrls_;
    int vibrations_ = 0;
    bool keepScreenOn_ = false;
};

} // namespace eng
