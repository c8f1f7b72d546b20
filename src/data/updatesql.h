#pragma once
// The statements that write a cached record back: modify, insert and delete. Each reads the
// record's new values as ":FIELD" and the values it had when read as ":OLD_FIELD". A statement
// that holds only comments sends nothing.
//
// A modify or a delete that the server answers as an UPDATE or DELETE of no row raises
// RecordChangedError: the record was changed or deleted by another user since it was read (or is
// not the user's to see), and whatever the save wrote before in its transaction goes back with it.
//
// Written to one table (setTable), the modify statement is not the one given but built for each
// record: it sets only the columns whose values the user changed, and only while the stored
// values of those columns are still the ones the screen read (an optimistic check), so that two
// users saving different columns of one record both keep theirs (numbers compare as doubles with
// a missing one as 0, texts with a missing one as empty, as the suite's triggers store them).
// When the check fails nothing is written; the record's columns take the values now stored, what
// the user typed over them is kept pending for a second save, and RecordChangedError tells which
// values differ.

#include <QList>
#include <QObject>
#include <QStringList>

namespace compras::data {

class Query;
enum class UpdateStatus;

class UpdateSql : public QObject {
    Q_OBJECT
public:
    explicit UpdateSql(QObject* parent = nullptr, const QString& name = QString());

    QStringList modifySql, insertSql, deleteSql;

    // A column of the table written from the dataset's field of the same name.
    struct Column {
        QString name;
        // SQL that writes it (":NAME" by default), e.g. "NULLIF(:NOME_ANEXO, 'Nenhum')".
        QString value;
        // SQL that reads what is stored as the field shows it (the column by default), e.g.
        // "COALESCE(NOME_ANEXO, 'Nenhum')"; compared with what the screen read.
        QString stored;
        // Whether the stored value must still be the one read. Off for a figure the screen
        // derives from others (a total), which every writer recomputes: it is written as the
        // screen has it.
        bool checked = true;
    };
    // Modifies are built per record for `table`, found by `keyColumns` (fields of the same names,
    // bound with the values read), writing the changed ones among `columns`.
    void setTable(const QString& table, const QStringList& keyColumns,
                  const QList<Column>& columns);
    const QString& table() const { return table_; }

    // Runs the statement for one pending record of `q` (row index among the visible rows, or
    // among the deleted ones for a deletion).
    void apply(Query& q, int rowIndex, UpdateStatus kind);
    const QStringList& statementFor(UpdateStatus kind) const;

private:
    void applyStatement(Query& q, int rowIndex, UpdateStatus kind);
    void modifyChanged(Query& q, int rowIndex);
    // After a modify that found nothing to change: reads what is stored, refreshes the record and
    // raises RecordChangedError.
    [[noreturn]] void conflict(Query& q, int rowIndex, const QStringList& written);

    QString table_;
    QStringList keys_;
    QList<Column> columns_;
};

} // namespace compras::data
