#pragma once
// The error form: every exception that escapes a handler of the module's screens comes here.
// The database words the message from the raw text (which the user can copy as technical
// information); errors of the on-line accounting posting open the accounting-inconsistency
// window instead.

#include "data/query.h"
#include "framework/C_Form5.h"
#include "framework/GridViews.h"
#include "framework/report/report.h"

#include <QPointer>
#include <exception>

class QLabel;
class QMenu;
class QPlainTextEdit;

namespace compras {

class TF_Erro : public framework::FormBase {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    QLabel* Image1;
    QLabel* Image2;
    QPlainTextEdit* Memo1;
    framework::TSpeedButton* SpeedButton1;
    QMenu* PopupMenu1;
    framework::TMenuItem* Copiarinformaestcnicas1;
    framework::TMenuItem* Fechar1;

    // The raw message of the last exception shown.
    QString sMensagemTecnica;

    // The application's exception handler. The message comes from the catalogue the module
    // keeps (never from the session, which may be the thing that failed); after an error that
    // lost the session the user is offered to connect again, keeping what was typed.
    void Translate(QObject* Sender, std::exception_ptr E);
    void Translate(QObject* Sender, const QString& mensagem);
    // Asks whether to connect again after the session was lost, and does it.
    void OfereceReconexao();
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    // The message of an exception as the error form reads it.
    static QString mensagemDe(std::exception_ptr e);

protected:
    void retranslateUi() override;

private:
    void contabilizacao();
    void mostra(const QString& bruto, const QString& mensagem);
};

// The window of the inconsistencies an on-line accounting posting left.
class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    framework::TSpeedButton* B_Imprime;
    data::Query* Q_Inconsistencia;
    data::DataSource* DS_Inconsistencia;
    framework::TcxGridDBTableView* cxGrid1DBTableView1;
    QString sEmpresaContabil;
    QString sPeriodoContabil;
    // The report of the inconsistencies (the grid's rows, the full descriptions).
    report::Report* Relatorio;
    report::Label* pplbEmpresa;
    report::Label* pplbPeriodo;

    virtual void B_ImprimeClick();
    // Sets the company and period labels before the report prints.
    void preparaRelatorio();

protected:
    void FormCreate() override;
    void retranslateUi() override;

private:
    void montaRelatorio();
};

extern TF_Erro* F_Erro;

} // namespace compras
