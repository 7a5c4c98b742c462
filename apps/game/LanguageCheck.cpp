/*
 * Looks up the text each label shows in a table built from the text sheet, and compares the pixels
 * of two screenshots where the texts leave a doubt. The constructor fills texts_ first and then
 * byText_, whose values are positions in texts_. check() pairs labels by name, lets keyProblem()
 * judge the two texts, and turns to the pictures when that finds nothing wrong. A Chinese label
 * therefore yields one problem at most, and a label found in one run alone yields none.
 */
#include "apps/game/LanguageCheck.h"

#include "core/CONST.h"

#include <algorithm>

namespace quiz {

namespace {

std::string cell(const eng::Json& row, const char* column) {
    const eng::Json* text = row.find(column);
    return text && text->isString() ? text->asString() : std::string();
}

template <class... Parts>
std::string joined(const Parts&... parts) {
    std::string line;
    (line.append(parts), ...);
    return line;
}

PictureCheck::Area around(const PictureCheck::Area& a, const PictureCheck::Area& b) {
    PictureCheck::Area both = a;
    both.x0 = std::min(a.x0, b.x0), both.y0 = std::min(a.y0, b.y0);
    both.x1 = std::max(a.x1, b.x1), both.y1 = std::max(a.y1, b.y1);
    return both;
}

} // namespace

LanguageCheck::LanguageCheck(const eng::Json& textSheet) {
    for (const auto& [key, row] : textSheet.members())
        texts_.push_back({key, shown(cell(row, CONST::TEXT_ZH_TW)), shown(cell(row, CONST::TEXT_EN_US))});
    // A key with equal texts is entered once, so keysShowing() does not return it twice for that
    // text.
    for (size_t i = 0; i < texts_.size(); ++i) {
        byText_.emplace(texts_[i].chinese, i);
        if (texts_[i].english != texts_[i].chinese) byText_.emplace(texts_[i].english, i);
    }
}

// After a pair the extra step skips the 'n', so the four characters a, backslash, n, b become
// three; a lone backslash at the end stays.
std::string LanguageCheck::shown(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool pair = text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n';
        out += pair ? '\n' : text[i];
        i += pair;
    }
    return out;
}

std::vector<const LanguageCheck::Texts*> LanguageCheck::keysShowing(const std::string& text) const {
    std::vector<const Texts*> keys;
    if (text.empty()) return keys;
    const auto [from, to] = byText_.equal_range(text);
    for (auto it = from; it != to; ++it) keys.push_back(&texts_[it->second]);
    return keys;
}

std::string LanguageCheck::keyProblem(const std::string& path, const std::string& chinese,
                                      const std::string& english) const {
    std::vector<const Texts*> keys = keysShowing(chinese);
    for (const Texts* k : keysShowing(english)) keys.push_back(k);
    if (keys.empty()) return ""; // not a text of the table as it stands (a name, a number, a filled-in text)
    // Several keys may share a text, so one key that fits both pictures clears the label.
    for (const Texts* k : keys)
        if (k->chinese == chinese && k->english == english) return "";
    // Keys found by the Chinese text come first. If this key's Chinese text fits, its English text
    // must be the one that differs, or the loop would have returned.
    const Texts& k = *keys.front();
    if (k.chinese != chinese)
        return joined("label ", path, " shows \"", chinese, "\" in the Chinese picture, not the Chinese text of ",
                      k.key, " \"", k.chinese, "\"");
    return joined("label ", path, " shows \"", english, "\" in the English picture, not the English text of ", k.key,
                  " \"", k.english, "\"");
}

std::vector<std::string> LanguageCheck::check(const Shot& chinese, const Shot& english) const {
    std::map<std::string, const PictureCheck::Area*> englishByPath;
    for (const PictureCheck::Area& a : english.labels)
        if (a.kind == PictureCheck::Kind::Label) englishByPath.emplace(a.name, &a);
    std::vector<std::string> problems;
    for (const PictureCheck::Area& zh : chinese.labels) {
        const auto found = englishByPath.find(zh.name);
        if (zh.kind != PictureCheck::Kind::Label || found == englishByPath.end()) continue;
        const PictureCheck::Area& en = *found->second;
        // Equal texts may rightly look the same, so pixels are compared only for differing ones.
        if (std::string problem = keyProblem(zh.name, zh.text, en.text); !problem.empty())
            problems.push_back(std::move(problem));
        else if (zh.text != en.text && PictureCheck::sameInside(chinese.picture, english.picture, around(zh, en)))
            problems.push_back(joined("label ", zh.name, " looks the same in the Chinese and the English picture"));
    }
    return problems;
}

} // namespace quiz
