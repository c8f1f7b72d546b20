// compras-host: stands in for the suite's main program. It opens the database session, sets the
// current company, leaves the connection parameters in the hand-over table, loads libcompras.so
// and calls its entry points: DBSync, Ex_F_CotacaoCompra (modal unless --non-modal), LibExit.

#include "session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>
#include <dlfcn.h>

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using ShowFn = void (*)(void*, bool);
using ExitFn = void (*)();

void fail(const QString& what) {
    std::fprintf(stderr, "compras-host: %s\n", qPrintable(what));
}

bool hasVisibleWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("compras-host"));
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Runs the Compras module in the host's database session (libpq settings: PG* "
        "environment, service file, password file)."));
    cli.addHelpOption();
    QCommandLineOption nonModal(QStringLiteral("non-modal"),
                                QStringLiteral("Show the screen non-modally."));
    QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Current company."),
                               QStringLiteral("code"), QStringLiteral("1"));
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption module(QStringLiteral("module"), QStringLiteral("Path of libcompras.so."),
                              QStringLiteral("path"));
    cli.addOptions({nonModal, company, language, module});
    cli.process(app);

    QString error;
    PGconn* conn = host::openSession(&error);
    if (!conn) {
        fail(QStringLiteral("cannot open the database session: ") + error);
        return 1;
    }
    bool companyOk = false;
    const int companyCode = cli.value(company).toInt(&companyOk);
    if (!companyOk || !host::setCompany(conn, companyCode, &error))
        fail(QStringLiteral("the current company was not set: ") + error);
    if (!host::writeHandOver(conn,
                             {{QStringLiteral("LANGUAGE"), cli.value(language)},
                              {QStringLiteral("DEFAULT COMPANY"), cli.value(company)},
                              {QStringLiteral("SERVER NAME"), QString::fromUtf8(PQhost(conn))},
                              {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(conn))}},
                             &error))
        fail(QStringLiteral("the connection parameters were not handed over: ") + error);

    const QString path = cli.isSet(module) ? cli.value(module)
                                           : QDir(QCoreApplication::applicationDirPath())
                                                 .filePath(QStringLiteral("libcompras.so"));
    void* lib =
        dlopen(QFileInfo(path).absoluteFilePath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        fail(QStringLiteral("cannot load the module: ") + QString::fromLocal8Bit(dlerror()));
        PQfinish(conn);
        return 1;
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto show = reinterpret_cast<ShowFn>(dlsym(lib, "Ex_F_CotacaoCompra"));
    auto libExit = reinterpret_cast<ExitFn>(dlsym(lib, "LibExit"));
    if (!dbSync || !show || !libExit) {
        fail(QStringLiteral("the module lacks its entry points"));
        dlclose(lib);
        PQfinish(conn);
        return 1;
    }
    dbSync(nullptr, conn, nullptr);
    const bool modal = !cli.isSet(nonModal);
    show(nullptr, modal);
    if (!modal && hasVisibleWindow())
        app.exec();
    libExit();
    dlclose(lib);
    PQfinish(conn);
    return 0;
}
