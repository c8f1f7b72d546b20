#pragma once
// The real services beside the running test's database: scripts/services starts the local mail
// server, the notification sender and the portal in a throwaway folder and points the companies
// at them; the module finds the link service's credentials through KORVA_LINK_CONF. The messages
// the mail server stored are read back (tests/purchasing/caixa_postal.py) with their attachments.

#include "support/testdb.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace testing_support {

struct AnexoRecebido {
    QString nome;
    QString tipo;
    QString caminho; // the content, written by the reader
};

struct MensagemRecebida {
    QString messageId;
    QString remetente;
    QString destinatarios; // the envelope's, ", " between them
    QString assunto;
    QString texto;
    QList<AnexoRecebido> anexos;
};

class ServicosLocais {
public:
    ServicosLocais() {
        pasta_.setAutoRemove(true);
        const QProcessEnvironment sistema = QProcessEnvironment::systemEnvironment();
        env_ = sistema;
        env_.insert(QStringLiteral("COMPRAS_SERVICES_DIR"), pasta_.filePath(QStringLiteral("s")));
        env_.insert(QStringLiteral("BUILD_DIR"), QStringLiteral(COMPRAS_BINARY_DIR));
        env_.insert(QStringLiteral("PGHOST"), sistema.value(QStringLiteral("COMPRAS_TEST_PGHOST")));
        env_.insert(QStringLiteral("PGPORT"), sistema.value(QStringLiteral("COMPRAS_TEST_PGPORT")));
        env_.insert(QStringLiteral("PGDATABASE"), TestDatabase::instance().name());
        env_.remove(QStringLiteral("PGUSER"));
        // The sender takes a row as soon as it was committed and looks again every second.
        env_.insert(QStringLiteral("MAILER_SETTLE_SECONDS"), QStringLiteral("0.2"));
        env_.insert(QStringLiteral("MAILER_POLL_SECONDS"), QStringLiteral("1"));
        env_.insert(QStringLiteral("MAILER_RETRY_MIN_SECONDS"), QStringLiteral("0.2"));
        env_.insert(QStringLiteral("MAILER_RETRY_MAX_SECONDS"), QStringLiteral("1"));
        ativos_ = servicos(QStringLiteral("up"));
        linkAntes_ = qgetenv("KORVA_LINK_CONF");
        qputenv("KORVA_LINK_CONF", QFile::encodeName(pasta(QStringLiteral("link-client.conf"))));
    }
    ~ServicosLocais() {
        if (linkAntes_.isEmpty())
            qunsetenv("KORVA_LINK_CONF");
        else
            qputenv("KORVA_LINK_CONF", linkAntes_);
        servicos(QStringLiteral("down"));
    }
    ServicosLocais(const ServicosLocais&) = delete;
    ServicosLocais& operator=(const ServicosLocais&) = delete;

    bool ativos() const { return ativos_; }
    QString pasta(const QString& nome) const {
        return QDir(pasta_.filePath(QStringLiteral("s"))).filePath(nome);
    }
    int porta(const QString& servico) const {
        QFile f(pasta(servico + QStringLiteral(".port")));
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
    }

    // Waits (up to `segundos`) until `condicao` holds, asking it every 100 ms.
    static bool espera(const std::function<bool()>& condicao, int segundos = 30) {
        QElapsedTimer relogio;
        relogio.start();
        while (!condicao()) {
            if (relogio.elapsed() > segundos * 1000)
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    // Every message the mail server stored so far.
    QList<MensagemRecebida> mensagens() {
        const QString saida = pasta_.filePath(QStringLiteral("lidas%1").arg(++leituras_));
        QDir().mkpath(saida);
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(COMPRAS_SOURCE_DIR "/tests/purchasing/caixa_postal.py"),
                 pasta(QStringLiteral("Maildir")), saida});
        QList<MensagemRecebida> lidas;
        if (!p.waitForFinished(30000) || p.exitCode() != 0) {
            ADD_FAILURE() << "the Maildir could not be read: " << p.readAllStandardError().data();
            return lidas;
        }
        for (const QJsonValue& v : QJsonDocument::fromJson(p.readAllStandardOutput()).array()) {
            const QJsonObject o = v.toObject();
            MensagemRecebida m{
                o[QStringLiteral("message_id")].toString(), o[QStringLiteral("from")].toString(),
                o[QStringLiteral("to")].toString(),         o[QStringLiteral("subject")].toString(),
                o[QStringLiteral("text")].toString(),       {}};
            for (const QJsonValue& a : o[QStringLiteral("attachments")].toArray())
                m.anexos.append({a[QStringLiteral("name")].toString(),
                                 a[QStringLiteral("type")].toString(),
                                 a[QStringLiteral("path")].toString()});
            lidas.append(m);
        }
        return lidas;
    }
    // The messages of one notification (the sender names it in the Message-ID).
    QList<MensagemRecebida> mensagensDa(const QString& idNotificacao) {
        QList<MensagemRecebida> suas;
        const QString marca = QStringLiteral("<notificacao.%1.").arg(idNotificacao);
        for (const MensagemRecebida& m : mensagens())
            if (m.messageId.startsWith(marca))
                suas.append(m);
        return suas;
    }

private:
    bool servicos(const QString& comando) {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(QStringLiteral(COMPRAS_SOURCE_DIR "/scripts/services"), {comando});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0) {
            ADD_FAILURE() << "scripts/services " << comando.toStdString() << ": "
                          << p.readAllStandardError().data();
            return false;
        }
        return true;
    }

    QTemporaryDir pasta_;
    QProcessEnvironment env_;
    QByteArray linkAntes_;
    bool ativos_ = false;
    int leituras_ = 0;
};

} // namespace testing_support
