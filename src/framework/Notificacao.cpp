/*
 * Turns a notification held in memory into a row of KORVA.NOTIFICACAO plus one row per attachment.
 * enfileiraNotificacao leads the work: it picks the attachments for the entity, puts the tag
 * values into subject and message, cleans the header fields, then writes everything inside one
 * transaction. The other functions keep no state, so each can be called on its own.
 */
#include "Notificacao.h"

#include "data/database.h"
#include "data/errors.h"
#include "data/format.h"
#include "data/tempquery.h"
#include "module/routines.h"

#include <QCoreApplication>
#include <QFile>

namespace compras::framework {

namespace {

// The one variable whose value is worked out while queueing. The tag list is searched for it with
// exact case, although the replacement in the text ignores case.
const QString kListaAnexo = QStringLiteral("<LISTA_ANEXO>");

// The characters an address may not hold (besides control characters).
const QString kProibidos =
    QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");

// The line and paragraph separators have Unicode categories of their own, so the test for
// Other_Control would miss them; CR, LF and tab fall under it.
bool controle(QChar c) {
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
}

} // namespace

void TEntidade::adicionarTag(std::shared_ptr<TTag> tag) {
    // The name is read before the pointer is moved away. It is a copy: changing `variavel` later
    // does not rename the entry that tag() searches. The tag must not be null.
    const QString nome = tag->variavel.toString();
    ListaTags.emplace_back(nome, std::move(tag));
}

void TEntidade::adicionarTag(const QString& variavel, const QVariant& valor) {
    adicionarTag(std::make_shared<TTag>(TTag{variavel, valor}));
}

// Compares with exact case. The list keeps ownership, so the pointer is good only while the entry
// stays in it.
TTag* TEntidade::tag(const QString& variavel) const {
    for (const auto& [nome, t] : ListaTags)
        if (nome == variavel)
            return t.get();
    return nullptr;
}

std::shared_ptr<TEntidade> entidadePorChave(const ListaEntidades& lista, const QString& chave) {
    for (const auto& e : lista)
        if (e && data::variantToText(e->idEntidade) == chave)
            return e;
    return nullptr;
}

bool ValidaEmail(const QString& endereco) {
    if (endereco.size() < 8 || endereco.count(QLatin1Char('@')) != 1 ||
        !endereco.contains(QLatin1Char('.')))
        return false;
    auto ponta = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('@'); };
    if (ponta(endereco.front()) || ponta(endereco.back()))
        return false;
    // The tests above leave exactly one at sign, at neither end, so the indexes on both sides of
    // it exist.
    const int arroba = int(endereco.indexOf(QLatin1Char('@')));
    if (endereco[arroba + 1] == QLatin1Char('.') || endereco[arroba - 1] == QLatin1Char('.'))
        return false;
    for (QChar c : endereco)
        if (kProibidos.contains(c) || controle(c))
            return false;
    return true;
}

QStringList partesEmail(const QString& destinatario) {
    QStringList partes;
    // Empty parts are kept, so an empty text gives one empty part, not an empty list.
    for (const QString& p : destinatario.split(QLatin1Char(';')))
        partes << p.trimmed();
    return partes;
}

// The largest unit is tried first and the comparisons are strict: 1024 stays "1024 bytes", while
// 1536 is divided by 1024 and shown as 1.5 in Kb.
QString FormataTamanho(qint64 bytes) {
    constexpr double kKb = 1024.0, kMb = kKb * 1024, kGb = kMb * 1024;
    const double b = double(bytes);
    if (b > kGb)
        return data::formatFloat(QStringLiteral("#.##"), b / kGb) + QStringLiteral(" Gb");
    if (b > kMb)
        return data::formatFloat(QStringLiteral("#.##"), b / kMb) + QStringLiteral(" Mb");
    if (b > kKb)
        return data::formatFloat(QStringLiteral("#.##"), b / kKb) + QStringLiteral(" Kb");
    return QString::number(bytes) + QStringLiteral(" bytes");
}

QString
SubstituiVariavelMensagem(const std::vector<std::pair<QString, std::shared_ptr<TTag>>>& tags,
                          const QString& mensagemOriginal) {
    QString texto = mensagemOriginal;
    // Each tag works on the text the earlier ones left, so a value that holds a later variable is
    // expanded too: with <A> = "<B>" and then <B> = "x", "<A>" ends as "x". An empty name is
    // skipped because replacing an empty string would insert the value around every character.
    for (const auto& [nome, t] : tags) {
        const QString variavel = t->variavel.toString();
        if (!variavel.isEmpty())
            texto.replace(variavel, data::variantToText(t->valor), Qt::CaseInsensitive);
    }
    return texto;
}

QString linhaUnica(const QString& texto) {
    QString t = texto;
    // A CR LF pair becomes one blank, as a single break does.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : t)
        if (controle(c))
            c = QLatin1Char(' ');
    return t;
}

QString destinatarioNormalizado(const QString& destinatario) {
    QString t = destinatario;
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return linhaUnica(partesEmail(t).join(QLatin1Char(';')));
}

std::vector<std::shared_ptr<const TAnexo>> anexosDaEntidade(const TNotificacoes& n) {
    std::vector<std::shared_ptr<const TAnexo>> lista;
    const QVariant id = n.Entidade ? n.Entidade->idEntidade : QVariant();
    for (const auto& a : n.ListaAnexos) {
        // A null id counts as 0: the attachment is for every recipient.
        const bool todos = data::isNull(a->idEntidade) || data::variantToDouble(a->idEntidade) == 0;
        if (todos || data::variantsEqual(a->idEntidade, id))
            lista.push_back(a);
    }
    return lista;
}

// A database error gives its primary text, or its full text when that is empty. The last resort
// reads what() as UTF-8, which is how AnexoNaoGravado stores its reason.
QString mensagemDoErro(const std::exception& e) {
    if (const auto* d = dynamic_cast<const data::DatabaseError*>(&e))
        return d->primary().isEmpty() ? d->text() : d->primary();
    if (const auto* m = dynamic_cast<const Erro*>(&e))
        return m->text();
    return QString::fromUtf8(e.what());
}

double enfileiraNotificacao(const TNotificacoes& n) {
    data::Database* db = data::Database::find(QStringLiteral("Data_Base"));
    if (!db)
        throw data::DatasetError(QStringLiteral("Data_Base não encontrado"));
    // Filtered once and used both for the names in the text and for the rows, so the two agree.
    const auto anexos = anexosDaEntidade(n);
    QStringList nomes;
    for (const auto& a : anexos)
        nomes << a->nomeArquivo;
    // The list of attachments replaces the entity's own value of the variable.
    std::vector<std::pair<QString, std::shared_ptr<TTag>>> tags;
    if (n.Entidade)
        tags = n.Entidade->ListaTags;
    // `tags` is a copy of the list, but its pointers are shared with the entity; a new tag is put
    // in place so that the entity's own stays unchanged. Files a.pdf and b.pdf give "a.pdf;
    // b.pdf". Without such a tag nothing is added.
    for (auto& [nome, t] : tags)
        if (nome == kListaAnexo)
            t = std::make_shared<TTag>(TTag{kListaAnexo, nomes.join(QStringLiteral("; "))});

    data::TransactionScope transacao(*db);
    // Drawn before the insert because the attachment rows and the caller need it too.
    const double id = ProximoSequencial(QStringLiteral("KORVA.SQ_NOTIFICACAO"));
    data::TempQuery insere({
        QStringLiteral("INSERT INTO KORVA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, "
                       "DATA_CRIACAO, USUARIO_CRIACAO,"),
        QStringLiteral("       TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, "
                       "CHAVE, CODIGO_EMPRESA)"),
        QStringLiteral("VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, LOCALTIMESTAMP(0), "
                       "TRIM(UPPER(USER)),"),
        QStringLiteral("        :TIPO, :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, "
                       ":CHAVE, :CODIGO_EMPRESA)"),
    });
    insere->paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
    insere->paramByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).setValue(n.idProcesso);
    insere->paramByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("E"));
    insere->paramByName(QStringLiteral("REMETENTE")).setAsString(linhaUnica(n.remetente).trimmed());
    insere->paramByName(QStringLiteral("DESTINATARIO"))
        .setAsString(destinatarioNormalizado(n.destinatario));
    // The values go in first, since a tag may bring line breaks that linhaUnica must then remove.
    // The message below keeps its breaks.
    insere->paramByName(QStringLiteral("ASSUNTO"))
        .setAsString(linhaUnica(SubstituiVariavelMensagem(tags, n.assunto)).trimmed());
    insere->paramByName(QStringLiteral("MENSAGEM"))
        .setAsString(SubstituiVariavelMensagem(tags, n.mensagem));
    insere->paramByName(QStringLiteral("TABELA")).setAsString(n.tabela);
    insere->paramByName(QStringLiteral("CHAVE")).setValue(n.chave);
    insere->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(n.codigoEmpresa);
    insere->execSql();

    data::TempQuery anexo({
        QStringLiteral("INSERT INTO KORVA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, "
                       "ANEXO, NOME_ARQUIVO)"),
        QStringLiteral("VALUES (NEXTVAL('KORVA.SQ_NOTIFICACAO_ANEXO'), :ID_NOTIFICACAO, :ANEXO, "
                       ":NOME_ARQUIVO)"),
    });
    // One statement serves all attachments, so every parameter is set again in each round.
    for (const auto& a : anexos) {
        QFile f(a->caminhoArquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw AnexoNaoGravado(a->nomeArquivo, f.errorString());
        const QByteArray conteudo = f.readAll();
        // readAll reports no failure itself; without this test a partly read file would be stored
        // as if whole.
        if (f.error() != QFileDevice::NoError)
            throw AnexoNaoGravado(a->nomeArquivo, f.errorString());
        anexo->paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
        anexo->paramByName(QStringLiteral("ANEXO")).setAsBlob(conteudo);
        anexo->paramByName(QStringLiteral("NOME_ARQUIVO"))
            .setAsString(linhaUnica(a->nomeArquivo).trimmed());
        // Wrapped so that the caller learns which attachment failed, as with the read errors
        // above.
        try {
            anexo->execSql();
        } catch (const std::exception& e) {
            throw AnexoNaoGravado(a->nomeArquivo, mensagemDoErro(e));
        }
    }
    transacao.commit();
    return id;
}

} // namespace compras::framework
