#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace compras::data {

// An error reported by the database server or by libpq. what() carries the raw text the error
// catalogue reads: "ERROR:  <SQLSTATE>: <message>" and, when present, DETAIL/HINT/CONTEXT lines.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& text, QString sqlState = {}, QString primary = {},
                  QString detail = {}, QString constraint = {}, QString table = {},
                  QString column = {})
        : std::runtime_error(text.toStdString()), sqlState_(std::move(sqlState)),
          primary_(std::move(primary)), detail_(std::move(detail)),
          constraint_(std::move(constraint)), table_(std::move(table)), column_(std::move(column)) {
    }

    const QString& sqlState() const { return sqlState_; }
    const QString& primary() const { return primary_; }
    const QString& detail() const { return detail_; }
    const QString& constraintName() const { return constraint_; }
    const QString& tableName() const { return table_; }
    // The column whose value the database refused (lower case), when the error names one: a
    // missing value names it, a check or a foreign key by the server's naming of constraints
    // ("<table>_<column>_check", "<table>_<column>_fkey", our "<column>_finito"). Empty for any
    // other error, and for a parent row that others still refer to.
    QString refusedColumn() const;
    QString text() const { return QString::fromStdString(what()); }
    // The session is gone (the server ended it, or the network failed): nothing more can run on
    // it until it is established again (Database::reset).
    bool connectionLost() const;

private:
    QString sqlState_, primary_, detail_, constraint_, table_, column_;
};

// A value of a field the database refused (a check, a foreign key, a missing value), raised by
// the dataset in place of the database's error so that the message can name the field as the
// screen labels it. what() keeps the database's text.
class FieldRefusedError : public std::runtime_error {
public:
    FieldRefusedError(QString label, QString fieldName, const DatabaseError& cause)
        : std::runtime_error(cause.what()), label_(std::move(label)),
          fieldName_(std::move(fieldName)), sqlState_(cause.sqlState()),
          constraint_(cause.constraintName()) {}
    const QString& label() const { return label_; }
    const QString& fieldName() const { return fieldName_; }
    const QString& sqlState() const { return sqlState_; }
    const QString& constraintName() const { return constraint_; }
    QString text() const { return QString::fromStdString(what()); }

private:
    QString label_, fieldName_, sqlState_, constraint_;
};

// A misuse of a dataset (wrong state, unknown field, ...): the suite's own wording.
class DatasetError : public std::runtime_error {
public:
    explicit DatasetError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// A write of a cached record found the record no longer as it was read: another user (or a
// routine on the supplier's behalf) changed the values it was about to overwrite, or deleted it.
// Nothing of the write was kept. `changes` names what differs (the value the screen had read and
// the one stored now); when the record is gone `deleted` is set. The message users read is worded
// by the module in their language; what() is the Portuguese text.
class RecordChangedError : public std::runtime_error {
public:
    struct Change {
        QString field;   // the dataset's field
        QString label;   // as the user knows it
        QVariant read;   // what the screen had read
        QVariant stored; // what the database holds now
    };
    explicit RecordChangedError(QList<Change> changes = {}, bool deleted = false);

    const QList<Change>& changes() const { return changes_; }
    bool deleted() const { return deleted_; }

private:
    QList<Change> changes_;
    bool deleted_;
};

// A value refused where it is typed: a number that is not finite or does not fit any document
// (NaN, infinity, 1e308), a text with a NUL character (which the database would cut there). The
// module words the message in the user's language; what() is the Portuguese text.
class InvalidValueError : public std::runtime_error {
public:
    InvalidValueError(QString label, QString value);
    // A number below the least the field takes.
    InvalidValueError(QString label, QString value, double minimum);
    const QString& label() const { return label_; }
    const QString& value() const { return value_; }
    bool belowMinimum() const { return belowMinimum_; }
    double minimum() const { return minimum_; }

private:
    QString label_, value_;
    bool belowMinimum_ = false;
    double minimum_ = 0;
};

// The silent exception: raised by an event handler to cancel the operation in progress. The
// module's exception handler swallows it without a message.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void raiseAbort() {
    throw Abort();
}

} // namespace compras::data
