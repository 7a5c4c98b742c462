// Whether the Chinese and the English pictures of one screen each show their own language. Labels are
// matched across the two runs by their object's path. A label whose text is the table's text of a key
// in either language must show that key's Chinese text in the Chinese run and its English text in the
// English run (a screen that kept the other language's text fails there), and where a label's two texts
// differ, the two pictures must differ inside it.
#pragma once

#include "apps/game/PictureCheck.h"
#include "engine/desktop/Screenshot.h"
#include "engine/json/Json.h"

#include <map>
#include <string>
#include <vector>

namespace quiz {

class LanguageCheck {
public:
    struct Shot {
        const eng::Screenshot& picture;
        const std::vector<PictureCheck::Area>& labels;
    };

    // `textSheet`: the table's text sheet, key -> {"ZH_TW": ..., "EN_US": ...}.
    explicit LanguageCheck(const eng::Json& textSheet);

    // What is wrong, one line per label; empty when both pictures show their language.
    std::vector<std::string> check(const Shot& chinese, const Shot& english) const;

private:
    struct Texts {
        std::string key, chinese, english;
    };

    // The table's texts as labels show them: its "\n" pairs are line breaks.
    static std::string shown(const std::string& text);
    // The keys one of whose texts is `text`, in either language.
    std::vector<const Texts*> keysShowing(const std::string& text) const;
    std::string keyProblem(const std::string& path, const std::string& chinese, const std::string& english) const;

    std::vector<Texts> texts_;
    std::multimap<std::string, size_t> byText_;
};

} // namespace quiz
