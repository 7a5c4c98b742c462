// Read-only tables loaded from tab-separated text resources, kept under a sheet key for the whole run.
// The text is cut at tabs only: token 0 is a name, token 1 the column count, the rest fill the rows.
// Bad data and bad queries are written to the debug log and read as absent (or 0 for numbers).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class GExcel {
public:
    using Row = std::vector<std::string>;

    class ExcelSheet {
    public:
        std::vector<Row> excelDataList;
        // Key cell -> index in excelDataList; absent when the sheet has no key column.
        std::optional<std::unordered_map<std::string, size_t>> excelDataTable;
    };

    static GExcel& ex();

    // Both forms do nothing when the key is already registered (the resource is not even loaded).
    static void addSheet(const std::string& sheetKey, std::string_view textAssetResourcePath,
                         int keyColumnIndex);
    static void addSheet(const std::string& sheetKey, const std::shared_ptr<const std::string>& textAsset,
                         int keyColumnIndex);
    static void removeSheet(const std::string& sheetKey);
    static void clearSheets();
    static int getSheetCount();

    static int getRowCount(const std::string& sheetKey);
    static int getColCount(const std::string& sheetKey);

    static std::optional<Row> getStrData(const std::string& sheetKey, int rowIndex);
    static std::optional<Row> getStrData(const std::string& sheetKey, const std::string& rowKey);
    static std::optional<std::string> getStrData(const std::string& sheetKey, int rowIndex, int colIndex);
    static std::optional<std::string> getStrData(const std::string& sheetKey, const std::string& rowKey,
                                                 int colIndex);

    // An absent cell reads 0; a cell that is not a number is logged and reads 0.
    static int getIntData(const std::string& sheetKey, int rowIndex, int colIndex);
    static int getIntData(const std::string& sheetKey, const std::string& rowKey, int colIndex);
    static float getFloatData(const std::string& sheetKey, int rowIndex, int colIndex);
    static float getFloatData(const std::string& sheetKey, const std::string& rowKey, int colIndex);

    // Cuts a sheet text into its rows; problems in the data go to the debug log.
    static ExcelSheet parse(std::string_view text, int keyColumnIndex);

private:
    GExcel() = default;

    const ExcelSheet* sheet(const std::string& sheetKey) const;
    const Row* row(const std::string& sheetKey, int rowIndex) const;
    const Row* row(const std::string& sheetKey, const std::string& rowKey) const;
    static std::optional<std::string> cell(const Row* row, int colIndex);
    static int toInt(const std::optional<std::string>& cell);
    static float toFloat(const std::optional<std::string>& cell);

    static std::unique_ptr<GExcel> _excel;
    std::unordered_map<std::string, ExcelSheet> excelSheetsTable;
};
