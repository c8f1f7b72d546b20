#pragma once
// The catalogue of the messages users read for errors, kept by the module. The texts live in the
// database (KORVA.MENSAGEM_ERRO); the module reads them once, when it binds to the session, and
// words every message itself with the rules of the database's KORVA.PKG_ERRO.MENSAGEM_ERRO: the
// error window must show a message also when the session it would ask is the one that failed. A
// lost connection has a text of its own built in, for a catalogue that could not be read.
//
// Rules, for a raw text "ERROR:  <SQLSTATE>: <message>" (DETAIL/HINT lines after it): the entry
// named after the constraint (or column) the message names; for a check "<column>_finito" the
// entry "23514-FINITO" with the column; for a foreign key refused on the parent's side the entry
// "23503-PAI"; the entry of the SQLSTATE; of its class (two characters); else the server's
// message. In the entry, %1 stands for the constraint or column, %2 for the server's message. A
// text that is no database error comes back unchanged, but for libpq's words of a lost connection,
// which read as the class "08".

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <exception>

namespace compras::data {
class Database;
class FieldRefusedError;
} // namespace compras::data

namespace compras {

class CatalogoErros {
    Q_DECLARE_TR_FUNCTIONS(CatalogoErros)

public:
    // Reads the catalogue over `db`; false (keeping what it had) when it cannot be read.
    bool carrega(data::Database& db);
    // The entries, by code (tests and the reading above).
    void define(const QHash<QString, QString>& mensagens);
    bool carregado() const { return carregado_; }

    // The message for a raw error text.
    QString mensagem(const QString& bruto) const;
    // The message for an exception: database errors through the catalogue, the dataset layer's
    // refusals (a record changed by another user, a value that cannot be typed, a value the
    // database refused for a field, named by its label) in the user's language, any other text
    // unchanged.
    QString mensagem(std::exception_ptr e) const;

    // The module's catalogue (read by the data module when it binds to the session).
    static CatalogoErros& modulo();

private:
    QString entrada(const QString& codigo) const;
    QString campoRecusado(const data::FieldRefusedError& ex) const;
    static QString mostra(const QVariant& v);
    QHash<QString, QString> mensagens_;
    bool carregado_ = false;
};

// The raw text of an exception as the error window keeps it (its technical information).
QString textoBruto(std::exception_ptr e);

} // namespace compras
