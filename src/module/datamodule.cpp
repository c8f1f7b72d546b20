/*
 * Holds the shared database connection and brings its session into the state the module works in.
 * The constructor sets the parameters and the connect hook and then loads the grid's texts. When
 * the connection opens a session itself, the hook sets role, settings and company, and ends in
 * VinculaSessao, which records that state in Vinculo. After Reconecta resets the connection, the
 * afterReset hook has Vinculo apply the recorded state to the new session.
 */
#include "datamodule.h"

#include "catalogoerros.h"
#include "data/tempquery.h"

#include <QCoreApplication>
#include <QDir>

namespace compras {

TDataModule_Library* DataModule_Library = nullptr;

QStringList parametrosPadraoConexao() {
    return {QStringLiteral("NET PROTOCOL=TNS"),
            QStringLiteral("OPEN MODE=READ/WRITE"),
            QStringLiteral("SCHEMA CACHE SIZE=8"),
            QStringLiteral("LANGDRIVER=BLLT1PT0"),
            QStringLiteral("SQLQRYMODE=SERVER"),
            QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
            QStringLiteral("SCHEMA CACHE TIME=-1"),
            QStringLiteral("MAX ROWS=-1"),
            QStringLiteral("BATCH COUNT=200"),
            QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
            QStringLiteral("SCHEMA CACHE DIR="),
            QStringLiteral("ENABLE BCD=FALSE"),
            QStringLiteral("ENABLE INTEGERS=FALSE"),
            QStringLiteral("LIST SYNONYMS=NONE"),
            QStringLiteral("ROWSET SIZE=20"),
            QStringLiteral("BLOBS TO CACHE=6144"),
            QStringLiteral("BLOB SIZE=8192"),
            QStringLiteral("DEFAULT COMPANY=1")};
}

double parametroNumerico(const data::Database& db, const QString& nome, double fallback) {
    bool ok = false;
    // Read with a decimal point whatever the locale: "1.5" gives 1.5, while "1,5", an empty text
    // or a missing entry gives the fallback.
    const double v = db.paramValue(nome).trimmed().toDouble(&ok);
    return ok ? v : fallback;
}

TDataModule_Library::TDataModule_Library(QObject* owner)
    : QObject(owner), Database1(new data::Database(QStringLiteral("Data_Base"), this)),
      siLangDispatcher_Main(new TsiLangDispatcher(this)) {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1->setObjectName(QStringLiteral("Database1"));
    Database1->params() = parametrosPadraoConexao();
    Database1->afterConnect = [this](data::Database& db) { Database1AfterConnect(db); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library() {
    // The localizer is a member and dies with this object, so the global pointer is cleared first.
    // A localizer that someone else made current is left in place.
    if (GridLocalizer::current() == &cxLocalizer)
        GridLocalizer::setCurrent(nullptr);
}

QString TDataModule_Library::hostDirectory() {
    const QString fromEnv = qEnvironmentVariable("COMPRAS_HOST_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    // applicationDirPath() needs an application object. Without one the path is empty and the file
    // is looked for relative to the current directory.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

void TDataModule_Library::DataModuleCreate() {
    const QString path = QDir(hostDirectory()).filePath(QStringLiteral("traducaodevexpress.ini"));
    // The file's second language; a missing file keeps the built-in texts.
    if (cxLocalizer.load(path, 1))
        GridLocalizer::setCurrent(&cxLocalizer);
}

void TDataModule_Library::SetEmpresa(double empresa) {
    data::TempQuery q({QStringLiteral("SELECT KORVA.PKG_KORVA__SET_EMPRESA(:empresa)")});
    q->paramByName(QStringLiteral("empresa")).setAsFloat(empresa);
    // The server is told before Vinculo: if this call throws, the recorded company is still the
    // one the session had.
    q->open();
    Vinculo.defineEmpresa(empresa);
}

void TDataModule_Library::VinculaSessao() {
    Vinculo.registra(*Database1);
    // A failed read is not treated as an error here, since mensagem can still answer with the
    // server's own text.
    CatalogoErros::modulo().carrega(*Database1);
    Database1->afterReset = [this](data::Database& db) { Vinculo.restaura(db); };
}

void TDataModule_Library::Reconecta() {
    Database1->reset();
}

void TDataModule_Library::Database1AfterConnect(data::Database& db) {
    // PostgreSQL roles have no password of their own: the login authenticates the user (libpq's
    // password file or service), and the application role is taken up by membership.
    data::TempQuery q;
    // The role comes first, so the calls after it run with the role's rights.
    q->setSql({QStringLiteral("SET ROLE KORVA_USER")});
    q->execSql();
    q->setSql({QStringLiteral("CALL KORVA.SET_NLS_PARAMETERS()")});
    q->execSql();
    q->setSql({QStringLiteral("SELECT KORVA.PKG_KORVA__SET_EMPRESA(:empresa)")});
    q->paramByName(QStringLiteral("empresa"))
        .setAsFloat(parametroNumerico(db, QStringLiteral("DEFAULT COMPANY"), 1));
    q->open();
    // Comes last, so that what gets recorded is a session whose role, settings and company are
    // already set.
    VinculaSessao();
}

} // namespace compras
