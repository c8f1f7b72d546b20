// The entry points the host calls: DBSync once with its session handle, Ex_F_CotacaoCompra as
// often as the user opens the purchase screen, LibExit before unloading; and one per top-level
// screen that other programs of the suite open (Ex_F_Solicitacao_Compra2_Novo, the
// purchase-request list; Ex_F_IdentificacaoCreditoPagar, the supplier-credit list), called as
// Ex_F_CotacaoCompra is. Nothing may escape into the host: failures become the module's error
// reports.

#include "ModuleEntry.h"
#include "data/guard.h"

#define COMPRAS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

__attribute__((constructor)) void libraryLoaded() {
    compras::data::guarded([] { compras::InicializaModulo(); });
}

__attribute__((destructor)) void libraryUnloaded() {
    compras::FinalizaModulo();
}

} // namespace

COMPRAS_EXPORT void DBSync(void* /*unused*/, void* handle, void* /*unused*/) {
    compras::data::guarded([&] { compras::DBSync(static_cast<PGconn*>(handle)); });
}

COMPRAS_EXPORT void Ex_F_CotacaoCompra(void* /*unused*/, bool modal) {
    compras::data::guarded([&] { compras::Ex_F_CotacaoCompra(modal); });
}

COMPRAS_EXPORT void Ex_F_Solicitacao_Compra2_Novo(void* /*unused*/, bool modal) {
    compras::data::guarded([&] { compras::Ex_F_Solicitacao_Compra2_Novo(modal); });
}

COMPRAS_EXPORT void Ex_F_IdentificacaoCreditoPagar(void* /*unused*/, bool modal) {
    compras::data::guarded([&] { compras::Ex_F_IdentificacaoCreditoPagar(modal); });
}

COMPRAS_EXPORT void LibExit() {
    compras::data::guarded([] { compras::LibExit(); });
}
