#include "datamodule.h"

namespace compras {

TDataModule_Library* DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner), Database1(new data::Database(QStringLiteral("Data_Base"), this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1->setObjectName(QStringLiteral("Database1"));
}

TDataModule_Library::~TDataModule_Library() = default;

} // namespace compras
