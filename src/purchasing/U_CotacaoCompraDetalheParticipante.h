#pragma once
// "Adiciona Participante na Cotação de Compra": the suppliers suggested for the process's
// materials (registered for a material, or for its family and group) and, apart, every other
// supplier; each list searchable and sortable, several rows chosen at once. OK inserts the chosen
// suppliers of the list in use into the workspace's process, one by one, stopping at the first
// refusal.

#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/query.h"
#include "framework/C_Filter.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace compras::purchasing {

class TF_CotacaoCompraDetalhe;

class TF_CotacaoCompraDetalheParticipante : public framework::TFilter {
    Q_OBJECT
public:
    TF_CotacaoCompraDetalheParticipante(TF_CotacaoCompraDetalhe* workspace,
                                        QWidget* parent = nullptr);

    QGroupBox *GroupBoxSugerido, *GroupBoxTodos;
    QComboBox *cmbCampoSugerido, *cmbOperadorSugerido, *cmbCampoTodos, *cmbOperadorTodos;
    QLineEdit *Word_Search1, *Word_Search2;
    framework::TSpeedButton *B_PesquisaSugerido, *B_PesquisaTodos;
    data::Query *Q_Sugerido, *Q_Todos;
    data::DataSource *DS_Sugerido, *DS_Todos;
    data::DBGrid *DBGrid1, *DBGrid2;

    // The condition of a search, the value always the bound parameter :pParametro.
    static QString Predicado(const QString& operador, const QString& valor);
    // The digits of a text (a CNPJ typed with its punctuation).
    static QString RetiraString(const QString& s);

    void B_PesquisaSugeridoClick();
    void B_PesquisaTodosClick();
    void DBGrid1TitleClick(int coluna);
    void DBGrid2TitleClick(int coluna);

protected:
    void FormShow() override;
    void B_OKClick() override;
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    bool FormKeyDown(QKeyEvent* e) override;

private:
    void montaLista(QGroupBox* caixa, QComboBox*& campo, QComboBox*& operador, QLineEdit*& busca,
                    framework::TSpeedButton*& botao, data::DBGrid*& grade, const QString& sufixo);
    void pesquisa(data::Query* q, QComboBox* campo, QComboBox* operador, QLineEdit* busca,
                  bool sugerido);
    void ordena(data::DBGrid* grade, int coluna);
    void abre(data::Query* q);
    // Inserts the chosen rows of the list in use; false when a refusal stopped the walk.
    bool insereEscolhidos(data::DBGrid* grade);

    TF_CotacaoCompraDetalhe* workspace_;
    data::DBGrid* gradeAtual_ = nullptr;
};

} // namespace compras::purchasing
