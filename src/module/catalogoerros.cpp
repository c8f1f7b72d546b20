/*
 * Turns exceptions and raw database error texts into wording a user can read. carrega fills an
 * in-memory table of entries through define, and the lookups afterwards touch nothing but that
 * table. The text form of mensagem cuts a raw error into its SQLSTATE and the server's message,
 * then tries keys from the most specific to the most general. The exception form words the dataset
 * layer's own refusals itself and passes the rest, by way of textoBruto, to the text form.
 */
#include "catalogoerros.h"

#include "data/errors.h"
#include "data/format.h"
#include "data/tempquery.h"
#include "routines.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace compras {

// The value as the screens show it (numbers with the decimal comma, dates dd/mm/yyyy).
QString CatalogoErros::mostra(const QVariant& v) {
    if (data::isNull(v))
        return tr("(vazio)");
    return data::displayText(v);
}

CatalogoErros& CatalogoErros::modulo() {
    // Built on the first call and shared by all callers from then on.
    static CatalogoErros catalogo;
    return catalogo;
}

bool CatalogoErros::carrega(data::Database& db) {
    try {
        data::TempQuery q = data::TempQuery::on(db.databaseName());
        q->setSql({QStringLiteral("SELECT codigo, mensagem FROM korva.mensagem_erro")});
        q->open();
        // Rows are gathered in a local table, so a failure in the middle of the fetch leaves the
        // entries already in use untouched. When two rows carry the same code, the one read last
        // stays.
        QHash<QString, QString> lidas;
        for (q->first(); !q->eof(); q->next())
            lidas.insert(q->field(0)->asString(), q->field(1)->asString());
        define(lidas);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void CatalogoErros::define(const QHash<QString, QString>& mensagens) {
    mensagens_ = mensagens;
    // Set for an empty table too: the flag says that a catalogue was handed over, not that it has
    // entries.
    carregado_ = true;
}

// The catalogue's texts as the suite's database ships them: the table holds Portuguese, and these
// are looked up in the user's language by that text. An entry edited in the database (or one of
// the suite's own) has no translation and shows as written.
[[maybe_unused]] const char* const kTextosCatalogo[] = {
    QT_TRANSLATE_NOOP("CatalogoErros", "Já existe um registro com estes dados (%1)."),
    QT_TRANSLATE_NOOP("CatalogoErros", "Não é possível excluir ou alterar este registro: há "
                                       "registros que dependem dele (%1)."),
    QT_TRANSLATE_NOOP("CatalogoErros", "O registro relacionado não existe (%1)."),
    QT_TRANSLATE_NOOP("CatalogoErros", "Valor não permitido: a regra %1 não foi atendida."),
    QT_TRANSLATE_NOOP("CatalogoErros", "O campo %1 deve ser informado."),
    QT_TRANSLATE_NOOP("CatalogoErros", "Valor inválido: %2"),
    QT_TRANSLATE_NOOP("CatalogoErros", "Você não tem permissão para executar esta operação."),
    QT_TRANSLATE_NOOP("CatalogoErros",
                      "O registro está em uso por outro usuário. Tente novamente."),
    QT_TRANSLATE_NOOP("CatalogoErros", "O valor informado para %1 não é um número permitido."),
    QT_TRANSLATE_NOOP("CatalogoErros", "A operação foi cancelada."),
};

// An empty result means "no entry" to the callers, so a row whose text is empty counts as missing
// and the search moves on to the next key. The stored text is itself the translation key, which
// tr() returns unchanged when the current language has no translation for it.
QString CatalogoErros::entrada(const QString& codigo) const {
    if (codigo.isEmpty())
        return QString();
    const QString texto = mensagens_.value(codigo);
    return texto.isEmpty() ? texto : tr(texto.toUtf8().constData());
}

QString CatalogoErros::mensagem(const QString& bruto) const {
    // Matches at the start of the text and stops at the first line break, which leaves out the
    // DETAIL and HINT lines. "ERROR:  23505: duplicate key value ..." gives the state 23505 and
    // the rest of that line as the server's message.
    static const QRegularExpression erro(
        QStringLiteral("^(?:ERROR|FATAL|PANIC):  ([0-9A-Z]{5}): ([^\\n]*)"));
    static const QRegularExpression conexao(
        QStringLiteral("(server closed the connection|no connection to the server|connection to "
                       "server .* failed)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = erro.match(bruto);
    if (!m.hasMatch()) {
        if (conexao.match(bruto).hasMatch()) {
            const QString texto = entrada(QStringLiteral("08"));
            return texto.isEmpty() ? tr("A conexão com o banco de dados foi perdida.") : texto;
        }
        return bruto;
    }
    const QString estado = m.captured(1);
    const QString servidor = m.captured(2);
    static const QRegularExpression restricao(QStringLiteral("constraint \"([^\"]+)\""));
    static const QRegularExpression coluna(QStringLiteral("column \"([^\"]+)\""));
    // A constraint's name is preferred to a column's. When neither is in the message the failed
    // match captures an empty string, for which entrada finds nothing, and the search continues
    // with the SQLSTATE.
    QString nome = restricao.match(servidor).captured(1);
    if (nome.isEmpty())
        nome = coluna.match(servidor).captured(1);
    QString texto = entrada(nome);
    // For a constraint "preco_finito" without an entry of its own the name is cut to "preco", so
    // that %1 shows the column. The cut stays in force for the more general entries tried below.
    if (texto.isEmpty() && estado == QLatin1String("23514") &&
        nome.endsWith(QLatin1String("_finito"))) {
        texto = entrada(QStringLiteral("23514-FINITO"));
        nome.chop(int(qstrlen("_finito")));
    }
    // PostgreSQL reports both sides of a foreign key as 23503, and the opening words are what
    // tells them apart: a refused child row begins with "insert or update on table". The test
    // therefore depends on the server sending its messages in English.
    if (texto.isEmpty() && estado == QLatin1String("23503") &&
        servidor.startsWith(QLatin1String("update or delete on table")))
        texto = entrada(QStringLiteral("23503-PAI"));
    if (texto.isEmpty())
        texto = entrada(estado);
    // The first two characters are the error class: 08006 without an entry of its own falls back
    // to "08".
    if (texto.isEmpty())
        texto = entrada(estado.left(2));
    if (texto.isEmpty()) {
        // Without the catalogue a lost session still reads as one.
        const bool perdida = estado.startsWith(QLatin1String("08")) ||
                             estado == QLatin1String("57P01") || estado == QLatin1String("57P02") ||
                             estado == QLatin1String("57P03");
        return perdida ? tr("A conexão com o banco de dados foi perdida.") : servidor;
    }
    // Plain replacement is used because arg() fills the lowest marker present: in "Valor inválido:
    // %2" it would put the name where the server's message belongs.
    return QString(texto).replace(QLatin1String("%1"), nome).replace(QLatin1String("%2"), servidor);
}

QString CatalogoErros::mensagem(std::exception_ptr e) const {
    try {
        // Rethrowing is how the type held by the pointer is recovered. The typed handlers return,
        // so the code after the last one serves just the remaining exceptions.
        std::rethrow_exception(e);
    } catch (const data::RecordChangedError& ex) {
        QStringList linhas{tr("O registro foi alterado ou excluído por outro usuário.")};
        if (ex.deleted())
            linhas << tr("O registro não existe mais.");
        for (const data::RecordChangedError::Change& c : ex.changes())
            linhas << tr("%1 passou de %2 para %3.").arg(c.label, mostra(c.read), mostra(c.stored));
        return linhas.join(QLatin1Char('\n'));
    } catch (const data::InvalidValueError& ex) {
        if (ex.belowMinimum())
            return tr("O valor \"%1\" não é permitido em %2: o menor valor aceito é %3.")
                .arg(ex.value(), ex.label(), mostra(ex.minimum()));
        return tr("O valor \"%1\" não é permitido em %2.").arg(ex.value(), ex.label());
    } catch (const data::FieldRefusedError& ex) {
        return campoRecusado(ex);
    } catch (...) {
    }
    return mensagem(textoBruto(e));
}

QString CatalogoErros::campoRecusado(const data::FieldRefusedError& ex) const {
    // A rule with a message of its own keeps it.
    const QString propria = entrada(ex.constraintName());
    // The entry found here only shows that one exists. The wording is left to mensagem, which
    // works from the raw text and so can fill in %1 and %2 as well.
    if (!propria.isEmpty())
        return mensagem(ex.text());
    if (ex.sqlState() == QLatin1String("23502"))
        return tr("%1 deve ser informado.").arg(ex.label());
    if (ex.sqlState() == QLatin1String("23503"))
        return tr("O valor informado em %1 não está cadastrado.").arg(ex.label());
    return tr("O valor informado em %1 não é permitido.").arg(ex.label());
}

// The first matching handler wins, so the two types that carry a text of their own stand before
// std::exception. What is thrown without being a std::exception gets a fixed text, translated in
// the context of CatalogoErros because this is a free function.
QString textoBruto(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const Erro& ex) {
        return ex.text();
    } catch (const data::DatabaseError& ex) {
        return ex.text();
    } catch (const std::exception& ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return CatalogoErros::tr("Erro desconhecido.");
    }
}

} // namespace compras
