#pragma once
// Files the module writes only to hand them on (a proposal or an order to be mailed, a request's
// attachment) go into a folder of their own: under the user's temporary folder, readable by the
// user alone, with a random name, so that two users or two runs never meet, and removed with
// everything in it when the work is done. Names that come from the database are reduced to a
// plain file name first, so that none of them can reach outside the folder.

#include <QString>
#include <QTemporaryDir>

namespace compras {

class PastaTemporaria {
public:
    // Creates the folder (throws Erro when it cannot).
    PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    QString caminho() const { return dir_.path(); }
    // The path of a file of that name inside the folder (the name made safe first).
    QString arquivo(const QString& nome) const;
    // Writes the bytes into the file of that name (readable by the user alone) and returns its
    // path; throws Erro when it cannot.
    QString grava(const QString& nome, const QByteArray& conteudo) const;

private:
    QTemporaryDir dir_;
};

// The last part of a file name as stored (folders of either system dropped, control characters
// removed, blanks trimmed); "anexo" when nothing usable is left.
QString nomeArquivoSeguro(const QString& nome);

} // namespace compras
