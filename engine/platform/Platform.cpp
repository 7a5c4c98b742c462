/*
 * Translates between platform kinds and their short names, and maps locale names to the languages
 * the game distinguishes; unrecognised input becomes Other instead of an error.
 */
#include "engine/platform/Platform.h"

namespace eng {

bool Platform::isTouchPlatform() const {
    return kind == PlatformKind::Android || kind == PlatformKind::IPhone || kind == PlatformKind::WindowsPhone;
}

const char* Platform::kindName() const {
    switch (kind) {
    case PlatformKind::Android: return "android";
    case PlatformKind::IPhone: return "iphone";
    case PlatformKind::WindowsPhone: return "windowsphone";
    case PlatformKind::WindowsEditor: return "editor";
    case PlatformKind::Other: return "other";
    }
    // Reached only if kind holds a value outside the enumerators.
    return "other";
}

PlatformKind Platform::parseKind(const std::string& name) {
    if (name == "android") return PlatformKind::Android;
    if (name == "iphone") return PlatformKind::IPhone;
    if (name == "windowsphone") return PlatformKind::WindowsPhone;
    if (name == "editor") return PlatformKind::WindowsEditor;
    return PlatformKind::Other;
}

SystemLanguage Platform::languageFromLocale(const std::string& locale) {
    // Searching backwards from position 0 can match only at the start, so this is a case-sensitive
    // prefix test.
    auto starts = [&](const char* p) { return locale.rfind(p, 0) == 0; };
    // The specific Chinese prefixes must precede plain "zh", which would otherwise catch them:
    // "zh_TW.UTF-8" stops here, while "zh_MO" falls through to Chinese.
    if (starts("zh_TW") || starts("zh_HK") || starts("zh-Hant")) return SystemLanguage::ChineseTraditional;
    if (starts("zh_CN") || starts("zh_SG") || starts("zh-Hans")) return SystemLanguage::ChineseSimplified;
    if (starts("zh")) return SystemLanguage::Chinese;
    if (starts("en")) return SystemLanguage::English;
    return SystemLanguage::Other;
}

} // namespace eng
