/*
 * Puts stored content on disk where only its owner can reach it. Writing a file goes through two
 * nested folders, the per-user one and a subfolder, and both pass the same check on every call, so
 * nothing is remembered between calls. Names are cleaned before they join a path. A refused folder
 * or a file that cannot be opened ends in Erro with a translated text.
 */
#include "tempfiles.h"

#include "routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace compras {

namespace {

// A folder of the user's own, mode 0700: created when missing; refused when it is something else
// (a file, a link, another user's folder).
void garantePastaPrivada(const QString& pasta) {
    const QByteArray caminho = QFile::encodeName(pasta);
    const uid_t uid = getuid();
    struct stat st {};
    // lstat describes a link itself instead of its target, so a link fails the S_ISDIR test below
    // even when it points to a folder.
    if (lstat(caminho.constData(), &st) != 0) {
        // A failed mkdir is accepted if the path exists by now, as when another process created it
        // in between; what is there still faces the tests below.
        if (mkdir(caminho.constData(), S_IRWXU) != 0 && lstat(caminho.constData(), &st) != 0)
            throw Erro(QCoreApplication::translate("compras::ArquivosTemporarios",
                                                   "Não foi possível criar a pasta temporária %1.")
                           .arg(pasta));
        // After a successful mkdir, st holds nothing about the new folder yet, and the type and
        // owner tests need it.
        if (lstat(caminho.constData(), &st) != 0)
            throw Erro(QCoreApplication::translate("compras::ArquivosTemporarios",
                                                   "Não foi possível criar a pasta temporária %1.")
                           .arg(pasta));
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != uid)
        throw Erro(QCoreApplication::translate("compras::ArquivosTemporarios",
                                               "A pasta temporária %1 não pertence ao usuário.")
                       .arg(pasta));
    // Only the permission bits are compared: an own folder found with 0755 is tightened to 0700.
    if ((st.st_mode & 0777) != S_IRWXU && chmod(caminho.constData(), S_IRWXU) != 0)
        throw Erro(QCoreApplication::translate("compras::ArquivosTemporarios",
                                               "Não foi possível proteger a pasta temporária %1.")
                       .arg(pasta));
}

} // namespace

QString PastaTemporariaPrivada() {
    // The uid keeps users who share a temporary folder apart: uid 1000 gets compras-anexos-1000.
    const QString pasta =
        QDir(QDir::tempPath()).filePath(QStringLiteral("compras-anexos-%1").arg(getuid()));
    garantePastaPrivada(pasta);
    return pasta;
}

QString NomeArquivoSeguro(QString nome) {
    // Backslashes are turned first so that Windows paths are cut too: "C:\docs\nota.pdf" becomes
    // "nota.pdf".
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    nome = nome.section(QLatin1Char('/'), -1).trimmed();
    nome.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    // An empty name or "." would stand for the folder itself and ".." for its parent, so these get
    // a fixed name.
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        nome = QStringLiteral("anexo");
    return nome;
}

QString GravaArquivoTemporario(const QString& subpasta, const QString& nome,
                               const QByteArray& conteudo) {
    const QString pasta = QDir(PastaTemporariaPrivada()).filePath(NomeArquivoSeguro(subpasta));
    garantePastaPrivada(pasta);
    const QString caminho = QDir(pasta).filePath(NomeArquivoSeguro(nome));
    // A link left where the file goes is removed, not followed.
    QFile::remove(caminho);
    QFile f(caminho);
    // NewOnly makes the open fail if something has reappeared at this path since the removal, so
    // it is not written through.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(conteudo) < 0)
        throw Erro(QCoreApplication::translate("compras::ArquivosTemporarios",
                                               "Não foi possível gravar o arquivo %1: %2")
                       .arg(caminho, f.errorString()));
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return caminho;
}

} // namespace compras
