#pragma once
// The criterion editor of the list screens of the first family: the user writes a condition in
// the query language (with buttons that insert column names, operators and values) and picks
// the sort; the dialog returns the list's base statement rewritten around them. The condition
// is the user's own; it is applied only after a test statement built the same way, which must
// return no rows, opened without error.

#include "FiltroBase.h"

#include <QPointer>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace compras::data {
class Query;
}

namespace compras::framework {

// A parameter of the list's query as the filter hands it back: value, name and data type.
struct ParametroFiltro {
    QVariant valor;
    QString nome;
    data::FieldType tipo = data::FieldType::Unknown;
};

class TF_FiltroGlobal : public FiltroBase {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);
    ~TF_FiltroGlobal() override;

    // Set by the caller before Filtro.
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;

    // The list's statement rewritten (the query's current text on cancel); ParametersCount and
    // ParametersValues are filled. Run hidden (`Oculto`: by code, without showing the dialog),
    // a criterion that fails the test raises its failure to the caller instead of a message.
    QString Filtro(data::Query* tabela, bool Oculto);

    // Texts appended to the condition by the insertion buttons.
    void Expressao(const QString& prompt, const QString& operador);
    void ExpressaoLike(int opcao); // 1 starts, 2 contains, 3 ends
    void Periodo();
    // The value as a literal of the selected column's type.
    QString FormataValor(const QString& valor);

    // The sort list selected (as the caller gives it and reads it back).
    QStringList ordemSelecionada() const;
    void setOrdemSelecionada(const QStringList& itens);

    QTabWidget* PageControl1;
    QListWidget* ListFieldWhere;
    QPlainTextEdit* MemoWhere;
    TSpeedButton* SpeedButton1; // Limpar
    TSpeedButton* SpeedButton2; // Restaurar
    QGroupBox* GroupBox1;       // Operadores
    TSpeedButton *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6, *SpeedButton7,
        *SpeedButton8, *SpeedButton9, *SpeedButton10, *SpeedButton11, *SpeedButton12,
        *SpeedButton13, *SpeedButton14, *SpeedButton15, *SpeedButton16;
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    TSpeedButton* B_adiciona;
    TSpeedButton* B_Remove;
    QCheckBox* ckDesc;
    data::Query* Query1;

    QPointer<data::Query> MTable;
    QString StrWhere;
    QString ResultCommand;
    int ParametersCount = 0;
    std::vector<ParametroFiltro> ParametersValues;
    QString SQLCommand;
    QString Valor;

protected:
    void B_OKClick() override;
    void retranslateUi() override;
    QString mensagemDataInvalida() const override;

private:
    // Builds ResultCommand after testing it. When the test fails: hidden, the failure goes on;
    // otherwise the message is shown and the result is false.
    bool montaComando(bool oculto);
    QString colunaSelecionada() const;
    void acrescenta(const QString& texto);
    void adicionaOrdem();
    void removeOrdem();
    void buildPages();
    QWidget* criterioPage_ = nullptr;
    QWidget* ordemPage_ = nullptr;
    QLabel *lblCampos_ = nullptr, *lblCriterio_ = nullptr, *lblDisponiveis_ = nullptr,
           *lblClassificar_ = nullptr;
};

// One use of the dialog by a list, on `tabela` and built on `sqlInicial`, opening with the list's
// last criterion and sort (`criterio`, `ordem`: comma text). When the statement it returns differs
// from the query's (ignoring case) the query takes it with the parameters' values and opens,
// `criterio` and `ordem` take what the dialog held, and the result is the new statement. Cancel or
// the same statement: empty, nothing touched. A criterion that fails only when the list runs
// leaves the query as it was, open again, and the failure goes on.
QString FiltraLista(FormBase* dono, data::Query* tabela, const QString& sqlInicial,
                    const QString& condicaoExtra, bool oculto, QString& criterio, QString& ordem);

} // namespace compras::framework
