// The plain text of a design table, as rows whose cells are found by column name and convert to the type they are
// stored in: `CharInfo{.Grade = row["Grade"]}`. A cell that does not convert throws a TableError that says where it is.
#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/reflect.h"
#include "tables/file/cell_reference.h"
#include "tables/file/csv_reader.h"

namespace velmora {

class TableSheet;

/// Names the file and, where they apply, the row (the header is row 1, as in a spreadsheet) and the column.
class TableError : public Error {
public:
    using Error::Error;
};

/// "res_data_0020.txt, row 2, column "Atk"": a place as every table error names it. The header is line 0.
std::string TablePlace(std::string_view fileName, std::size_t line, std::string_view column);

/// A cell's text as a message quotes it: in quotation marks, with control characters escaped, and a long one cut short
/// and followed by its length, so that a box can show it at once.
std::string QuoteCell(std::string_view text);

/// The numbers that a column can take. In the name, "*" stands for any text: "E*_Lv", "*BuffValue*".
struct ColumnRange {
    std::string_view column;
    double least;
    double most;

    /// Whether the name fits the column's pattern, in which each "*" stands for any text.
    constexpr bool Matches(std::string_view name) const {
        std::size_t star = column.find('*');
        if (star == std::string_view::npos) return name == column;
        if (!name.starts_with(column.substr(0, star))) return false;
        std::size_t at = star;
        for (std::size_t next = column.find('*', star + 1); next != std::string_view::npos;
             star = next, next = column.find('*', star + 1)) {
            at = name.find(column.substr(star + 1, next - star - 1), at);
            if (at == std::string_view::npos) return false;
            at += next - star - 1;
        }
        const std::string_view tail = column.substr(star + 1);
        return name.size() >= at + tail.size() && name.ends_with(tail);
    }
};

template <class T>
concept CellScalar = std::is_enum_v<T> || std::same_as<T, int> || std::same_as<T, bool> || std::floating_point<T> ||
                     std::same_as<T, std::string>;
template <class T>
concept CellValue = CellScalar<T> || std::same_as<T, std::vector<typename T::value_type>>;

class TableCell {
public:
    TableCell(const TableSheet& sheet, std::size_t line, std::size_t column, std::string_view text)
        : _sheet(&sheet), _line(line), _column(column), _text(text) {}

    std::string_view Text() const { return _text; }
    /// "None" marks an empty slot in a column of ids.
    bool IsNone() const { return _text == "None"; }
    /// The same place read as another text, which must outlive the result.
    TableCell WithText(std::string_view text) const { return {*_sheet, _line, _column, text}; }

    /// A flag is any whole number, true unless 0. A list loses its spaces and is split at its commas.
    template <CellValue T>
    T As() const;
    template <CellValue T>
    operator T() const {
        return As<T>();
    }
    template <CellValue T>
    void Store(T& field) const {
        field = As<T>();
    }

    /// The cell's text, noted as the id of a row that `to` must have.
    std::string Names(Referent to) const;
    /// Notes that `id`, taken from this cell, must be the id of a row of `to`. In the constants, `whose` is the key.
    void Refers(Referent to, std::string_view id, std::string_view whose = {}) const;

    /// Fails unless `number`, as read from this cell, lies within the range, which `whose` names.
    void RequireWithin(const ColumnRange& range, std::string_view whose, double number) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails naming the cell's place, for a problem that tells what the cell holds in words of its own.
    [[noreturn]] void FailHere(std::string_view problem) const;
    /// Fails a cell whose text is that of the same column in an earlier line, which is named too.
    [[noreturn]] void FailAsRepeatOf(std::size_t earlierLine) const;
    /// For what the game lets pass but cannot have been meant: fails only on a strict sheet.
    void Doubt(std::string_view problem) const;

private:
    template <class Number>
    Number AsNumber() const;
    std::vector<std::string> ListElements() const;

    const TableSheet* _sheet;
    std::size_t _line;
    std::size_t _column;
    std::string_view _text;
};

class TableRow {
public:
    TableRow(const TableSheet& sheet, std::size_t line) : _sheet(&sheet), _line(line) {}

    /// A column that the header lacks fails, naming it.
    TableCell operator[](std::string_view column) const;
    TableCell At(std::size_t position) const;
    /// The header is line 0.
    std::size_t Line() const { return _line; }

    /// Views of a family of columns: `row.Prefixed("E1_")["Lv"]` is "E1_Lv", `row.Slot(2)["Range"]` is "Range2".
    TableRow Prefixed(std::string_view prefix) const;
    TableRow Suffixed(std::string_view suffix) const;
    TableRow Slot(int number) const;

    /// What `read` makes of slots 1 to `count`.
    template <class Read>
    auto MapSlots(int count, Read read) const {
        std::vector<std::invoke_result_t<Read, const TableRow&>> records;
        for (int number = 1; number <= count; ++number) records.push_back(read(Slot(number)));
        return records;
    }

private:
    const TableSheet* _sheet;
    std::size_t _line;
    std::string _prefix;
    std::string _suffix;
};

class TableSheet {
public:
    /// The game reads leniently. The bake reads strictly, and so refuses whatever the game would misread: a "|" in
    /// a cell, an empty line, a row longer or shorter than the header, a column named twice. Both refuse a column that
    /// is read but missing, and a quotation that its line does not close, as a cell holding a line break is written.
    /// Empty lines at the end, which editors leave, end the table in both.
    enum class Reading { Lenient, Strict };

    TableSheet(std::string fileName, std::string_view text, Reading reading = Reading::Lenient);
    TableSheet(const TableSheet&) = delete;
    TableSheet& operator=(const TableSheet&) = delete;

    /// Every row after the header.
    std::vector<TableRow> Rows() const;
    std::size_t RowCount() const { return _cells.size() - 1; }
    /// The names that the rows read so far have given of rows of other tables, in the order they were read.
    std::vector<CellReference> TakeReferences() const { return std::move(_references); }
    /// From now on a number read from a column that one of the ranges matches must lie within the first such. The
    /// ranges must outlive the sheet.
    void Bound(std::span<const ColumnRange> ranges) const;
    /// What `read` makes of each row, none of which may be empty. In each of the columns of ids, the game finds a row
    /// by its cell, so their cells must all differ.
    template <class Read, class... Ids>
    auto MapRows(Read read, const Ids&... idColumns) const {
        std::vector<std::invoke_result_t<Read, const TableRow&>> records;
        records.reserve(_cells.size());
        for (const TableRow& row : Rows()) {
            RequireFilled(row.Line());
            records.push_back(read(row));
        }
        (RequireUnique(idColumns), ...);
        return records;
    }
    /// Fails the table for what it lacks, naming the line after its last row, where a row would be.
    [[noreturn]] void FailAfterRows(std::string_view problem) const;

private:
    friend class TableCell;
    friend class TableRow;

    void RequireFilled(std::size_t line) const;
    void RequireUnique(std::string_view column) const;
    void RefuseMisreadings(const std::vector<std::vector<std::string>>& grid) const;
    [[noreturn]] void RefuseOpenQuotation(const CSVReader::OpenQuotation& open) const;
    std::size_t PositionOf(std::string_view column) const;
    [[noreturn]] void Fail(std::size_t line, std::size_t position, std::string_view problem) const;
    [[noreturn]] void FailRow(std::size_t line, std::string_view problem) const;

    std::string _fileName;
    Reading _reading;
    std::vector<std::string> _rowTexts;
    std::vector<std::vector<std::string_view>> _cells;  ///< By line; they point into _rowTexts.
    std::unordered_map<std::string_view, std::size_t> _positions;
    mutable std::vector<CellReference> _references;
    mutable std::vector<const ColumnRange*> _ranges;  ///< By position; null where any number goes.
};

template <CellValue T>
T TableCell::As() const {
    if constexpr (std::same_as<T, std::string>) {
        return std::string(_text);
    } else if constexpr (std::same_as<T, bool>) {
        return AsNumber<int>() != 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return AsNumber<T>();
    } else if constexpr (std::is_enum_v<T>) {
        if (const auto member = TryParseEnum<T>(_text)) return *member;
        Fail("is not one of the names that this column takes");
    } else {
        T list;
        for (const std::string& element : ListElements()) {
            list.push_back(WithText(element).As<typename T::value_type>());
        }
        return list;
    }
}

}  // namespace velmora
