#pragma once
// The module's shared data module: the one database connection every query names
// ("Data_Base"), the language dispatcher and the grid localizer.

#include "data/database.h"
#include "language.h"
#include "vinculosessao.h"

#include <QObject>

namespace compras {

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* owner = nullptr);
    ~TDataModule_Library() override;

    data::Database* Database1;
    TsiLangDispatcher* siLangDispatcher_Main;
    GridLocalizer cxLocalizer;

    // Changes the session's current company.
    void SetEmpresa(double empresa);

    // Keeps how Database1's session is bound (role, settings, identity), reads the error
    // catalogue, and lets a lost session be replaced by one bound the same way: DBSync calls it
    // once the host's session is attached, Database1AfterConnect for a session of the module's
    // own.
    void VinculaSessao();
    // Establishes a lost session again, bound as the first one (Database::reset); the datasets
    // keep what the user typed. Throws when the server cannot be reached.
    void Reconecta();
    VinculoSessao Vinculo;

    // Runs only when Database1 opens a session of its own (no host handle).
    void Database1AfterConnect(data::Database& db);

    // The directory whose "traducaodevexpress.ini" is read (the host executable's by default).
    static QString hostDirectory();

private:
    void DataModuleCreate();
};

// The instance created when the module loads; null before and after.
extern TDataModule_Library* DataModule_Library;

// The design-time connection parameters of Database1 (replaced by DBSync in hosted use).
QStringList parametrosPadraoConexao();

// A connection parameter read as a number, `fallback` when missing or not numeric.
double parametroNumerico(const data::Database& db, const QString& nome, double fallback);

} // namespace compras
