#pragma once
// A link service of the test's own on loopback: answers every request with the status, body and
// delay the test sets, and keeps the last request it read. The module's settings file of the
// service's credentials is written by the fixture (mode 0600) and named by KORVA_LINK_CONF.

#include <QFile>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

namespace testing_support {

class ServicoLinkFalso : public QTcpServer {
public:
    ServicoLinkFalso() {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { le(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/api/link/").arg(serverPort()); }

    int status = 200;
    QByteArray corpo = "\"kz3Q-_token\"";
    QByteArray cabecalhosExtras;
    int atrasoMs = 0;   // waits this long before answering
    bool mudo = false;  // never answers
    QByteArray pedido;  // the last request's head
    int pedidos = 0;

private:
    void le(QTcpSocket* s) {
        buffer_ += s->readAll();
        if (!buffer_.contains("\r\n\r\n"))
            return;
        pedido = buffer_.left(buffer_.indexOf("\r\n\r\n"));
        buffer_.clear();
        ++pedidos;
        if (mudo)
            return;
        QPointer<QTcpSocket> alvo(s);
        QTimer::singleShot(atrasoMs, s, [this, alvo] {
            if (!alvo)
                return;
            const QByteArray motivo = status == 200 ? "OK" : "Outro";
            alvo->write("HTTP/1.1 " + QByteArray::number(status) + " " + motivo +
                        "\r\nContent-Type: text/plain\r\nContent-Length: " +
                        QByteArray::number(corpo.size()) + "\r\nConnection: close\r\n" +
                        cabecalhosExtras + "\r\n" + corpo);
            alvo->flush();
            alvo->disconnectFromHost();
        });
    }
    QByteArray buffer_;
};

// Writes a settings file with the service's credentials (mode 0600) and points KORVA_LINK_CONF
// at it for the test.
class CredenciaisDoTeste {
public:
    explicit CredenciaisDoTeste(const QByteArray& conteudo = "LINK_USER=compras\n"
                                                             "LINK_PASSWORD=s\xc3\xaanha=1 \n") {
        caminho = dir.filePath(QStringLiteral("link.conf"));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(conteudo);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        antes_ = qgetenv("KORVA_LINK_CONF");
        qputenv("KORVA_LINK_CONF", QFile::encodeName(caminho));
    }
    ~CredenciaisDoTeste() {
        if (antes_.isEmpty())
            qunsetenv("KORVA_LINK_CONF");
        else
            qputenv("KORVA_LINK_CONF", antes_);
    }
    QTemporaryDir dir;
    QString caminho;

private:
    QByteArray antes_;
};

} // namespace testing_support
