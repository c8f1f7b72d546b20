#pragma once
// What the entry points do: loading the module, binding it to the host's session, showing the
// purchase screen and the other top-level screens of the module, and freeing everything before
// the host unloads the library.

#include <QDateTime>
#include <QString>
#include <functional>

class QDialog;
class QObject;
typedef struct pg_conn PGconn;

namespace compras {

// The owner of the module's singletons (the module's own application object).
QObject* ModuleOwner();

// Runs once when the library loads: the Qt application object when the host has none, the
// shared dialogs, the error form and the data module, in that order.
void InicializaModulo();
// Runs when the library is unloaded: what LibExit leaves (owned by the module's application
// object) goes, and so does a Qt application object the module created.
void FinalizaModulo();

void DBSync(PGconn* handle);
// The hand-over rows of the host ("*BDE*" names in N_VALUE order) as NAME=VALUE lines; the rows
// are deleted.
QString LeParametrosSessao();
void Ex_F_CotacaoCompra(bool modal);
// The purchase-request list, shown as the purchase screen is (the same clock rule when modal).
void Ex_F_Solicitacao_Compra2_Novo(bool modal);
// The supplier-credit list, likewise.
void Ex_F_IdentificacaoCreditoPagar(bool modal);
// Modal: shows the form only when the server's and the local clock agree within three hours;
// the form is destroyed afterwards. Not modal: shows it and returns.
void ExibeFormulario(QDialog* form, bool modal);
// The three-hour rule (exactly three hours apart is accepted).
bool RelogiosCompativeis(const QDateTime& servidor, const QDateTime& local);
void LibExit();

// The local clock ExibeFormulario compares with (tests replace it).
void setRelogioLocal(std::function<QDateTime()> relogio);

} // namespace compras
