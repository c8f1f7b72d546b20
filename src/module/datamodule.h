#pragma once
// The module's shared data module: the one database connection every query names ("Data_Base").

#include "data/database.h"

#include <QObject>

namespace compras {

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    data::Database* Database1;
};

// The instance created when the module loads; null before and after.
extern TDataModule_Library* DataModule_Library;

} // namespace compras
