/*
 * Calls stored routines by composing a CALL or SELECT around a checked name, with the values bound
 * as parameters p1, p2 and so on. StoredProc runs it directly on the Database and copies the first
 * result row back into its own parameters, while callRoutine goes through a temporary Query and
 * returns a single value. Failures to find the database or accept the name raise DatasetError
 * before execProc sends anything.
 */
#include "storedproc.h"

#include "database.h"
#include "errors.h"
#include "query.h"

#include <QRegularExpression>
#include <libpq-fe.h>

namespace compras::data {

StoredProc::StoredProc(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

void StoredProc::execProc() {
    Database* db = Database::find(databaseName);
    if (!db)
        throw DatasetError(QStringLiteral("Banco de dados '%1' não encontrado").arg(databaseName));
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$.]*$"));
    if (!validName.match(storedProcName).hasMatch())
        throw DatasetError(QStringLiteral("Nome de rotina inválido: %1").arg(storedProcName));
    QStringList args;
    Params inputs;
    int k = 0;
    for (const Param& p : params_) {
        // CALL expects an argument in an output's place too, while a function is called without
        // it. Input, output, in-out gives (:p1, NULL, :p2) for a procedure and (:p1, :p2) for a
        // function.
        if (p.direction() == ParamDirection::Output) {
            if (isProcedure)
                args << QStringLiteral("NULL");
            continue;
        }
        const QString name = QStringLiteral("p%1").arg(++k);
        Param& in = inputs.add(name);
        in = p;
        // The assignment above also copied the original name; without this the parameter would no
        // longer match its placeholder.
        in.setName(name);
        args << QLatin1Char(':') + name;
    }
    const QString sql = (isProcedure ? QStringLiteral("CALL ") : QStringLiteral("SELECT * FROM ")) +
                        storedProcName + QLatin1Char('(') + args.join(QStringLiteral(", ")) +
                        QLatin1Char(')');
    ResultPtr res = db->exec(sql, inputs);
    // Without a result row the output parameters keep the values they had.
    if (PQresultStatus(res.get()) != PGRES_TUPLES_OK || PQntuples(res.get()) == 0)
        return;
    int outPos = 0;
    for (Param& p : params_) {
        if (p.direction() == ParamDirection::Input)
            continue;
        // PQfnumber folds unquoted names to lower case; the quotes make it match the lowered name
        // exactly.
        int col = PQfnumber(res.get(), ("\"" + p.name().toLower().toUtf8() + "\"").constData());
        if (col < 0)
            col = outPos;
        // Advances even when the column was found by name, so the fallback stays the position
        // among output and in-out parameters.
        ++outPos;
        if (col >= PQnfields(res.get()))
            continue;
        if (PQgetisnull(res.get(), 0, col))
            p.setValue(Null());
        else
            p.setValue(QString::fromUtf8(PQgetvalue(res.get(), 0, col)));
    }
}

QVariant callRoutine(const QString& name, const QVariantList& args, bool procedure,
                     const QString& databaseName) {
    Query q(nullptr, QStringLiteral("callRoutine"));
    q.setDatabaseName(databaseName);
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$.]*$"));
    if (!validName.match(name).hasMatch())
        throw DatasetError(QStringLiteral("Nome de rotina inválido: %1").arg(name));
    QStringList placeholders;
    for (int i = 0; i < args.size(); ++i)
        placeholders << QStringLiteral(":p%1").arg(i + 1);
    const QString call = placeholders.join(QStringLiteral(", "));
    if (procedure) {
        q.setSqlText(QStringLiteral("CALL %1(%2)").arg(name, call));
    } else {
        q.setSqlText(QStringLiteral("SELECT %1(%2)").arg(name, call));
    }
    // Indexing works because the placeholders are distinct and numbered in argument order, so none
    // share a parameter.
    for (int i = 0; i < args.size(); ++i)
        q.params()[i].setValue(args[i]);
    if (procedure) {
        q.execSql();
        return Null();
    }
    q.open();
    return q.isEmpty() ? Null() : q.field(0)->value();
}

} // namespace compras::data
