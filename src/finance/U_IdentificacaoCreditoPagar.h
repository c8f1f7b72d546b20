#pragma once
// The supplier credits created by returns of goods, by supplier, period and situation (pending or
// identified), with the credit form that identifies a credit against the supplier's payable
// titles, and the printed list of the credits.

#include "data/datasource.h"
#include "data/updatesql.h"
#include "framework/C_EntryGrid2.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>

class QLabel;

namespace compras::finance {

class TF_IdentificacaoCreditoPagarDetalhe;

class TF_IdentificacaoCreditoPagar : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_IdentificacaoCreditoPagar(QWidget* parent = nullptr);
    ~TF_IdentificacaoCreditoPagar() override;

    // Shows one credit read only in its credit form, over a list of its own narrowed to it (the
    // quotation's credit dialog, "Detalhes"); false when the credit is not there.
    static bool ConsultaCredito(double idCredito, QWidget* parent = nullptr);
    // Narrows the list to one credit (its supplier, its date as both ends of the period, its key,
    // every situation) and opens it; false when the credit is not there.
    bool LocalizaCredito(double idCredito);

    // Filter strip.
    QLabel* lblFornecedor;
    QLineEdit* EdFornecedor; // 0: every supplier
    framework::TSpeedButton* b_fornecedor;
    QLabel* lbRazaoFornecedor;
    QLabel* lblData;
    QDateEdit* AdrockDateTimeEdit1;
    QDateEdit* AdrockDateTimeEdit2;
    QCheckBox* CheckBox1; // Pendentes
    QCheckBox* CheckBox2; // Identificados
    framework::TSpeedButton* b_executa;
    framework::TMenuItem* Executar1;

    data::DBGrid* DBGrid1;
    data::Query* Q_Maintable;
    // Writes nothing: what the screens compute on the list (the pending value) stays in it.
    data::UpdateSql* Upd_Maintable;
    data::DataSource* DS_Maintable;

    // A key other than 0 narrows the list to that credit.
    double chave = 0;

    // Created once; works on Q_Maintable.
    TF_IdentificacaoCreditoPagarDetalhe* F_IdentificacaoCreditoPagarDetalhe = nullptr;

    void B_AlteraClick() override;
    void B_PrintClick() override;
    void b_executaClick();
    void b_fornecedorClick();
    void EdFornecedorExit();
    void CheckBoxClick(QCheckBox* caixa);
    void DBGrid1DblClick();

    // The list's statement as the boxes and the user's criterion give it.
    QStringList SqlConsulta() const;
    // The statement with both situations (refreshing one credit finds it whatever its state).
    QStringList SqlTodasSituacoes() const;
    // The credit's company and currency (the current row of the list).
    double empresaCredito() const;

protected:
    void FormCreate() override;
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void retranslateUi() override;

    void Q_MaintableBeforeOpen();

private:
    void montaDados();
    void montaFiltros();
    void montaGrade();
    QStringList sqlComSecoes(bool pendente, bool identificado) const;
    QStringList sqlDasCaixas() const;
    QString situacaoImpressa() const;
    double fornecedor() const;
    void abre(const QStringList& sql);
};

} // namespace compras::finance
