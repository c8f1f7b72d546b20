#include "ModuleEntry.h"

#include "Singletons.h"
#include "data/guard.h"
#include "data/tempquery.h"
#include "finance/U_IdentificacaoCreditoPagar.h"
#include "module/datamodule.h"
#include "module/esperainstrucao.h"
#include "module/routines.h"
#include "module/uiservice.h"
#include "purchasing/U_CotacaoCompra.h"
#include "requests/U_Solicitacao_Compra2_Novo.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <utility>

namespace compras {

namespace {

QApplication* g_ownApplication = nullptr;
QPointer<QObject> g_owner;
// Screens shown without waiting for them: they go when the module is unloaded, if still open.
QList<QPointer<QDialog>> g_telasAbertas;
std::function<QDateTime()> g_relogioLocal = [] { return QDateTime::currentDateTime(); };

void ensureApplication() {
    if (QCoreApplication::instance())
        return;
    // A host that is not a Qt program: the module brings its own application object.
    static int argc = 1;
    static char name[] = "compras";
    static char* argv[] = {name, nullptr};
    g_ownApplication = new QApplication(argc, argv);
}

} // namespace

QObject* ModuleOwner() {
    if (!g_owner) {
        g_owner = new QObject();
        g_owner->setObjectName(QStringLiteral("ModuleApplication"));
    }
    return g_owner;
}

void InicializaModulo() {
    ensureApplication();
    QObject* owner = ModuleOwner();
    // In the suite's order: the search dialogs, the error form, then the data module.
    CriaSingletons(owner);
    if (!DataModule_Library)
        DataModule_Library = new TDataModule_Library(owner);
}

void FinalizaModulo() {
    // A screen still open when the host unloads the module goes first.
    delete purchasing::F_CotacaoCompra;
    for (const QPointer<QDialog>& tela : std::exchange(g_telasAbertas, {}))
        delete tela.data();
    delete g_owner.data();
    g_owner = nullptr;
    DataModule_Library = nullptr;
    if (g_ownApplication) {
        delete g_ownApplication;
        g_ownApplication = nullptr;
    }
}

QString LeParametrosSessao() {
    data::TempQuery q({QStringLiteral(
        "select * from korva.korva_session where name like '*BDE*%' order by n_value")});
    q->open();
    QStringList linhas;
    for (q->first(); !q->eof(); q->next()) {
        const QString nome =
            q->fieldByName(QStringLiteral("NAME"))->asString().remove(QStringLiteral("*BDE*"));
        linhas << nome + QLatin1Char('=') + q->fieldByName(QStringLiteral("C_VALUE"))->asString();
    }
    q->close();
    q->setSql({QStringLiteral("delete from korva.korva_session where name like '*BDE*%'")});
    q->execSql();
    return linhas.join(QLatin1Char('\n'));
}

void DBSync(PGconn* handle) {
    InicializaModulo();
    InstalaTratadorErros();
    data::Database* db = DataModule_Library->Database1;
    db->close();
    db->attach(handle);
    const QString parametros = LeParametrosSessao();
    db->detach();
    db->params() = parametros.isEmpty() ? QStringList() : parametros.split(QLatin1Char('\n'));
    db->attach(handle);
    bool ok = false;
    const int idioma = db->paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(ok ? idioma : 1);
    // What a lost session needs to be replaced (and its errors to be worded) is kept now, while
    // the session is there to be asked; long statements show their progress from now on.
    DataModule_Library->VinculaSessao();
    EsperaInstrucao::instala(*db);
}

bool RelogiosCompativeis(const QDateTime& servidor, const QDateTime& local) {
    // Three hours either way, compared to the millisecond.
    const qint64 limite = 3LL * 3600 * 1000;
    const qint64 diferenca = local.toMSecsSinceEpoch() - servidor.toMSecsSinceEpoch();
    return diferenca <= limite && diferenca >= -limite;
}

void setRelogioLocal(std::function<QDateTime()> relogio) {
    g_relogioLocal = relogio ? std::move(relogio) : [] { return QDateTime::currentDateTime(); };
}

void ExibeFormulario(QDialog* form, bool modal) {
    if (!modal) {
        g_telasAbertas.removeAll(nullptr);
        g_telasAbertas << form;
        form->show();
        return;
    }
    std::unique_ptr<QDialog> owned(form);
    const QDateTime servidor = DataHoraServidor();
    if (!RelogiosCompativeis(servidor, g_relogioLocal())) {
        ui::message(ui::MessageKind::Warning,
                    QObject::tr("Data/hora do servidor é muito diferente do computador local."),
                    ui::Ok, ui::Ok, nullptr);
        return;
    }
    form->exec();
}

void Ex_F_CotacaoCompra(bool modal) {
    auto* form = framework::CriaForm<purchasing::TF_CotacaoCompra>();
    // Not modal: the screen ends when it is closed.
    if (!modal)
        form->setAttribute(Qt::WA_DeleteOnClose);
    ExibeFormulario(form, modal);
}

void Ex_F_Solicitacao_Compra2_Novo(bool modal) {
    auto* form = framework::CriaForm<requests::TF_Solicitacao_Compra2_Novo>();
    // Not modal: the screen ends when it is closed.
    if (!modal)
        form->setAttribute(Qt::WA_DeleteOnClose);
    ExibeFormulario(form, modal);
}

void Ex_F_IdentificacaoCreditoPagar(bool modal) {
    auto* form = framework::CriaForm<finance::TF_IdentificacaoCreditoPagar>();
    // Not modal: the screen ends when it is closed.
    if (!modal)
        form->setAttribute(Qt::WA_DeleteOnClose);
    ExibeFormulario(form, modal);
}

void LibExit() {
    LiberaSingletons();
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    delete dm;
}

} // namespace compras
