#pragma once
// How the module's session is bound, kept so that a lost session can be replaced by one bound
// the same way. Taken when the module binds to the session (DBSync, or its own connection): the
// role the session acts as, the settings it was given (time zone, date style, the current
// company ...) and its identity, the key of the rows private to it (selection keys, what its
// login inserted). After Database::reset establishes a new session with the same parameters,
// `restaura` gives it that role and those settings and has it take over the lost session's rows.

#include <QList>
#include <QPair>
#include <QString>

namespace compras::data {
class Database;
}

namespace compras {

class VinculoSessao {
public:
    // Reads the binding of the session `db` runs on.
    void registra(data::Database& db);
    // Binds the new session of `db` as the one registered, then registers it.
    void restaura(data::Database& db);
    // The current company changed (it is session state the module sets itself).
    void defineEmpresa(double empresa);

    bool registrado() const { return !chave_.isEmpty(); }
    const QString& chave() const { return chave_; }
    const QString& papel() const { return papel_; }
    const QList<QPair<QString, QString>>& ajustes() const { return ajustes_; }

private:
    QString papel_; // empty: the login itself
    QList<QPair<QString, QString>> ajustes_;
    QString chave_;
};

} // namespace compras
