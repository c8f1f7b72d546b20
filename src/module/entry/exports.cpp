// The three entry points the host calls: DBSync once with its session handle,
// Ex_F_CotacaoCompra as often as the user opens the purchase screen, LibExit before unloading.

#include "module/datamodule.h"

#include <QApplication>

#define COMPRAS_EXPORT extern "C" __attribute__((visibility("default")))

using compras::DataModule_Library;

namespace {

void ensureLoaded() {
    if (!DataModule_Library)
        DataModule_Library = new compras::TDataModule_Library();
}

} // namespace

COMPRAS_EXPORT void DBSync(void* /*unused*/, void* handle, void* /*unused*/) {
    ensureLoaded();
    DataModule_Library->Database1->close();
    DataModule_Library->Database1->attach(static_cast<PGconn*>(handle));
}

COMPRAS_EXPORT void Ex_F_CotacaoCompra(void* /*unused*/, bool /*modal*/) {
    // The purchase-process list is not part of the module yet.
}

COMPRAS_EXPORT void LibExit() {
    compras::TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    delete dm;
}
