/*
 * Lets the user filter purchase requests, pick rows in a grid and send them to the
 * purchase-history report. SpeedButton2Click checks the dates, binds the filters to Q_Solicitacao
 * and opens it, and the grid shows the result through DS_Solicitacao. The lookup buttons, also
 * reached with F3, fill the code fields and then run the exit handlers that resolve the names
 * beside them. Imprime_Relatorio turns the selected rows into request keys and restricts a new
 * report to them, so a search and a selection have to come first.
 */
#include "U_Historico_Consumo_Compras.h"

#include "U_Rel_Historico_Consumo_Compras.h"
#include "data/datasetmodel.h"
#include "data/datasource.h"
#include "data/format.h"
#include "data/guard.h"
#include "data/query.h"
#include "framework/C_PesquisaGlobal.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace compras::requests {

using data::Query;

TF_Historico_Consumo_Compras::TF_Historico_Consumo_Compras(QWidget* parent)
    : TF_Print_Form(parent, QStringLiteral("F_Historico_Consumo_Compras")) {
    // The bound on DATA is the day after the final date, exclusive, so a request stamped 17:30 on
    // the last day is still found. A material or company of 0 lifts its condition.
    // SEQUENCIAL_SOLICITACAO joins year and number as text, 2025 and 15 giving 202515; the report
    // is later restricted by this key.
    Q_Solicitacao = new Query(this, QStringLiteral("Q_Solicitacao"));
    // The range compares (year, number) pairs: year 2025 number 15 lies after 2024/999999.
    Q_Solicitacao->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ S.CODIGO_EMPRESA, S.ANO_SOLICITACAO, "
                       "S.NUMERO_SOLICITACAO, S.CODIGO_MATERIAL,"),
        QStringLiteral("       SUBSTR(M.NOME, 1, 40) MATERIAL, CAST(S.DATA AS DATE) DATA,"),
        QStringLiteral(
            "       CAST(S.ANO_SOLICITACAO::TEXT || S.NUMERO_SOLICITACAO::TEXT AS NUMERIC) "
            "SEQUENCIAL_SOLICITACAO"),
        QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE S.DATA >= CAST(:data_inicial AS DATE)"),
        QStringLiteral("   AND S.DATA < CAST(:data_final AS DATE) + 1"),
        QStringLiteral("   AND (:material = 0 OR S.CODIGO_MATERIAL = :material)"),
        QStringLiteral("   AND (S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO)"),
        QStringLiteral("       BETWEEN (CAST(:ano_inicial AS NUMERIC), CAST(:numero_inicial AS "
                       "NUMERIC))"),
        QStringLiteral("           AND (CAST(:ano_final AS NUMERIC), CAST(:numero_final AS "
                       "NUMERIC))"),
        QStringLiteral("   AND (:CODIGO_EMPRESA = 0 OR S.CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
        QStringLiteral(
            "   AND S.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM KORVA.EMPRESAS_PERMITIDAS)"),
        QStringLiteral(" ORDER BY S.CODIGO_EMPRESA, S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO, "
                       "S.CODIGO_MATERIAL, M.NOME, S.DATA"),
    });
    // The source has to exist before montaTela, which attaches it to the grid, and retranslateUi
    // comes last because it writes to the labels, buttons and grid that montaTela creates.
    DS_Solicitacao = new data::DataSource(this, QStringLiteral("DS_Solicitacao"));
    DS_Solicitacao->setDataSet(Q_Solicitacao);
    montaTela();
    resize(760, 520);
    retranslateUi();
}

void TF_Historico_Consumo_Compras::montaTela() {
    auto* v = new QVBoxLayout(Body);
    auto* g = new QGridLayout;
    v->addLayout(g);
    // Labels start without text; retranslateUi finds them by object name, so a name changed here
    // has to be changed there too or the label stays blank.
    auto rotulo = [this](const char* nome) {
        auto* l = new QLabel(Body);
        l->setObjectName(QLatin1String(nome));
        return l;
    };
    auto campoData = [this](const char* nome) {
        auto* e = new QLineEdit(Body);
        e->setObjectName(QLatin1String(nome));
        e->setInputMask(QStringLiteral("99/99/9999"));
        e->setMaximumWidth(100);
        return e;
    };
    auto botao = [this](const char* nome) {
        auto* b = new QToolButton(Body);
        b->setObjectName(QLatin1String(nome));
        b->setText(QStringLiteral("..."));
        return b;
    };
    auto numero = [this](const char* nome, int minimo, int maximo, int valor) {
        auto* s = new QSpinBox(Body);
        s->setObjectName(QLatin1String(nome));
        // The range is set before the value because QSpinBox clamps a value to its current range,
        // 0 to 99 by default: setting 2000 first would leave 99, which the new range would then
        // raise to 1999.
        s->setRange(minimo, maximo);
        s->setValue(valor);
        s->setButtonSymbols(QAbstractSpinBox::NoButtons);
        return s;
    };
    DateEdit1 = campoData("DateEdit1");
    DateEdit2 = campoData("DateEdit2");
    Edit1 = new QLineEdit(Body);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setValidator(new QIntValidator(0, 2147483647, Edit1));
    Edit1->setMaximumWidth(90);
    b_material = botao("b_material");
    Label4 = rotulo("Label4");
    Edit2 = new QLineEdit(Body);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setValidator(new QIntValidator(0, 9999, Edit2));
    Edit2->setMaximumWidth(90);
    b_Empresa = botao("b_Empresa");
    Label8 = rotulo("Label8");
    // Whole numbers; the range starts covering every request.
    Edit_Ano_Sol_Inicial = numero("Edit_Ano_Sol_Inicial", 1999, 9999, 2000);
    Edit_Numero_Sol_Inicial = numero("Edit_Numero_Sol_Inicial", 0, 999999999, 0);
    Edit_Ano_Sol_Final = numero("Edit_Ano_Sol_Final", 1999, 9999, 9999);
    Edit_Numero_Sol_Final = numero("Edit_Numero_Sol_Final", 0, 999999999, 999999);
    SpeedButton2 = new QToolButton(Body);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    Button1 = new QPushButton(Body);
    Button1->setObjectName(QStringLiteral("Button1"));
    // There is nothing to select before the first search; SpeedButton2Click enables the button
    // after opening the query, even when no row was found.
    Button1->setEnabled(false);

    // The closing stretch takes up the spare width, so the widgets of a row stay packed to the
    // left. The layout is created without a parent and is owned once addLayout receives it.
    auto linha = [](std::initializer_list<QWidget*> ws) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        return h;
    };
    g->addWidget(rotulo("lblPeriodo"), 0, 0);
    g->addLayout(linha({DateEdit1, rotulo("lblA1"), DateEdit2}), 0, 1);
    g->addWidget(rotulo("lblMaterial"), 1, 0);
    g->addLayout(linha({Edit1, b_material, Label4}), 1, 1);
    g->addWidget(rotulo("lblEmpresa"), 2, 0);
    g->addLayout(linha({Edit2, b_Empresa, Label8}), 2, 1);
    g->addWidget(rotulo("lblSolicitacoes"), 3, 0);
    g->addLayout(
        linha({Edit_Ano_Sol_Inicial, rotulo("lblBarra1"), Edit_Numero_Sol_Inicial, rotulo("lblA2"),
               Edit_Ano_Sol_Final, rotulo("lblBarra2"), Edit_Numero_Sol_Final, SpeedButton2}),
        3, 1);
    g->setColumnStretch(1, 1);

    DBGrid1 = new data::DBGrid(Body);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Solicitacao);
    DBGrid1->setReadOnlyGrid(true);
    // Imprime_Relatorio reads selectedRows(), which reports rows selected across their whole
    // width, so selection goes by row. MultiSelection makes a plain click toggle a row and lets
    // selectAll in Button1Click take effect.
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    v->addWidget(DBGrid1, 1);
    v->addLayout(linha({Button1}));

    using data::guard;
    // Handlers here can throw, for instance Erro from the lookups, and Qt does not support
    // exceptions leaving a slot, so they are connected through guard. The auto&&... parameters
    // swallow the checked flag that clicked sends.
    connect(SpeedButton2, &QToolButton::clicked, this,
            guard([this](auto&&...) { SpeedButton2Click(); }));
    connect(Button1, &QPushButton::clicked, this, guard([this](auto&&...) { Button1Click(); }));
    connect(b_material, &QToolButton::clicked, this,
            guard([this](auto&&...) { b_materialClick(); }));
    connect(b_Empresa, &QToolButton::clicked, this, guard([this](auto&&...) { b_EmpresaClick(); }));
    connect(Edit1, &QLineEdit::editingFinished, this, guard([this] { Edit1Exit(); }));
    connect(Edit2, &QLineEdit::editingFinished, this, guard([this] { Edit2Exit(); }));
    Edit1->installEventFilter(this);
    Edit2->installEventFilter(this);
}

// Runs from the constructor and again on each language change, so it has to be repeatable and must
// not wipe what the user has already looked up.
void TF_Historico_Consumo_Compras::retranslateUi() {
    TF_Print_Form::retranslateUi();
    setWindowTitle(tr("Consulta e Impressão de Solicitações de Compra"));
    auto texto = [this](const char* nome, const QString& t) {
        if (auto* l = findChild<QLabel*>(QLatin1String(nome)))
            l->setText(t);
    };
    texto("lblPeriodo", tr("Período"));
    texto("lblA1", tr("a"));
    texto("lblA2", tr("a"));
    texto("lblBarra1", QStringLiteral("/"));
    texto("lblBarra2", QStringLiteral("/"));
    texto("lblMaterial", tr("Material"));
    texto("lblEmpresa", tr("Empresa"));
    texto("lblSolicitacoes", tr("Solicitações"));
    // The placeholder is written when the label is still empty or no code is typed. A name already
    // resolved for a typed code survives a language change, since it is data and not a translated
    // text.
    if (Label4->text().isEmpty() || Edit1->text().trimmed().isEmpty())
        Label4->setText(tr("< Todas >"));
    if (Label8->text().isEmpty() || Edit2->text().trimmed().isEmpty())
        Label8->setText(tr("< Todas >"));
    SpeedButton2->setText(tr("Pesquisar"));
    Button1->setText(tr("Selecionar tudo ..."));
    // The columns are set again to translate their headings. SEQUENCIAL_SOLICITACAO is fetched but
    // not shown; Imprime_Relatorio reads it from the query.
    DBGrid1->setColumns({
        {QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), 60},
        {QStringLiteral("ANO_SOLICITACAO"), tr("Ano Sol."), 60},
        {QStringLiteral("NUMERO_SOLICITACAO"), tr("Nº Sol."), 70},
        {QStringLiteral("CODIGO_MATERIAL"), tr("Material"), 70},
        {QStringLiteral("MATERIAL"), tr("Descrição"), 280},
        {QStringLiteral("DATA"), tr("Data"), 80},
    });
}

void TF_Historico_Consumo_Compras::changeEvent(QEvent* e) {
    TF_Print_Form::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
}

// F3 goes through click() on the button, so it takes the same guarded path as the mouse. Returning
// true consumes the key; other keys and widgets fall through to the base form.
bool TF_Historico_Consumo_Compras::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F3) {
        if (watched == Edit1) {
            b_material->click();
            return true;
        }
        if (watched == Edit2) {
            b_Empresa->click();
            return true;
        }
    }
    return TF_Print_Form::eventFilter(watched, e);
}

// The input mask keeps the slashes in the text, so an untouched field is not an empty string.
// Whatever strToDate rejects becomes an invalid QDate, which the caller tests with isValid().
QDate TF_Historico_Consumo_Compras::dataDe(QLineEdit* edit) const {
    bool ok = false;
    const QDate d = data::strToDate(edit->text().trimmed(), &ok);
    return ok ? d : QDate();
}

void TF_Historico_Consumo_Compras::SpeedButton2Click() {
    const QDate inicio = dataDe(DateEdit1);
    const QDate fim = dataDe(DateEdit2);
    // Both checks come before the query is closed, so after an error the previous result is still
    // in the grid. The code below relies on raiseAbort not returning.
    if (!inicio.isValid() || !fim.isValid()) {
        ui::error(tr("Data Inicial ou Data Final não pode ser nula !"), this);
        DateEdit1->setFocus();
        data::raiseAbort();
    }
    if (fim < inicio) {
        ui::error(tr("Data Inicial não pode ser maior que Data Final !"), this);
        DateEdit1->setFocus();
        data::raiseAbort();
    }
    Query& q = *Q_Solicitacao;
    q.close();
    // ISO text such as 2025-03-05 leaves no doubt between day and month when the statement casts
    // the parameter to DATE.
    q.paramByName(QStringLiteral("data_inicial")).setAsString(inicio.toString(Qt::ISODate));
    q.paramByName(QStringLiteral("data_final")).setAsString(fim.toString(Qt::ISODate));
    // An empty field converts to 0, the value that lifts the material condition in the statement;
    // the company below works the same way.
    q.paramByName(QStringLiteral("material")).setAsFloat(Edit1->text().trimmed().toDouble());
    // Year and number form one bound: from 2024/10 to 2025/5 the request 2024/500 is found and
    // 2025/6 is not, although 500 is greater than 5.
    q.paramByName(QStringLiteral("ano_inicial")).setAsInteger(Edit_Ano_Sol_Inicial->value());
    q.paramByName(QStringLiteral("numero_inicial")).setAsInteger(Edit_Numero_Sol_Inicial->value());
    q.paramByName(QStringLiteral("ano_final")).setAsInteger(Edit_Ano_Sol_Final->value());
    q.paramByName(QStringLiteral("numero_final")).setAsInteger(Edit_Numero_Sol_Final->value());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Edit2->text().trimmed().toDouble());
    q.open();
    Button1->setEnabled(true);
}

void TF_Historico_Consumo_Compras::Button1Click() {
    DBGrid1->selectAll();
}

void TF_Historico_Consumo_Compras::Edit1Exit() {
    if (Edit1->text().trimmed().isEmpty()) {
        Label4->setText(tr("< Todos >"));
        return;
    }
    // BuscaValor takes column names only: the name is cut here.
    const QVariant nome = BuscaValor(QStringLiteral("KORVA_MAT.MATERIAL"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_MATERIAL"), Edit1->text().trimmed());
    // Sixty characters is also where the material lookup cuts the name, so typing a code and
    // choosing it in the dialog show the same text.
    Label4->setText(data::variantToText(nome).left(60));
}

void TF_Historico_Consumo_Compras::Edit2Exit() {
    if (Edit2->text().trimmed().isEmpty()) {
        Label8->setText(tr("< Todas >"));
        return;
    }
    // The extra condition limits the name to permitted companies, as both the lookup dialog and
    // the search statement do.
    const QVariant nome =
        BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                   QStringLiteral("CODIGO_EMPRESA"), Edit2->text().trimmed(),
                   QStringLiteral("CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM "
                                  "KORVA.EMPRESAS_PERMITIDAS)"));
    Label8->setText(data::variantToText(nome));
}

void TF_Historico_Consumo_Compras::b_materialClick() {
    auto* d = framework::F_PesquisaGlobal;
    if (!d)
        throw Erro(QStringLiteral("F_PesquisaGlobal não foi criado"));
    d->Query->close();
    d->Query->setSql({QStringLiteral("SELECT /*PRG# 2073*/ SUBSTR(NOME, 1, 60) \"Material\", "
                                     "CODIGO_MATERIAL \"Código\""),
                      QStringLiteral("  FROM KORVA_MAT.MATERIAL"),
                      QStringLiteral(" WHERE UPPER(NOME) LIKE :WordSearch"),
                      QStringLiteral(" ORDER BY 1")});
    d->WordSearch = true;
    d->ResultField = 2;
    const QVariant codigo = d->Open();
    if (data::isNull(codigo))
        return;
    // setText does not emit editingFinished, so the exit handler is called by hand; without it the
    // label would keep the name of the previous material.
    Edit1->setText(data::variantToText(codigo));
    Edit1Exit();
}

void TF_Historico_Consumo_Compras::b_EmpresaClick() {
    auto* d = framework::F_PesquisaGlobal;
    if (!d)
        throw Erro(QStringLiteral("F_PesquisaGlobal não foi criado"));
    d->Query->close();
    d->Query->setSql({QStringLiteral("SELECT /*PRG# 2073*/ CODIGO_EMPRESA \"Codigo Empresa\", "
                                     "RAZAO_SOCIAL \"Razão Social\""),
                      QStringLiteral("  FROM KORVA_FIS.EMPRESA"),
                      QStringLiteral(" WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch"),
                      QStringLiteral("   AND CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM "
                                     "KORVA.EMPRESAS_PERMITIDAS)"),
                      QStringLiteral(" ORDER BY 2")});
    d->WordSearch = true;
    // The code is the first column here, whereas the material lookup has it second and asks for 2.
    d->ResultField = 1;
    const QVariant codigo = d->Open();
    if (data::isNull(codigo))
        return;
    Edit2->setText(data::variantToText(codigo));
    Edit2Exit();
}

void TF_Historico_Consumo_Compras::B_VisualizaClick() {
    Imprime_Relatorio(false);
}

void TF_Historico_Consumo_Compras::B_ImprimeClick() {
    Imprime_Relatorio(true);
}

// Cancelling the print dialog ends the method before the selection is checked. For a preview the
// dialog is skipped by the short-circuit on imprime.
void TF_Historico_Consumo_Compras::Imprime_Relatorio(bool imprime) {
    if (imprime && !PrintDialog1Execute())
        return;
    QList<int> linhas;
    if (DBGrid1->selectionModel())
        for (const QModelIndex& i : DBGrid1->selectionModel()->selectedRows())
            linhas << i.row();
    // The active test comes first because the rows are read from the open query below; a selection
    // alone is not enough.
    if (!Q_Solicitacao->active() || linhas.isEmpty()) {
        ui::error(tr("É necessário selecionar as solicitações !"), this);
        DBGrid1->setFocus();
        data::raiseAbort();
    }
    // selectedRows() promises no order. Sorting puts the keys in grid order, while the order of
    // the printed requests comes from the ORDER BY that Restringe adds.
    std::sort(linhas.begin(), linhas.end());
    const int coluna =
        Q_Solicitacao->fieldByName(QStringLiteral("SEQUENCIAL_SOLICITACAO"))->index();
    // Grid row numbers are used directly as query row numbers, so the grid must show the rows in
    // query order. A double holds the keys exactly: four digits of year and at most nine of number
    // stay far below 2^53.
    QList<double> chaves;
    for (int r : linhas)
        chaves << Q_Solicitacao->rowValue(r, coluna).toDouble();

    // The report lives on the stack and is destroyed on return, so printOn and Preview must be
    // done with it by then. Restringe appends to a copy of sql_test, which keeps one run's
    // condition out of the next.
    TF_Rel_Historico_Consumo_Compras relatorio;
    if (sql_test.isEmpty())
        sql_test = relatorio.Q_Relatorio->sql();
    relatorio.Restringe(sql_test, chaves);
    relatorio.Q_Relatorio->open();
    if (imprime)
        relatorio.printOn(*Printer);
    else
        relatorio.Preview(this);
}

} // namespace compras::requests
