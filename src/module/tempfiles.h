#pragma once
// Files the module writes for the user to open with the system's program (attachments stored in
// the database): they go to a folder of the user's own under the temporary folder, never to a
// place a stored name could choose.

#include <QByteArray>
#include <QString>

namespace compras {

// <temporary folder>/compras-anexos-<uid>, readable by its owner only. A folder of that name that
// is not the user's (or a link) is refused rather than written into (Erro).
QString PastaTemporariaPrivada();

// The last part of a stored file name: whatever folders it names are dropped, and control
// characters with them, so that writing it can only land inside the private folder.
QString NomeArquivoSeguro(QString nome);

// Writes `conteudo` as <private folder>/<subpasta>/<safe name>, replacing a file of that name in
// that subfolder, readable by its owner only; returns the path. Files stored under different
// `subpasta` (an attachment's key) never overwrite each other, even when their names are equal.
QString GravaArquivoTemporario(const QString& subpasta, const QString& nome,
                               const QByteArray& conteudo);

} // namespace compras
