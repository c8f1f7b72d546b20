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
                  QString detail = {}, QString constraint = {})
        : std::runtime_error(text.toStdString()), sqlState_(std::move(sqlState)),
          primary_(std::move(primary)), detail_(std::move(detail)),
          constraint_(std::move(constraint)) {}

    const QString& sqlState() const { return sqlState_; }
    const QString& primary() const { return primary_; }
    const QString& detail() const { return detail_; }
    const QString& constraintName() const { return constraint_; }
    QString text() const { return QString::fromStdString(what()); }
    // The session is gone (the server ended it, or the network failed): nothing more can run on
    // it until it is established again (Database::reset).
    bool connectionLost() const;

private:
    QString sqlState_, primary_, detail_, constraint_;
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
        QString field;    // the dataset's field
        QString label;    // as the user knows it
        QVariant read;    // what the screen had read
        QVariant stored;  // what the database holds now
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
    const QString& label() const { return label_; }
    const QString& value() const { return value_; }

private:
    QString label_, value_;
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
