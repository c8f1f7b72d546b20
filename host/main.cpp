// compras-host: stands in for the suite's main program. It opens the database session, sets the
// current company, leaves the connection parameters in the hand-over table, loads libcompras.so
// and calls its entry points: DBSync, then the screens chosen (modal unless --non-modal), LibExit.
//
// The screens are the module's entry points of the table below. `--screen KEY` opens one at once;
// without it a small start window lists those the loaded module has, one button each.

#include "session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <dlfcn.h>
#include <vector>

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using ShowFn = void (*)(void*, bool);
using ExitFn = void (*)();

// The module's top-level screens: command-line key, entry point, caption of the start window.
struct Screen {
    // Matched exactly against the value of --screen, and also used as the object name of the
    // screen's button.
    const char* key;
    const char* symbol;
    const char* caption;
};
// The order here is the order of the start window's buttons and of the keys listed in the help. A
// symbol must name an exported function with the signature of ShowFn, because the cast after dlsym
// checks nothing.
const Screen kScreens[] = {
    {"processos", "Ex_F_CotacaoCompra", "Compra de Suprimentos (processos de compra)"},
    {"solicitacoes", "Ex_F_Solicitacao_Compra2_Novo", "Solicitações de compra"},
    {"creditos", "Ex_F_IdentificacaoCreditoPagar", "Identificação de créditos de fornecedores"},
};

// Only prints; each caller decides whether to go on or to return an exit code.
void fail(const QString& what) {
    std::fprintf(stderr, "compras-host: %s\n", qPrintable(what));
}

// Qt lists hidden top-level widgets too, so existence alone doesn't count as an open window.
bool hasVisibleWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

// Built from the table, so the help text and the unknown-screen message follow it.
QString screenKeys() {
    QStringList keys;
    for (const Screen& s : kScreens)
        keys << QString::fromLatin1(s.key);
    return keys.join(QStringLiteral(", "));
}

// A table row paired with its address in the loaded library; the address is valid only until
// dlclose.
struct Entry {
    const Screen* screen;
    ShowFn show;
};

// One button per screen the module has; a screen opens as the host would open it.
int runStartWindow(QApplication& app, const std::vector<Entry>& entries, bool modal) {
    QWidget window;
    window.setObjectName(QStringLiteral("StartWindow"));
    window.setWindowTitle(QStringLiteral("Compras"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Telas do módulo:"), &window));
    for (const Entry& e : entries) {
        auto* button = new QPushButton(QString::fromUtf8(e.screen->caption), &window);
        button->setObjectName(QString::fromLatin1(e.screen->key));
        // Copies the function pointer and the flag into the slot, so it keeps no reference to the
        // loop variable.
        QObject::connect(button, &QPushButton::clicked, &window,
                         [show = e.show, modal] { show(nullptr, modal); });
        layout->addWidget(button);
    }
    auto* quit = new QPushButton(QStringLiteral("Sair"), &window);
    QObject::connect(quit, &QPushButton::clicked, &window, &QWidget::close);
    layout->addWidget(quit);
    window.show();
    // Returns when Qt's last visible window closes, so with --non-modal a screen left open keeps
    // the loop running after the start window is closed.
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("compras-host"));
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral(
        "Runs the Compras module in the host's database session (libpq settings: PG* "
        "environment, service file, password file). Without --screen a start window lists the "
        "module's screens."));
    cli.addHelpOption();
    QCommandLineOption nonModal(QStringLiteral("non-modal"),
                                QStringLiteral("Show the screens non-modally."));
    QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Current company."),
                               QStringLiteral("code"), QStringLiteral("1"));
    QCommandLineOption language(QStringLiteral("language"),
                                QStringLiteral("1 Portuguese, 2 Spanish, 3 English."),
                                QStringLiteral("n"), QStringLiteral("1"));
    QCommandLineOption module(QStringLiteral("module"), QStringLiteral("Path of libcompras.so."),
                              QStringLiteral("path"));
    QCommandLineOption screen(QStringLiteral("screen"),
                              QStringLiteral("Open this screen at once: ") + screenKeys() +
                                  QLatin1Char('.'),
                              QStringLiteral("key"));
    cli.addOptions({nonModal, company, language, module, screen});
    // On --help or an unknown option this prints its text and ends the process, so the code below
    // sees only options that parsed.
    cli.process(app);

    const Screen* chosen = nullptr;
    // Checked before the database is touched: a mistyped key returns 2 without opening a session.
    if (cli.isSet(screen)) {
        for (const Screen& s : kScreens)
            if (cli.value(screen) == QLatin1String(s.key))
                chosen = &s;
        if (!chosen) {
            fail(QStringLiteral("unknown screen '%1' (screens: %2)")
                     .arg(cli.value(screen), screenKeys()));
            return 2;
        }
    }

    QString error;
    PGconn* conn = host::openSession(&error);
    if (!conn) {
        fail(QStringLiteral("cannot open the database session: ") + error);
        return 1;
    }
    bool companyOk = false;
    const int companyCode = cli.value(company).toInt(&companyOk);
    // A value that isn't a number, such as "abc", short-circuits before setCompany is called. This
    // failure and that of the hand-over below are reported, but the run goes on.
    if (!companyOk || !host::setCompany(conn, companyCode, &error))
        fail(QStringLiteral("the current company was not set: ") + error);
    // Must precede the dbSync call, which reads these rows on the same connection.
    if (!host::writeHandOver(conn,
                             {{QStringLiteral("LANGUAGE"), cli.value(language)},
                              {QStringLiteral("DEFAULT COMPANY"), cli.value(company)},
                              {QStringLiteral("SERVER NAME"), QString::fromUtf8(PQhost(conn))},
                              {QStringLiteral("USER NAME"), QString::fromUtf8(PQuser(conn))}},
                             &error))
        fail(QStringLiteral("the connection parameters were not handed over: ") + error);

    // Without --module the library is looked for beside the executable, whatever the working
    // directory is.
    const QString path = cli.isSet(module) ? cli.value(module)
                                           : QDir(QCoreApplication::applicationDirPath())
                                                 .filePath(QStringLiteral("libcompras.so"));
    // RTLD_NOW resolves undefined functions here, so a missing one fails the load instead of a
    // later call. The absolute path keeps dlopen from searching the system's library directories.
    void* lib =
        dlopen(QFileInfo(path).absoluteFilePath().toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        fail(QStringLiteral("cannot load the module: ") + QString::fromLocal8Bit(dlerror()));
        PQfinish(conn);
        return 1;
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto libExit = reinterpret_cast<ExitFn>(dlsym(lib, "LibExit"));
    std::vector<Entry> entries;
    // A screen whose symbol isn't exported is left out without an error: a module with two of the
    // three gets two buttons.
    for (const Screen& s : kScreens)
        if (auto show = reinterpret_cast<ShowFn>(dlsym(lib, s.symbol)))
            entries.push_back({&s, show});
    ShowFn show = nullptr;
    // Comparing addresses is enough, since both pointers refer to rows of kScreens. With no screen
    // chosen, nothing matches and show stays null.
    for (const Entry& e : entries)
        if (e.screen == chosen)
            show = e.show;
    // One missing screen is fatal only if it was the one asked for; otherwise a single available
    // screen is enough.
    if (!dbSync || !libExit || entries.empty() || (chosen && !show)) {
        fail(QStringLiteral("the module lacks its entry points"));
        dlclose(lib);
        PQfinish(conn);
        return 1;
    }
    // Hands the open connection to the module, so it has to come before any screen is shown.
    dbSync(nullptr, conn, nullptr);
    const bool modal = !cli.isSet(nonModal);
    if (chosen) {
        show(nullptr, modal);
        // A non-modal screen needs the event loop to stay alive. If no window is visible the loop
        // is skipped, because no closing window would ever end it.
        if (!modal && hasVisibleWindow())
            app.exec();
    } else {
        runStartWindow(app, entries, modal);
    }
    // The order matters: LibExit runs while its code is still mapped and the connection still
    // open, then the library is unloaded, and the session it was given is closed last.
    libExit();
    dlclose(lib);
    PQfinish(conn);
    return 0;
}
