// What the design tables share. A table is a persistent component that loads its file in the call that creates it and
// is only read from then on. One that fails to load stays empty and keeps the reason for start-up to show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/instance.h"
#include "tables/file/cell_reference.h"

namespace velmora {

class TableSheet;

class TableBase {
public:
    /// Set after the last row, but only by the tables that start-up can wait for.
    bool isReady = false;

    /// Names the file and, for a bad cell, its row and column. Empty unless the load failed.
    const std::string& LoadError() const { return _loadError; }

    /// Fails a table that loaded, for what only another table shows. The reason is reported as a load error is.
    void Refuse(std::string reason);

    const char* FileName() const { return _fileName; }
    /// Of the last text applied, the header not counted.
    std::size_t RowCount() const { return _rowCount; }
    /// The ids of other tables' rows that the cells of this one name, for when they have all loaded.
    const std::vector<CellReference>& References() const { return _references; }

    void InitTable();
    /// Replaces the rows by those of a plain CSV text. Throws a TableError, and changes nothing, if it is malformed.
    void ApplyContents(std::string_view text);
    void UpdateTable(std::string_view text) { ApplyContents(text); }

    /// From an enciphered file that lies loose in the data folder: in "db/", and at the top. Nothing calls them.
    void LoadTable(std::string_view fileName);
    Routine LoadTableAsync(std::string fileName);

protected:
    enum class Readiness { Silent, Reported };

    explicit TableBase(const char* fileName, Readiness readiness = Readiness::Silent)
        : _fileName(fileName), _readiness(readiness) {}
    ~TableBase() = default;

private:
    virtual void Read(const TableSheet& sheet) = 0;

    Routine Load();
    void ApplyEnciphered(std::string_view text);

    const char* _fileName;
    Readiness _readiness;
    std::string _loadError;
    std::vector<CellReference> _references;
    std::size_t _rowCount = 0;
};

template <class T>
class Table : public Persistent<T>, public TableBase {
protected:
    explicit Table(const char* fileName, Readiness readiness = Readiness::Silent) : TableBase(fileName, readiness) {}

private:
    void OnCreate() final { InitTable(); }
};

/// From now on a table whose plain CSV file ("res_data_0020.csv") lies in this folder is read from there instead of
/// from its bundle. An empty name ends that.
void SetTableOverlay(std::string folder);

}  // namespace velmora
