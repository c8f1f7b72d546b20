#pragma once
// The notifications the module queues for the mail sender (KORVA.NOTIFICACAO with its
// attachments in KORVA.NOTIFICACAO_ANEXO): one per recipient entity, its subject and text with
// variables ("<LISTA_ANEXO>" ...) replaced by the values given for that entity, and the files
// attached. The rules here take values and give values; the window that lets the user review
// and send them is TF_Notify (U_Notify.h).

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <utility>
#include <vector>

namespace compras::framework {

// One variable of a message and its value.
struct TTag {
    QVariant variavel;
    QVariant valor;
};

// One recipient entity and the values of its variables, in the order they were added.
class TEntidade {
public:
    explicit TEntidade(const QVariant& id = QVariant()) : idEntidade(id) {}

    QVariant idEntidade;
    std::vector<std::pair<QString, std::shared_ptr<TTag>>> ListaTags;

    void adicionarTag(std::shared_ptr<TTag> tag);
    void adicionarTag(const QString& variavel, const QVariant& valor);
    // The tag of a variable (the first of that name), null when there is none.
    TTag* tag(const QString& variavel) const;
};

using ListaEntidades = std::vector<std::shared_ptr<TEntidade>>;
// The entity whose id reads as `chave` (the list is keyed by the id as text); null when none.
std::shared_ptr<TEntidade> entidadePorChave(const ListaEntidades& lista, const QString& chave);

// One attachment: the name it travels under, the file it is read from, its size as shown, and
// for whom (0: every recipient, otherwise that entity only).
struct TAnexo {
    QString nomeArquivo;
    QString caminhoArquivo;
    QString tamanhoArquivo;
    QVariant idEntidade = 0;
};

// One notification to be queued.
struct TNotificacoes {
    QVariant chave; // the recipient's ID_ENTIDADE (an order's number for orders)
    QString tabela;
    QString remetente;
    QString destinatario;
    QString assunto;
    QString mensagem;
    QString nome; // the recipient's name
    QVariant codigoEmpresa;
    QVariant idProcesso;
    std::vector<std::shared_ptr<const TAnexo>> ListaAnexos;
    std::shared_ptr<const TEntidade> Entidade;
};

// --- rules ----------------------------------------------------------------------------------

// An address the module accepts: at least 8 characters; exactly one at sign; a period; neither
// end a period or an at sign; no period beside the at sign; none of the characters a mail
// address cannot hold here (accented letters, separators, brackets ...) nor a control character
// (a line break would carry the rest of the text into the mail's header).
bool ValidaEmail(const QString& endereco);
// The parts of a recipient text as they are checked: each part before a semicolon and whatever
// follows the last one, trimmed (a trailing semicolon leaves an empty last part).
QStringList partesEmail(const QString& destinatario);
// The size of a file as the window shows it: bytes up to 1024, then Kb, Mb and Gb with up to two
// decimals (each boundary belongs to the lower unit).
QString FormataTamanho(qint64 bytes);
// Replaces every variable of the tags, in their order and ignoring letter case, by its value.
QString
SubstituiVariavelMensagem(const std::vector<std::pair<QString, std::shared_ptr<TTag>>>& tags,
                          const QString& mensagemOriginal);
// A header field's text on one line: line breaks, other control characters and line separators
// become blanks (nothing typed or stored can add a line to a mail's header).
QString linhaUnica(const QString& texto);
// The recipient text as it is queued: line breaks removed (a memo cell may hold them), blanks
// around each address dropped.
QString destinatarioNormalizado(const QString& destinatario);
// The attachments that go to an entity: those for everybody and those for it.
std::vector<std::shared_ptr<const TAnexo>> anexosDaEntidade(const TNotificacoes& n);

// The reason of a failure as the user reads it (a database error's own message).
QString mensagemDoErro(const std::exception& e);

// --- the queue ------------------------------------------------------------------------------

// Queues one notification and every attachment that applies to it on "Data_Base", all in one
// transaction (joining one the caller holds, which then decides the commit): the mail sender
// never sees the notification without its attachments, and a failure leaves nothing of it.
// Returns the notification's id. Throws on any failure: AnexoNaoGravado for an attachment, the
// database's error for the rest.
double enfileiraNotificacao(const TNotificacoes& n);

class AnexoNaoGravado : public std::runtime_error {
public:
    AnexoNaoGravado(const QString& nome, const QString& motivo)
        : std::runtime_error(motivo.toStdString()), nome_(nome), motivo_(motivo) {}
    const QString& nome() const { return nome_; }
    const QString& motivo() const { return motivo_; }

private:
    QString nome_, motivo_;
};

} // namespace compras::framework
