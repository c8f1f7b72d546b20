#pragma once
// The criteria table of the list screens of the second family: each row is a connector, a
// column, an operator and its values; the dialog rewrites the list's statement itself, values
// written as literals of their column's type, after a test statement opened without error.

#include "FiltroBase.h"
#include "data/datasetmodel.h"
#include "data/dbcontrols.h"
#include "data/query.h"
#include "data/updatesql.h"

#include <QPointer>

class QLabel;

namespace compras::framework {

class TF_FiltroGlobal2 : public FiltroBase {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // Shows the dialog; on OK with a criterion that passes the test, the list's query gets the
    // new statement and is opened (OK tells whether that happened).
    void Filtro(data::Query* tabela);
    // Whether the statement opens with the saved parameter values.
    bool TestaCriterio(data::Query* query);
    // The text of one criteria row's condition ("" for a row without column).
    QString condicao(const QString& conector, const QString& campo, const QString& operador,
                     const QString& valor1, const QString& valor2, data::Query* tabela) const;

    // The criteria table (no rows in the database: the cache holds them).
    data::Query* Q_Criterio;
    data::UpdateSql* Upd_Criterio;
    data::DataSource* DS_Criterio;
    QWidget* DBCtrlGrid1;
    data::DBGrid* DBGridCriterios;
    data::DBComboBox* DBComboBox3; // connector
    data::DBComboBox* DBComboBox1; // column
    data::DBComboBox* DBComboBox2; // operator
    data::DBEdit* DBEdit1;
    data::DBEdit* DBEdit2;
    QWidget* DBNavigator1;
    TSpeedButton* B_Insere;
    TSpeedButton* B_Exclui;
    data::Query* QryTeste;

    std::vector<std::pair<QVariant, data::FieldType>> ParametersValues;
    QString CampoDefault;
    bool OK = false;

    static QStringList operadores();

protected:
    void retranslateUi() override;
    QString mensagemDataInvalida() const override;

private:
    void atualizaEdicao();
    QLabel *lblTitulo_, *lblCampo_, *lblOperador_, *lblValor_;
};

// The SQL of a criteria table: five text columns and no row.
QStringList sqlCriterios();
// A criteria table owned by `owner`. Its update object (`upd`) holds only comments, so that rows
// are added, changed and removed in the cache without any statement reaching the database.
data::Query* criaTabelaCriterios(QObject* owner, const QString& name, data::UpdateSql*& upd);

} // namespace compras::framework
