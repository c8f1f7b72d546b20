#pragma once
// The shared database routines every screen uses outside its own queries: server clock, session
// user and company, audit log, generic look-ups, sequences, selection-key lists, optional SQL
// sections, and two helpers for forms. Each runs its statement on a temporary query on
// "Data_Base" that is released on every path.

#include "data/params.h"
#include "data/query.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <stdexcept>

class QWidget;

namespace compras {

// An error the module raises itself, with the user's text (the error form shows it).
class Erro : public std::runtime_error {
public:
    explicit Erro(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// Switched on by the creation of the first list screen; the audit log is written only while on.
extern bool LogAuditoriaLiberado;

QDateTime DataHoraServidor();
QString UsuarioAtual();
QVariant EmpresaAtual();
QString NomeEmpresa(double codigo);
// The current company's logo; a null image when there is none or it cannot be read.
QImage LogotipoEmpresa();
void GravaLogAuditoria(const QString& texto, const QString& acao, const QString& form);
bool TemPermissao(const QString& acao, const QString& form);
QVariant LeConfiguracao(const QString& coluna);
QVariant BuscaValor(const QString& tabela, const QString& campos, const QString& chave,
                    const QVariant& valor, const QString& condicao = QString());
// One entry per column of the row found (name, type, value as text), or null when none.
std::unique_ptr<data::Params> BuscaRegistro(const QString& tabela, const QString& campos,
                                            const QString& chave, const QVariant& valor,
                                            const QString& condicao = QString());
double ProximoSequencial(const QString& nome);
void LimpaClausulaIn(int chave);
void InsereClausulaIn(int chave, const QVariant& valor);
int EntidadeAtiva(double id);
std::unique_ptr<data::Query> AbreConsulta(const QString& sql);
void AtivaSecaoSQL(data::Query* query, const QStringList& nomes, bool ativar);
QString SubstituiTexto(const QString& texto, const QString& de, const QString& para);
QVariant SeVariant(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);
void HabilitaControles(QWidget* container, bool habilitar);
bool RegistroAlterado(const data::Query* dataset);

// The text of a SQL text with its optional sections switched (what AtivaSecaoSQL stores).
QString AtivaSecaoTexto(QString sql, const QStringList& nomes, bool ativar);

} // namespace compras
