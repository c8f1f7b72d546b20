#pragma once
// A query: SQL text as a list of lines with ":name" parameters, opened into a record set that can
// be navigated, edited and, with cached updates, written back later through an update object.

#include "builtresult.h"
#include "database.h"
#include "errors.h"
#include "field.h"
#include "fieldindex.h"
#include "params.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace compras::data {

class UpdateSql;
class RowStore;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };
enum LocateOption { LocateCaseInsensitive = 1, LocatePartialKey = 2 };
using Bookmark = quint32; // 0 = none

class Query : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(Query&)>;

    explicit Query(QObject* parent = nullptr, const QString& name = QString());
    ~Query() override;

    // --- where it runs -------------------------------------------------------------------
    const QString& databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& name);
    // The database named by databaseName (matched without regard to case).
    Database* database() const;

    // --- the statement -------------------------------------------------------------------
    const QStringList& sql() const { return sql_; }
    QString sqlText() const { return sql_.join(QLatin1Char('\n')); }
    // Changing the text closes the query and rebuilds the parameter list, keeping the values of
    // parameters whose names remain.
    void setSql(const QStringList& lines);
    void setSqlText(const QString& text);
    void addSql(const QString& line);
    void setSqlLine(int i, const QString& line);
    void insertSqlLine(int i, const QString& line);
    void removeSqlLine(int i);
    void clearSql() { setSql({}); }

    Params& params() { return params_; }
    const Params& params() const { return params_; }
    Param& paramByName(const QString& name) { return params_.byName(name); }

    // --- opening ---------------------------------------------------------------------------
    void open();
    void close();
    bool active() const { return state_ != DataSetState::Inactive; }
    void setActive(bool on) { on ? open() : close(); }
    // Runs the statement without a record set; rowsAffected() tells what it touched.
    void execSql();
    int rowsAffected() const { return rowsAffected_; }
    // Reopens with the same statement and goes back to the same row number when it exists.
    void refresh();
    // Records built by code: when set, open() (and so refresh()) takes the columns and records
    // the builder puts together - from several results of one round trip, say - instead of
    // running the statement, whose parameters the builder may read. Navigation, editing and
    // cached updates through the update object work as on a statement's records.
    using Builder = std::function<BuiltResult(Query&)>;
    void setBuilder(Builder builder);
    bool hasBuilder() const { return bool(builder_); }
    // Opens closed queries of one database (statements, no builders) in one round trip, in the
    // order given: their statements go out together and each opens with its own result, as
    // open() would (events included). A failing statement fails them all, none opened.
    static void openTogether(const std::vector<Query*>& queries);

    // --- navigation -------------------------------------------------------------------------
    void first();
    void next();
    void prior();
    void last();
    void moveBy(int distance);
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { return current_ + 1; } // 1-based; 0 when there is no record
    void setRecNo(int recNo);
    // Finds the first record whose fields (names separated by ';') equal the values.
    bool locate(const QString& fieldNames, const QVariantList& values, int options = 0);
    bool locate(const QString& fieldName, const QVariant& value, int options = 0) {
        return locate(fieldName, QVariantList{value}, options);
    }
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark b) const;
    void gotoBookmark(Bookmark b);

    // While disabled, bound views are not told about moves and changes; enabling again resyncs
    // them. Calls nest.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disableCount_ > 0; }

    // --- fields ---------------------------------------------------------------------------
    int fieldCount() const { return int(active_.size()); }
    Field* field(int i) const { return active_.at(size_t(i)); }
    const std::vector<Field*>& fields() const { return active_; }
    Field* findField(const QString& name) const;
    Field* fieldByName(const QString& name) const; // throws when missing
    // A field defined ahead of opening (display format, events ...), kept across reopenings.
    Field* addField(const QString& name);

    // Values of any record by row index (0-based), for views.
    QVariant rowValue(int row, int fieldIndex) const;
    QString rowDisplayText(int row, int fieldIndex) const;

    // --- editing ----------------------------------------------------------------------------
    DataSetState state() const { return state_; }
    bool canModify() const { return !readOnly_; }
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool r) { readOnly_ = r; }
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // Whether the record being edited was written to.
    bool modified() const { return editModified_; }
    // Gives the current record the values the database now holds (by column position), as if it
    // had just been read: a pending change of this record is dropped (a pending insertion keeps
    // pending, with these values); other records and their pending changes are untouched.
    void refreshCurrentRecord(const QVariantList& values);
    // Gives some columns (by field index) of a record (by row index) the values the database now
    // holds: they are its values "as read" from now on. What the user typed over such a column
    // and has not written stays pending; a column the user left alone takes the fresh value. The
    // record must not be the one being edited. (A save that found the record changed by another
    // user refreshes it so, for a second try.)
    void refreshStoredValues(int row, const QHash<int, QVariant>& fresh);
    // Gives some columns of every record the values the database now holds, taken from `fresh`:
    // a small result read again after a change made elsewhere (a routine, another window), one
    // row per key. A record whose `keyField` equals a row's key (compared as text) takes that
    // row's values of `columns` (named alike in both, converted to this query's types) as if it
    // had just read them: nothing becomes a change to write, and what the user typed over such a
    // column and has not written stays pending. A record whose key `fresh` lacks takes `absent`
    // (one value per column) or, when `absent` is empty, keeps its values. Pending insertions are
    // left alone. Bound views repaint once (valuesRefreshed). Returns the columns whose value
    // changed in at least one record, in the order of `columns`.
    QStringList refreshColumns(const Query& fresh, const QString& keyField,
                               const QStringList& columns, const QVariantList& absent = {});
    // The same with nothing read: every record (pending insertions aside) takes `values` (one
    // per column), as when the database is known to hold them everywhere.
    QStringList refreshColumns(const QStringList& columns, const QVariantList& values);
    // Posts a modified record being edited, cancels an unmodified one (as moving does).
    void checkBrowseMode();

    // While a batch is open, values set in the record being edited are kept back from bound
    // views: when the outermost batch closes they hear once (valuesChanged) which fields of the
    // record changed. A value set with its consequences (the fields its onChange sets in turn)
    // is one batch of its own; a screen setting many values in a row opens one around them, so
    // that 31 grids repaint a recomputed row once instead of once per value. Batches nest.
    class ChangesBatch {
    public:
        explicit ChangesBatch(Query& q) : q_(q) { ++q_.batchDepth_; }
        ~ChangesBatch();
        ChangesBatch(const ChangesBatch&) = delete;
        ChangesBatch& operator=(const ChangesBatch&) = delete;

    private:
        Query& q_;
    };
    // Asks bound editors to write what they hold into the fields (before posting).
    void updateRecord();

    // --- cached updates ------------------------------------------------------------------
    bool cachedUpdates() const { return cached_; }
    void setCachedUpdates(bool on);
    UpdateSql* updateObject() const { return updateObject_; }
    void setUpdateObject(UpdateSql* u) { updateObject_ = u; }
    // Writes every pending change through the update object, in the order of the changes.
    // A failure stops there and keeps every change pending.
    void applyUpdates();
    // Marks the pending changes as written.
    void commitUpdates();
    // Drops every pending change: the records are as last read or written.
    void cancelUpdates();
    bool updatesPending() const;
    UpdateStatus updateStatus() const;

    // --- events ---------------------------------------------------------------------------
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, onNewRecord;
    Event beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, beforeScroll, afterScroll;

    // Internal: called by a database that goes away.
    void databaseDestroyed(Database* db);
    // Internal: the record's values as the update object binds them.
    QVariant pendingValue(int rowIndex, int fieldIndex, bool old) const;

    // A database refusal of a value: when it names a column this dataset holds (as the field
    // named the column plus `suffix`, for datasets with one column per supplier), the controls
    // showing the field take the focus and FieldRefusedError, naming the field, is raised;
    // otherwise nothing happens and the caller raises the database's error.
    void refuseField(const DatabaseError& e, const QString& suffix = QString());

signals:
    void activeChanged(bool active);
    void stateChanged();
    // The whole record set changed (open, close, reenabled controls, cancelled updates).
    void layoutReset();
    void currentChanged(int row);
    // The whole record may have changed (posted, cancelled, read again).
    void recordChanged(int row);
    // Values set in the record: these fields changed, nothing else (colours drawn from them
    // aside). Told once per batch of changes; a value set to what the field held is not told.
    void valuesChanged(int row, const QList<compras::data::Field*>& fields);
    // Values of many records changed in place (refreshColumns), or the text they show (a new
    // display format): same records, same order; only `columns` (field names) changed, though
    // any column's colours may follow them.
    void valuesRefreshed(const QStringList& columns);
    void rowInserted(int row);
    void rowRemoved(int row);
    void updateRecordRequested();
    // A control showing the field should take the focus (Field::focusControl).
    void focusRequested(compras::data::Field* field);

private:
    QStringList refreshColumnsFrom(const Query* fresh, const QString& keyField,
                                   const QStringList& columns, const QVariantList& absent);
    struct CellText {
        bool read = false; // the record holds the cell as the server sent it
        bool null = false;
        std::string_view text;
    };
    struct RowValues {
        std::vector<QVariant> v;
    };
    struct RowExtra {
        quint64 seq = 0;                 // order of the first pending change
        quint32 prevId = 0;              // for a deleted row: the row it followed
        std::unique_ptr<RowValues> base; // values as last written, replacing the ones read
        std::unique_ptr<RowValues> cur;  // posted values not yet written
        // Columns read again since the record was read (refreshColumns), sorted by column: they
        // stand in for the row store's cells (a base, once there is one, holds them instead).
        std::vector<std::pair<int, QVariant>> reread;
        const QVariant* rereadValue(int col) const;
        void setReread(int col, const QVariant& v);
    };
    // 24 bytes a record: what was read sits in the row store; changes live apart.
    struct Row {
        const char* data = nullptr; // the record as read (row store), null when not read
        quint32 id = 0;
        UpdateStatus status = UpdateStatus::Unmodified;
        std::unique_ptr<RowExtra> x;
        RowExtra& extra() {
            if (!x)
                x = std::make_unique<RowExtra>();
            return *x;
        }
        const RowValues* cur() const { return x ? x->cur.get() : nullptr; }
        const RowValues* base() const { return x ? x->base.get() : nullptr; }
        quint64 seq() const { return x ? x->seq : 0; }
    };
    friend class Field;
    friend class UpdateSql;

    void requireActive() const;
    void requireBrowse(const char* op) const;
    void sqlChanged();
    void buildFields(const std::vector<ColumnInfo>& columns);
    FieldType typeForOid(unsigned oid, int typmod, int* size, int* scale) const;
    QVariant cellValue(const char* data, int col) const;
    QVariant storedValue(const Row& r, int col) const;
    QVariant storedOldValue(const Row& r, int col) const;
    QVariant readValue(const Row& r, int col) const;
    bool refreshRow(Row& r, bool editing, const std::vector<int>& cols,
                    const std::vector<QVariant>& values, std::vector<char>& changed);
    CellText readText(const Row& r, int col, bool old = false) const;
    static bool sameText(const CellText& a, const CellText& b);
    QVariant currentValue(int col) const;
    void setCurrentValue(Field& f, const QVariant& v);
    void noteValueChanged(const Field& f);
    void flushValuesChanged();
    void moveTo(int row, bool scrollEvents = true);
    void notifyCurrent();
    void notifyReset();
    void startInsert(bool atEnd);
    void writeRowNow(int rowIndex, UpdateStatus kind);
    void markApplied(Row& r);
    void fire(const Event& e) {
        if (e)
            e(*this);
    }
    std::vector<const Param*> bindFor(const QStringList& names) const;
    int indexOfBookmark(Bookmark b) const;

    QString databaseName_ = QStringLiteral("Data_Base");
    Database* attachedDb_ = nullptr;
    QStringList sql_;
    Params params_;
    ParsedSql parsed_;
    bool parsedValid_ = false;
    Builder builder_;

    std::unique_ptr<RowStore> store_;
    std::vector<std::unique_ptr<Field>> allFields_;
    std::vector<Field*> active_;
    FieldIndex fieldIndex_; // the active fields by name
    // A large list of records lives in kept memory, as the row store's blocks do (rowstore.h).
    std::vector<Row, KeptAllocator<Row>> rows_;
    std::vector<Row> deleted_;
    int current_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    DataSetState state_ = DataSetState::Inactive;
    std::vector<QVariant> editBuf_;
    std::vector<char> editTouched_;
    bool editModified_ = false;
    bool insertPending_ = false;
    int rowsAffected_ = 0;
    int disableCount_ = 0;
    // The changes of the open batches: the record and its changed fields, in the order set.
    int batchDepth_ = 0;
    int batchRow_ = -1;
    QList<Field*> batchFields_;
    bool readOnly_ = false;
    bool cached_ = false;
    UpdateSql* updateObject_ = nullptr;
    quint32 nextId_ = 1;
    quint64 nextSeq_ = 1;
};

} // namespace compras::data
