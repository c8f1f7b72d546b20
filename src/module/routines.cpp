/*
 * Helpers the screens share: facts about the session, lookups of single values and records, the
 * audit log, value lists for IN clauses, switchable sections of SQL text, and the state of
 * controls and records. The database helpers build a query per call and pass values as parameters,
 * while table and column names go through checkName before they are joined into a statement.
 * LogotipoEmpresa answers a failure with a null image; most of the others let the exception reach
 * the caller.
 */
#include "routines.h"

#include "data/dbcontrols.h"
#include "data/tempquery.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

namespace compras {

using data::Field;
using data::FieldType;
using data::Query;
using data::TempQuery;

// While this is false GravaLogAuditoria writes nothing.
bool LogAuditoriaLiberado = false;

namespace {

// Names of tables, columns and sequences are written into statements by code, never by users;
// still, anything that is not a plain (optionally qualified) name or list of names is refused.
void checkName(const QString& what, const QString& text, bool list = false) {
    // "korva.entidade" passes, while "count(*)", "a b" and an empty text are refused. A list is
    // checked part by part, blanks around the commas being allowed, so "a, b" passes and "a,,b"
    // fails on its empty middle part.
    static const QRegularExpression name(
        QStringLiteral("^\\s*[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)*\\s*$"));
    const QStringList parts = list ? text.split(QLatin1Char(',')) : QStringList{text};
    for (const QString& p : parts)
        if (!name.match(p).hasMatch())
            throw Erro(QStringLiteral("%1 inválido: %2").arg(what, text));
}

} // namespace

// Uses the server's clock, so that workstations set differently agree on the time. The precision
// of 0 leaves no fractions of a second.
QDateTime DataHoraServidor() {
    TempQuery q({QStringLiteral("SELECT localtimestamp(0) \"Data\" FROM DUAL")});
    q->open();
    return q->fieldByName(QStringLiteral("Data"))->asDateTime();
}

QString UsuarioAtual() {
    // session_user stays the login user after SET ROLE, where current_user would give the role.
    // The upper case matters to GravaLogAuditoria, which compares the result with "KORVA".
    TempQuery q({QStringLiteral("select upper(session_user) \"USER\" from dual")});
    q->open();
    return q->fieldByName(QStringLiteral("USER"))->asString();
}

QVariant EmpresaAtual() {
    TempQuery q({QStringLiteral("select KORVA.PKG_KORVA__Get_Empresa() EMPRESA from dual")});
    q->open();
    Field* f = q->fieldByName(QStringLiteral("EMPRESA"));
    return QVariant(int(f->asInteger()));
}

QString NomeEmpresa(double codigo) {
    // Zero and negative codes stand for all companies and need no query.
    if (codigo <= 0)
        return QStringLiteral("<Todas>");
    TempQuery q({QStringLiteral(
        "select RAZAO_SOCIAL NOME from KORVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa")});
    q->paramByName(QStringLiteral("empresa")).setAsFloat(codigo);
    q->open();
    return q->fieldByName(QStringLiteral("NOME"))->asString().toUpper();
}

QImage LogotipoEmpresa() {
    try {
        TempQuery q({QStringLiteral("SELECT LOGOTIPO FROM KORVA_FIS.EMPRESA"),
                     QStringLiteral(" WHERE CODIGO_EMPRESA = KORVA.PKG_KORVA__GET_EMPRESA()")});
        q->open();
        // No row, a null column, unreadable bytes and a failed query all give a null image, so
        // callers have one case to test.
        if (q->isEmpty())
            return QImage();
        Field* f = q->fieldByName(QStringLiteral("LOGOTIPO"));
        if (f->isNull())
            return QImage();
        QImage img;
        img.loadFromData(f->asBytes());
        return img; // a null image when the bytes are no picture Qt reads
    } catch (...) {
        return QImage();
    }
}

void GravaLogAuditoria(const QString& texto, const QString& acao, const QString& form) {
    const QVariant ativa = LeConfiguracao(QStringLiteral("ativa_log_auditoria"));
    if (data::isNull(ativa) || data::variantToDouble(ativa) != 0)
        return;
    if (UsuarioAtual() == QLatin1String("KORVA"))
        return;
    if (!LogAuditoriaLiberado)
        return;
    // The insert swallows its own failure on the server; the log then commits the session's
    // transaction, as the suite's log always did (callers log after their work is committed).
    // Inside a transaction scope the row belongs to the scope's work: written or undone with it.
    data::Database* db = data::Database::find(QStringLiteral("Data_Base"));
    // From here on no failure reaches the caller, and the commit is attempted even if the insert
    // threw. The reads of the setting and of the user above can still throw.
    try {
        TempQuery q({QStringLiteral("select korva.grava_log_korva(:form, :action, :log)")});
        q->paramByName(QStringLiteral("form")).setAsString(form);
        q->paramByName(QStringLiteral("action")).setAsString(acao);
        q->paramByName(QStringLiteral("log")).setAsString(texto);
        q->open();
    } catch (...) {
    }
    try {
        if (db && db->inTransaction() && !db->inScope())
            db->commit();
    } catch (...) {
    }
}

bool TemPermissao(const QString& acao, const QString& form) {
    TempQuery q({QStringLiteral(
        "select korva.pkg_korva__tem_permissao(:acao, :form) permitido from dual")});
    q->paramByName(QStringLiteral("acao")).setAsString(acao);
    q->paramByName(QStringLiteral("form")).setAsString(form);
    q->open();
    return q->fieldByName(QStringLiteral("permitido"))->asInteger() == 1;
}

QVariant LeConfiguracao(const QString& coluna) {
    checkName(QStringLiteral("Coluna"), coluna);
    TempQuery q({QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM KORVA.CONFIG_KORVA")});
    q->open();
    // A missing row and a null column give the same result, so the caller cannot tell them apart.
    if (q->isEmpty())
        return data::Null();
    return q->field(0)->value();
}

namespace {

void prepareLookup(Query& q, const QString& tabela, const QString& campos, const QString& chave,
                   const QString& condicao) {
    checkName(QStringLiteral("Tabela"), tabela);
    checkName(QStringLiteral("Campos"), campos, true);
    checkName(QStringLiteral("Chave"), chave);
    // The table "korva.entidade", fields "ativa" and key "id_entidade" give "SELECT ativa FROM
    // korva.entidade WHERE id_entidade = :1", the parameter being named "1". The extra condition
    // goes in parentheses because AND binds tighter than OR: an OR inside it would otherwise let
    // rows through that do not match the key.
    QStringList sql{QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabela +
                    QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :1")};
    // The extra condition is written by the calling screen's code.
    if (!condicao.isEmpty())
        sql << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    q.setSql(sql);
}

} // namespace

QVariant BuscaValor(const QString& tabela, const QString& campos, const QString& chave,
                    const QVariant& valor, const QString& condicao) {
    TempQuery q;
    prepareLookup(*q, tabela, campos, chave, condicao);
    // As text: the server converts it back to the key column's type.
    if (data::isNull(valor))
        q->paramByName(QStringLiteral("1")).clear();
    else
        q->paramByName(QStringLiteral("1")).setAsString(data::variantToText(valor));
    // A null key matches no row, as nothing equals NULL in SQL, and so ends in the Null result
    // below. If several fields were asked for, the first one is returned.
    q->open();
    if (q->isEmpty())
        return data::Null();
    return q->field(0)->value();
}

std::unique_ptr<data::Params> BuscaRegistro(const QString& tabela, const QString& campos,
                                            const QString& chave, const QVariant& valor,
                                            const QString& condicao) {
    TempQuery q;
    prepareLookup(*q, tabela, campos, chave, condicao);
    // Here the value is bound as it is, not as text as in BuscaValor.
    q->paramByName(QStringLiteral("1")).setValue(valor);
    q->open();
    if (q->isEmpty())
        return nullptr;
    // The first row is copied into parameters named after the fields, so the result stays usable
    // once the query is gone. Having no row is told by a null pointer instead.
    auto out = std::make_unique<data::Params>();
    for (Field* f : q->fields()) {
        data::Param& p = out->add(f->fieldName());
        p.setDirection(data::ParamDirection::InputOutput);
        p.setAsString(f->isNull() ? QString() : f->asString());
        // Comes after the text is set, so that the column's own type is the last one given to the
        // parameter.
        p.setDataTypeOnly(f->dataType());
    }
    return out;
}

double ProximoSequencial(const QString& nome) {
    const QString name = nome.trimmed();
    try {
        // PostgreSQL does not take a sequence number back on rollback, so gaps can appear between
        // the numbers used. As a double the result is exact up to 2^53.
        TempQuery q({QStringLiteral("SELECT nextval(:sequencia) SEQUENCIAL FROM DUAL")});
        q->paramByName(QStringLiteral("sequencia")).setAsString(name);
        q->open();
        return q->fieldByName(QStringLiteral("SEQUENCIAL"))->asFloat();
    } catch (...) {
        throw Erro(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
    }
}

void LimpaClausulaIn(int chave) {
    // Removes all values stored under the key. InsereClausulaIn just adds to them, so a key used
    // again needs this first, or the old values stay in the list.
    TempQuery q({QStringLiteral("DELETE FROM KORVA.CLAUSULA_IN WHERE CHAVE = :Chave")});
    q->paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    q->execSql();
}

void InsereClausulaIn(int chave, const QVariant& valor) {
    // Holds the rest of the column list together with its closing parenthesis. The number 7 gives
    // "INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , NUMERO ) VALUES ( :CHAVE , :DADOS )". A type
    // outside the three groups throws before anything is written.
    QString column;
    switch (data::typeOfVariant(valor)) {
    case FieldType::Integer:
    case FieldType::LargeInt:
    case FieldType::Float:
        column = QStringLiteral("NUMERO ) ");
        break;
    case FieldType::Date:
    case FieldType::DateTime:
        column = QStringLiteral("DATA )");
        break;
    case FieldType::String:
        column = QStringLiteral("CARACTER ) ");
        break;
    default:
        throw Erro(QStringLiteral("Tipo de dado inválido!"));
    }
    TempQuery q({QStringLiteral("INSERT INTO KORVA.CLAUSULA_IN ( CHAVE , "), column,
                 QStringLiteral("VALUES ( :CHAVE , :DADOS )")});
    q->paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // The value's text form; dates in ISO so that the session's date style does not matter.
    const FieldType t = data::typeOfVariant(valor);
    // Only the day is kept: a value at 14:30 is stored without its time.
    if (t == FieldType::Date || t == FieldType::DateTime)
        q->paramByName(QStringLiteral("DADOS"))
            .setAsString(data::variantToDateTime(valor).date().toString(Qt::ISODate));
    else
        q->paramByName(QStringLiteral("DADOS")).setAsString(data::variantToText(valor));
    q->execSql();
}

int EntidadeAtiva(double id) {
    TempQuery q({QStringLiteral(" select ativa "), QStringLiteral("   from korva_ven.entidade "),
                 QStringLiteral("  where id_entidade = :id_entidade ")});
    q->paramByName(QStringLiteral("id_entidade")).setAsFloat(id);
    q->open();
    return int(q->fieldByName(QStringLiteral("ativa"))->asInteger());
}

std::unique_ptr<Query> AbreConsulta(const QString& sql) {
    // The query has no parent, so the caller owns it through the returned pointer. If open()
    // throws, it is freed on the way out.
    auto q = std::make_unique<Query>(nullptr, QStringLiteral("AbreConsulta"));
    q->setDatabaseName(QStringLiteral("Data_Base"));
    q->setSqlText(sql);
    q->open();
    return q;
}

QString SubstituiTexto(const QString& texto, const QString& de, const QString& para) {
    // An empty search text would be found at the same position again and again without moving
    // forward.
    if (de.isEmpty())
        return texto;
    QString out;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = texto.indexOf(de, from, Qt::CaseSensitive);
        if (at < 0)
            break;
        out += QStringView(texto).mid(from, at - from);
        out += para;
        // Continues behind the match in the original text and never searches what was inserted.
        // That is what lets ":" be replaced by "::" without an endless loop.
        from = at + de.size();
    }
    out += QStringView(texto).mid(from);
    return out;
}

QString AtivaSecaoTexto(QString sql, const QStringList& nomes, bool ativar) {
    for (const QString& nome : nomes) {
        const QString inicioAtivo = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString fimAtivo = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString inicioInativo = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString fimInativo = nome + QStringLiteral("(R)*/");
        const QString& inicio = ativar ? inicioInativo : inicioAtivo;
        const QString& fim = ativar ? fimInativo : fimAtivo;
        // Each pass changes a section's markers to the other form, so the next search finds the
        // following section of that name and the loop ends when none is left. A missing marker, or
        // an end before its start, also stops it.
        for (;;) {
            const qsizetype a = sql.indexOf(inicio);
            const qsizetype b = sql.indexOf(fim);
            if (a < 0 || b < 0 || b < a)
                break;
            const qsizetype end = b + fim.size();
            QString secao = sql.mid(a, end - a);
            if (ativar) {
                secao = SubstituiTexto(secao, inicioInativo, inicioAtivo);
                secao = SubstituiTexto(secao, fimInativo, fimAtivo);
                secao = SubstituiTexto(secao, QStringLiteral("::"), QStringLiteral(":"));
            } else {
                secao = SubstituiTexto(secao, inicioAtivo, inicioInativo);
                secao = SubstituiTexto(secao, fimAtivo, fimInativo);
                // Colons are doubled so that names in the commented text are not taken for
                // parameters. The round trip is exact even for a cast: "a::int" becomes "a::::int"
                // here, and activating halves it to "a::int" again.
                secao = SubstituiTexto(secao, QStringLiteral(":"), QStringLiteral("::"));
            }
            sql = sql.left(a) + secao + sql.mid(end);
        }
    }
    return sql;
}

void AtivaSecaoSQL(Query* query, const QStringList& nomes, bool ativar) {
    query->setSqlText(AtivaSecaoTexto(query->sqlText(), nomes, ativar));
}

QVariant SeVariant(const QVariant& condicao, const QVariant& seVerdadeiro,
                   const QVariant& seFalso) {
    // Both alternatives are computed before the call, unlike with the ?: operator, so neither may
    // depend on the condition having been tested.
    return data::variantToBool(condicao) ? seVerdadeiro : seFalso;
}

namespace {

enum class Kind { ReadOnly, Enabled, Other };

// The grid-suite views belong to the screen framework, a layer above this one: they are known
// by their class name.
bool isSuiteGrid(const QWidget* w) {
    return w->inherits("compras::framework::TcxGridDBTableView");
}

Kind kindOf(QWidget* w) {
    // The line edit inside a spin box or an editable combo box is a part of that control and must
    // not be switched on its own. Free-standing ones are made read-only, which still lets the user
    // select and copy the text.
    if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) &&
        !qobject_cast<QComboBox*>(w->parentWidget()))
        return Kind::ReadOnly; // plain and data-aware text edits
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QAbstractSpinBox*>(w))
        return Kind::Enabled; // memos, masked and date edits
    // The lookup combo box is named here because the other combo boxes fall through to Other and
    // are left alone.
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<data::DBLookupComboBox*>(w) ||
        isSuiteGrid(w))
        return Kind::Enabled; // buttons, check boxes, radio buttons, lookup lists, suite grids
    // Labels, panels, plain and data-aware (not lookup) combo boxes, plain grids.
    return Kind::Other;
}

// Where the controls placed inside a control are: a panel holds them itself, a grid on its
// viewport (cell editors and the controls shown in cells). Other controls (edits, combo boxes,
// buttons) are made of parts that are not controls of their own.
QWidget* holderOf(QWidget* w, Kind kind) {
    // Tested before the kind, because a suite grid counts as Enabled and would otherwise be
    // skipped along with the controls in its cells.
    if (auto* grid = qobject_cast<QAbstractItemView*>(w))
        return grid->viewport();
    // Combo boxes need a test of their own: most are of kind Other, the same as panels, yet their
    // inner widgets must not be entered.
    if (kind != Kind::Other || qobject_cast<QComboBox*>(w))
        return nullptr;
    return w;
}

} // namespace

void HabilitaControles(QWidget* container, bool habilitar) {
    if (!container)
        return;
    // Takes direct children only, as holderOf decides for each one whether and where to go deeper.
    // A search through all descendants would also reach the inner parts of edits and combo boxes.
    // The container itself keeps its state.
    const QList<QWidget*> children =
        container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        const Kind kind = kindOf(child);
        // The controls inside come first, then the control itself.
        if (QWidget* holder = holderOf(child, kind))
            HabilitaControles(holder, habilitar);
        if (kind == Kind::ReadOnly)
            static_cast<QLineEdit*>(child)->setReadOnly(!habilitar);
        else if (kind == Kind::Enabled)
            child->setEnabled(habilitar);
    }
}

bool RegistroAlterado(const Query* ds) {
    if (!ds || !ds->active() || ds->recNo() == 0)
        return false;
    const data::DataSetState st = ds->state();
    for (Field* f : ds->fields()) {
        // Blobs are judged by their modified flag in whatever state the dataset is, without
        // comparing contents.
        if (f->isBlob()) {
            if (f->modified())
                return true;
            continue;
        }
        if (st == data::DataSetState::Edit) {
            // Compares text forms, so a value that was changed and then typed back counts as
            // unchanged.
            if (data::variantToText(f->value()) != data::variantToText(f->oldValue()))
                return true;
        } else if (st == data::DataSetState::Insert) {
            // A new record has no earlier values to compare with, so one filled field is enough,
            // even if it was filled by a default.
            if (!f->isNull())
                return true;
        }
    }
    return false;
}

} // namespace compras
