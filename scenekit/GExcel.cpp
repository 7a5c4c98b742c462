/*
 * Turns a tab-separated text into rows of string cells and answers lookups by row index or by key
 * cell. The static calls go through one shared instance, created on first use, whose map holds the
 * parsed sheets. A query passes from sheet to row to cell, each step handing an absent result on,
 * and the number getters convert the string at the end. Sheets must be added before they are
 * queried; nothing is loaded on demand.
 */
#include "scenekit/GExcel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Resources.h"

#include <charconv>
#include <cmath>
#include <system_error>

std::unique_ptr<GExcel> GExcel::_excel;

namespace {

// Hands clearSheets to the engine's reset registry at program start-up. The lambda needs no
// instance to exist, as clearSheets checks for one itself.
eng::ResetRegistry::Hook resetExcel([] { GExcel::clearSheets(); });

// Stays silent when no engine exists, so parse can also run without one.
void logLine(const std::string& line) {
    if (eng::Engine::currentOrNull()) eng::Log::write(line);
}

// The result has at least one token, even for empty text, and a tab at the very end adds an empty
// last token: "a", tab, "b", tab gives "a", "b" and "". The tokens are views into the text, so
// they must not outlive it.
std::vector<std::string_view> cutAtTabs(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t from = 0;
    for (;;) {
        const size_t tab = text.find('\t', from);
        tokens.push_back(
            text.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
        if (tab == std::string_view::npos) return tokens;
        from = tab + 1;
    }
}

// Numbers are read culture-independently; surrounding white space (a line break kept in the last
// cell of a line) and a leading '+' are allowed, as the sheets' producer writes them.
std::string_view trimNumber(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string_view::npos) return {};
    s = s.substr(b, s.find_last_not_of(ws) - b + 1);
    // std::from_chars refuses a leading plus, so it is dropped here: " +5" becomes "5". The plus
    // of "+-5" is kept, which makes the parse fail instead of reading -5.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> parseNumber(std::string_view s) {
    s = trimNumber(s);
    T value{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole cell has to be used up, so "12a" is refused although from_chars reads 12 from it.
    // A value too large for the type is refused through ec.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

} // namespace

GExcel& GExcel::ex() {
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    if (!_excel) _excel.reset(new GExcel());
    return *_excel;
}

GExcel::ExcelSheet GExcel::parse(std::string_view text, int keyColumnIndex) {
    ExcelSheet sheet;
    const std::vector<std::string_view> tokens = cutAtTabs(text);
    const std::optional<int> cols = tokens.size() > 1 ? parseNumber<int>(tokens[1]) : std::nullopt;
    if (!cols || *cols < 1) {
        // Reading token 0 is valid here because cutAtTabs never returns an empty list.
        logLine("GExcel: bad column count in sheet [" + std::string(tokens[0]) + "]");
        return sheet;
    }
    const size_t c = static_cast<size_t>(*cols);
    if (keyColumnIndex != -1 && (keyColumnIndex < 0 || static_cast<size_t>(keyColumnIndex) >= c)) {
        logLine("GExcel: key column " + std::to_string(keyColumnIndex) + " is outside the sheet");
        // A key column outside the sheet costs only the key lookup; the rows are still read and
        // can be reached by index.
        keyColumnIndex = -1;
    }
    // Created before any row is read, so a keyed sheet without rows still counts as having a key
    // column.
    if (keyColumnIndex != -1) sheet.excelDataTable.emplace();
    // Takes whole rows only. With 2 columns and 7 tokens, rows start at tokens 2 and 4; a row at 6
    // would need 8 tokens, so the last token is dropped.
    for (size_t at = 2; at + c <= tokens.size(); at += c) {
        sheet.excelDataList.emplace_back(tokens.begin() + at, tokens.begin() + at + c);
        if (keyColumnIndex == -1) continue;
        const std::string& key = sheet.excelDataList.back()[keyColumnIndex];
        // The first row keeps a duplicated key; the later one stays reachable by its index.
        if (!sheet.excelDataTable->emplace(key, sheet.excelDataList.size() - 1).second)
            logLine("GExcel: duplicate key [" + key + "]");
    }
    return sheet;
}

void GExcel::addSheet(const std::string& sheetKey, std::string_view textAssetResourcePath,
                      int keyColumnIndex) {
    // Tested before loading to spare the work; the other overload tests again because it can be
    // called directly.
    if (ex().excelSheetsTable.contains(sheetKey)) return;
    eng::Resources& resources = eng::Engine::current().resources();
    const std::shared_ptr<const std::string> text = resources.loadText(textAssetResourcePath);
    if (!text) {
        logLine("GExcel: no sheet resource [" + std::string(textAssetResourcePath) + "]");
        return;
    }
    addSheet(sheetKey, text, keyColumnIndex);
    // The text can be released now, since parse has copied its cells into strings.
    resources.unload(textAssetResourcePath);
}

void GExcel::addSheet(const std::string& sheetKey, const std::shared_ptr<const std::string>& textAsset,
                      int keyColumnIndex) {
    if (ex().excelSheetsTable.contains(sheetKey)) return;
    if (!textAsset) {
        logLine("GExcel: no text for sheet [" + sheetKey + "]");
        return;
    }
    // A text with a bad column count is registered too, as a sheet without rows, and its key then
    // counts as taken until removeSheet or clearSheets.
    ex().excelSheetsTable.emplace(sheetKey, parse(*textAsset, keyColumnIndex));
}

void GExcel::removeSheet(const std::string& sheetKey) { ex().excelSheetsTable.erase(sheetKey); }

void GExcel::clearSheets() {
    if (_excel) _excel->excelSheetsTable.clear();
}

int GExcel::getSheetCount() { return static_cast<int>(ex().excelSheetsTable.size()); }

// The pointer leads into the map and stays valid while other sheets are added, but not after this
// one is removed or the map is cleared.
const GExcel::ExcelSheet* GExcel::sheet(const std::string& sheetKey) const {
    const auto it = excelSheetsTable.find(sheetKey);
    if (it != excelSheetsTable.end()) return &it->second;
    logLine("GExcel: no sheet [" + sheetKey + "]");
    return nullptr;
}

const GExcel::Row* GExcel::row(const std::string& sheetKey, int rowIndex) const {
    const ExcelSheet* s = sheet(sheetKey);
    if (!s) return nullptr;
    if (rowIndex >= 0 && static_cast<size_t>(rowIndex) < s->excelDataList.size())
        return &s->excelDataList[rowIndex];
    logLine("GExcel: row " + std::to_string(rowIndex) + " is outside sheet [" + sheetKey + "]");
    return nullptr;
}

const GExcel::Row* GExcel::row(const std::string& sheetKey, const std::string& rowKey) const {
    const ExcelSheet* s = sheet(sheetKey);
    if (!s) return nullptr;
    if (!s->excelDataTable) {
        logLine("GExcel: sheet [" + sheetKey + "] has no key column");
        return nullptr;
    }
    const auto it = s->excelDataTable->find(rowKey);
    // An unknown key gives null without a log line, unlike an unknown sheet or a row index out of
    // range.
    return it == s->excelDataTable->end() ? nullptr : &s->excelDataList[it->second];
}

std::optional<std::string> GExcel::cell(const Row* row, int colIndex) {
    // The row lookup has already dealt with the missing row, so nothing is logged here.
    if (!row) return std::nullopt;
    if (colIndex >= 0 && static_cast<size_t>(colIndex) < row->size()) return (*row)[colIndex];
    logLine("GExcel: column " + std::to_string(colIndex) + " is outside the row");
    return std::nullopt;
}

// An absent cell gives 0 quietly, while a cell such as "3.5" is logged and gives 0, because the
// integer parse stops at the point.
int GExcel::toInt(const std::optional<std::string>& cell) {
    if (!cell) return 0;
    const std::optional<int> v = parseNumber<int>(*cell);
    if (!v) logLine("GExcel: not an integer [" + *cell + "]");
    return v.value_or(0);
}

float GExcel::toFloat(const std::optional<std::string>& cell) {
    if (!cell) return 0;
    const std::optional<float> v = parseNumber<float>(*cell);
    if (!v) logLine("GExcel: not a number [" + *cell + "]");
    return v.value_or(0.0f);
}

int GExcel::getRowCount(const std::string& sheetKey) {
    const ExcelSheet* s = ex().sheet(sheetKey);
    return s ? static_cast<int>(s->excelDataList.size()) : 0;
}

int GExcel::getColCount(const std::string& sheetKey) {
    const ExcelSheet* s = ex().sheet(sheetKey);
    // Parse cuts all rows to the same width, so the first one speaks for the sheet. Without rows
    // the answer is 0, whatever count the text declared.
    return s && !s->excelDataList.empty() ? static_cast<int>(s->excelDataList.front().size()) : 0;
}

std::optional<GExcel::Row> GExcel::getStrData(const std::string& sheetKey, int rowIndex) {
    const Row* r = ex().row(sheetKey, rowIndex);
    // Returns a copy of the row, which the caller may keep after the sheet is gone.
    return r ? std::optional<Row>(*r) : std::nullopt;
}

std::optional<GExcel::Row> GExcel::getStrData(const std::string& sheetKey, const std::string& rowKey) {
    const Row* r = ex().row(sheetKey, rowKey);
    return r ? std::optional<Row>(*r) : std::nullopt;
}

std::optional<std::string> GExcel::getStrData(const std::string& sheetKey, int rowIndex, int colIndex) {
    return cell(ex().row(sheetKey, rowIndex), colIndex);
}

std::optional<std::string> GExcel::getStrData(const std::string& sheetKey, const std::string& rowKey,
                                              int colIndex) {
    return cell(ex().row(sheetKey, rowKey), colIndex);
}

int GExcel::getIntData(const std::string& sheetKey, int rowIndex, int colIndex) {
    return toInt(getStrData(sheetKey, rowIndex, colIndex));
}

int GExcel::getIntData(const std::string& sheetKey, const std::string& rowKey, int colIndex) {
    return toInt(getStrData(sheetKey, rowKey, colIndex));
}

float GExcel::getFloatData(const std::string& sheetKey, int rowIndex, int colIndex) {
    return toFloat(getStrData(sheetKey, rowIndex, colIndex));
}

float GExcel::getFloatData(const std::string& sheetKey, const std::string& rowKey, int colIndex) {
    return toFloat(getStrData(sheetKey, rowKey, colIndex));
}
