/*
 * Gives the module a private folder for files it hands on, and writes them there. The constructor
 * throws if the folder cannot be made, so an existing object has a usable one. grava gets its path
 * from arquivo, which passes the name through nomeArquivoSeguro. QTemporaryDir removes the folder
 * along with the object, so the object must outlive any use of the returned paths.
 */
#include "pastatemporaria.h"

#include "routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace compras {

namespace {

// Texts are marked with their context for the translation files (there is no class here).
QString traduz(const char* texto) {
    return QCoreApplication::translate("compras::PastaTemporaria", texto);
}

} // namespace

PastaTemporaria::PastaTemporaria()
    : dir_(QDir(QDir::tempPath()).filePath(QStringLiteral("compras-XXXXXX"))) {
    // QTemporaryDir creates the folder with mode 0700 under a name nobody can guess.
    if (!dir_.isValid())
        throw Erro(traduz(QT_TRANSLATE_NOOP("compras::PastaTemporaria",
                                            "Não foi possível criar a pasta temporária: %1"))
                       .arg(dir_.errorString()));
}

QString PastaTemporaria::arquivo(const QString& nome) const {
    return QDir(dir_.path()).filePath(nomeArquivoSeguro(nome));
}

QString PastaTemporaria::grava(const QString& nome, const QByteArray& conteudo) const {
    const QString caminho = arquivo(nome);
    QFile f(caminho);
    // A short write counts as a failure too. A second file whose name reduces to the same one
    // replaces the first.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw Erro(traduz(QT_TRANSLATE_NOOP("compras::PastaTemporaria",
                                            "Não foi possível gravar o arquivo %1: %2"))
                       .arg(caminho, f.errorString()));
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return caminho;
}

QString nomeArquivoSeguro(const QString& nome) {
    QString n = nome;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes were turned into slashes just before, so one split serves both systems:
    // "C:\docs\nota.pdf" gives "nota.pdf", and "docs/" gives an empty name.
    n = n.section(QLatin1Char('/'), -1);
    n.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
    // Trimmed after the control characters are gone, as blanks may stand behind them, and before
    // the test below, so that " .. " also ends up as "anexo".
    n = n.trimmed();
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        n = QStringLiteral("anexo");
    return n;
}

} // namespace compras
