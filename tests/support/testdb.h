#pragma once
// The database fixture. scripts/test starts a throwaway cluster and builds a template database
// from db/; every test case gets its own copy of that template (a fresh database per test), so
// tests may commit freely.

#include "data/database.h"

#include <QString>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

namespace testing_support {

class TestDatabase {
public:
    // The running test's database, created from the template on first use and dropped when
    // the test ends (every test case starts from the template).
    static TestDatabase& instance();
    // Drops the running test's database (the test program calls it after each test).
    static void finishTest();
    ~TestDatabase();

    const QString& name() const { return name_; }
    // A new session on the test database as `user` (the superuser when empty); the caller
    // closes it with PQfinish. Fails the test when it cannot connect.
    PGconn* connect(const QString& user = QString()) const;
    // Runs SQL as the superuser on the test database (setup of fixtures).
    void exec(const QString& sql) const;
    // Whether the environment names a test cluster.
    static bool available();

private:
    TestDatabase();
    QString name_;
};

// A test with the module's "Data_Base" attached to a fresh session on its own database.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs SQL on the session under test and returns the first column of the first row.
    QString scalar(const QString& sql);
    void execSql(const QString& sql);

    std::unique_ptr<compras::data::Database> db;
    PGconn* conn = nullptr;
    // The login the session connects as (set before SetUp runs; empty: the demo buyer
    // "comprador"; "postgres" for the superuser).
    QString user;
    // Whether SetUp attaches a "Data_Base" of the test's own to the session (set before SetUp
    // runs); the entry layer's tests attach the module's data module to `conn` instead.
    bool attachDatabase = true;
};

} // namespace testing_support
