#pragma once

#include <QString>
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

private:
    QString sqlState_, primary_, detail_, constraint_;
};

// A misuse of a dataset (wrong state, unknown field, ...): the suite's own wording.
class DatasetError : public std::runtime_error {
public:
    explicit DatasetError(const QString& text) : std::runtime_error(text.toStdString()) {}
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
