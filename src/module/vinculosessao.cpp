#include "vinculosessao.h"

#include "data/database.h"
#include "data/tempquery.h"

#include <QThread>

namespace compras {

namespace {

// Settings a session cannot give itself again by set_config (and the role, which goes first).
bool ajusteProprio(const QString& nome) {
    return nome != QLatin1String("role") && nome != QLatin1String("session_authorization") &&
           !nome.startsWith(QLatin1String("transaction_"));
}

} // namespace

void VinculoSessao::registra(data::Database& db) {
    data::TempQuery q = data::TempQuery::on(db.databaseName());
    q->setSql(
        {QStringLiteral("SELECT CASE WHEN current_user <> session_user THEN "
                        "current_user::text END PAPEL,"),
         QStringLiteral("       korva.sessao_atual() CHAVE,"),
         QStringLiteral("       nullif(current_setting('korva.empresa', true), '') EMPRESA")});
    q->open();
    papel_ = q->fieldByName(QStringLiteral("PAPEL"))->asString();
    chave_ = q->fieldByName(QStringLiteral("CHAVE"))->asString();
    const QString empresa = q->fieldByName(QStringLiteral("EMPRESA"))->asString();
    ajustes_.clear();
    q->close();
    q->setSql({QStringLiteral("SELECT name, setting FROM pg_settings WHERE source = 'session' "
                              "ORDER BY name")});
    q->open();
    for (q->first(); !q->eof(); q->next()) {
        const QString nome = q->field(0)->asString();
        if (ajusteProprio(nome))
            ajustes_.append({nome, q->field(1)->asString()});
    }
    // The suite's own session state is not among the server's settings.
    if (!empresa.isEmpty())
        ajustes_.append({QStringLiteral("korva.empresa"), empresa});
}

void VinculoSessao::defineEmpresa(double empresa) {
    const QString valor = data::variantToText(QVariant(empresa));
    for (auto& a : ajustes_) {
        if (a.first == QLatin1String("korva.empresa")) {
            a.second = valor;
            return;
        }
    }
    ajustes_.append({QStringLiteral("korva.empresa"), valor});
}

void VinculoSessao::restaura(data::Database& db) {
    data::TempQuery q = data::TempQuery::on(db.databaseName());
    if (!papel_.isEmpty()) {
        q->setSql({QStringLiteral("SELECT set_config('role', :papel, false)")});
        q->paramByName(QStringLiteral("papel")).setAsString(papel_);
        q->open();
        q->close();
    }
    q->setSql({QStringLiteral("SELECT set_config(:nome, :valor, false)")});
    for (const auto& [nome, valor] : ajustes_) {
        q->paramByName(QStringLiteral("nome")).setAsString(nome);
        q->paramByName(QStringLiteral("valor")).setAsString(valor);
        try {
            q->open();
        } catch (const data::DatabaseError&) {
            // A setting the new session refuses keeps the server's default.
        }
        q->close();
    }
    if (!chave_.isEmpty()) {
        // A backend the server was told to end may still be leaving when the new session is
        // there, and the rows of a live session stay its own: wait a moment for it to go.
        bool ok = false;
        const int pid = chave_.section(QLatin1Char('@'), 0, 0).toInt(&ok);
        if (ok) {
            q->setSql({QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = :pid")});
            q->paramByName(QStringLiteral("pid")).setAsInteger(pid);
            for (int tentativa = 0; tentativa < 100; ++tentativa) {
                q->open();
                const bool vivo = q->field(0)->asInteger() > 0;
                q->close();
                if (!vivo)
                    break;
                QThread::msleep(20);
            }
        }
        q->setSql({QStringLiteral("SELECT korva.retoma_sessao(:anterior)")});
        q->paramByName(QStringLiteral("anterior")).setAsString(chave_);
        q->open();
        q->close();
    }
    registra(db);
}

} // namespace compras
