#pragma once
// Calling a stored routine: PostgreSQL has no anonymous blocks with binds, so every block of the
// suite is a function or a procedure ("SCHEMA.PKG.ROUTINE" is schema.pkg__routine).

#include "params.h"

#include <QObject>

namespace compras::data {

class StoredProc : public QObject {
    Q_OBJECT
public:
    explicit StoredProc(QObject* parent = nullptr, const QString& name = QString());

    QString databaseName = QStringLiteral("Data_Base");
    QString storedProcName;   // e.g. korva_mat.pkg_cotacao_compra__apurar_vencedor
    bool isProcedure = false; // CALL instead of SELECT * FROM

    Params& params() { return params_; }
    Param& paramByName(const QString& name) { return params_.byName(name); }
    // Input and in-out parameters are passed by position in list order; output parameters
    // are read back from the routine's result by name (or by position among the outputs).
    void execProc();

private:
    Params params_;
};

// One-line call of a routine with positional values: callRoutine("korva.x__y", {1, "a"}).
// Returns the first column of the first row (Null for a procedure without outputs).
QVariant callRoutine(const QString& name, const QVariantList& args, bool procedure = false,
                     const QString& databaseName = QStringLiteral("Data_Base"));

} // namespace compras::data
