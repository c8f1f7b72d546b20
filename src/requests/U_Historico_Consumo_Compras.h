#pragma once
// The search of purchase requests by period, material, company and request range, from which the
// purchase-history report of the selected requests is previewed or printed.

#include "framework/C_Print_Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace compras::data {
class DataSource;
class DBGrid;
class Query;
} // namespace compras::data

namespace compras::requests {

class TF_Historico_Consumo_Compras : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Historico_Consumo_Compras(QWidget* parent = nullptr);

    QLineEdit* DateEdit1; // "dd/mm/yyyy"; empty shows "  /  /    "
    QLineEdit* DateEdit2;
    QLineEdit* Edit1; // material
    QToolButton* b_material;
    QLabel* Label4;
    QLineEdit* Edit2; // company
    QToolButton* b_Empresa;
    QLabel* Label8;
    QSpinBox* Edit_Ano_Sol_Inicial;
    QSpinBox* Edit_Numero_Sol_Inicial;
    QSpinBox* Edit_Ano_Sol_Final;
    QSpinBox* Edit_Numero_Sol_Final;
    QToolButton* SpeedButton2;
    QPushButton* Button1; // "Selecionar tudo ..."
    data::DBGrid* DBGrid1;
    data::Query* Q_Solicitacao;
    data::DataSource* DS_Solicitacao;

    // The report's statement as the first report had it: each report starts from it.
    QStringList sql_test;

    void SpeedButton2Click();
    void Button1Click();
    void Edit1Exit();
    void Edit2Exit();
    void b_materialClick();
    void b_EmpresaClick();
    // Previews (or, after the print dialog, prints) the selected requests.
    void Imprime_Relatorio(bool imprime);
    void retranslateUi();

protected:
    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void montaTela();
    QDate dataDe(QLineEdit* edit) const;
};

} // namespace compras::requests
