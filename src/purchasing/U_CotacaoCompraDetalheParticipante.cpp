/*
 * Builds a dialog with two supplier lists, each with its own search row, and inserts the chosen
 * rows into the quotation held by the workspace. Both lists share one statement whose marker lines
 * let a search or a title click swap the condition or the order and reopen the query. The queries
 * take the process and quotation keys from the workspace's main table, so that table must stand on
 * a record before the dialog is shown. The grid used last is remembered and decides which list OK
 * reads. Each chosen supplier is checked and then handed to the workspace, which does the storing.
 */
#include "U_CotacaoCompraDetalheParticipante.h"

#include "U_CotacaoCompraDetalhe.h"
#include "data/tempquery.h"
#include "framework/SqlRewrite.h"
#include "framework/U_Loading.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace compras::purchasing {

using data::Query;
using data::TempQuery;
using framework::TSpeedButton;

namespace {

// The suppliers that are not blocked, have an entity and are not in the quotation yet; the
// suggested ones are registered for a material of the process's requests or for its family and
// group, the others for none of them.
QStringList sqlFornecedores(bool sugerido) {
    // The same subquery is tested with EXISTS for one list and NOT EXISTS for the other, so a
    // supplier falls into exactly one of them. The COALESCE around the situation matters: a null
    // compared with 'B' is neither true nor false, and the supplier would drop out of both lists.
    QStringList sql{
        QStringLiteral("SELECT /*PRG# 2073*/ X.*"),
        QStringLiteral("  FROM (SELECT F.CODIGO_FORNECEDOR \"Fornecedor\","),
        QStringLiteral("               COALESCE(F.RAZAO_SOCIAL, ' ') \"Razão Social\","),
        QStringLiteral("               COALESCE(F.NOME_FANTASIA, ' ') \"Nome Fantasia\","),
        QStringLiteral("               KORVA.SO_NUMERO(F.CGC) \"CNPJ\","),
        QStringLiteral("               CASE WHEN F.TIPO_PESSOA = 'J' THEN "
                       "KORVA.FORMATA_CNPJ(SUBSTR(F.CGC, 1, 20))"),
        QStringLiteral("                    ELSE KORVA.FORMATA_CPF(SUBSTR(F.CGC, 1, 20)) END "
                       "CNPJ_FORMATADO"),
        QStringLiteral("          FROM KORVA_MAT.FORNECEDOR F"),
        QStringLiteral(
            "         WHERE COALESCE(KORVA_MAT.SITUACAO_FORNECEDOR(F.CODIGO_FORNECEDOR), "
            "' ') <> 'B'"),
        QStringLiteral("           AND F.ID_ENTIDADE IS NOT NULL"),
        QStringLiteral("           AND NOT EXISTS (SELECT 1 FROM "
                       "KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("                            WHERE CCF.ID_COTACAO_COMPRA = "
                       ":id_cotacao_compra"),
        QStringLiteral("                              AND CCF.CODIGO_FORNECEDOR = "
                       "F.CODIGO_FORNECEDOR)"),
        sugerido ? QStringLiteral("           AND EXISTS (")
                 : QStringLiteral("           AND NOT EXISTS ("),
        QStringLiteral("               SELECT 1 FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
        QStringLiteral("                 JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = "
                       "S.CODIGO_MATERIAL"),
        QStringLiteral("                WHERE S.ANO_PROCESSO = :ano_processo AND "
                       "S.NUMERO_PROCESSO = :numero_processo"),
        QStringLiteral("                  AND (EXISTS (SELECT 1 FROM "
                       "KORVA_MAT.MATERIAL_FORNECEDOR MF"),
        QStringLiteral("                                WHERE MF.CODIGO_MATERIAL = "
                       "S.CODIGO_MATERIAL AND MF.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR)"),
        QStringLiteral("                       OR EXISTS (SELECT 1 FROM "
                       "KORVA_MAT.GRUPO_FORNECEDOR GF"),
        QStringLiteral("                                   WHERE GF.CODIGO_FAMILIA = "
                       "M.CODIGO_FAMILIA AND GF.CODIGO_GRUPO = M.CODIGO_GRUPO"),
        QStringLiteral("                                     AND GF.CODIGO_FORNECEDOR = "
                       "F.CODIGO_FORNECEDOR)))"),
    };
    if (sugerido) {
        // Here the marker stands after the closing of X, so a search on this list is a WHERE of
        // the outer query and names the quoted titles.
        sql << QStringLiteral("       ) X") << framework::sql::kMarcaWhere;
    } else {
        // The search goes inside the inner query and gives its closing back.
        sql << framework::sql::kMarcaWhere << QStringLiteral("       ) X");
    }
    // The order marker follows the condition in both forms; pesquisa uses it as the end of the
    // part it may clear.
    sql << framework::sql::kMarcaOrderBy << QStringLiteral(" ORDER BY \"Razão Social\"");
    return sql;
}

// The columns the "Todos" list searches, by the field list's entry.
QString colunaTodos(int campo) {
    // The condition stands in the WHERE of the query that defines the titles, where a select alias
    // cannot be used, so the table's own columns are named. Entry 1 and anything unexpected fall
    // to the company name.
    switch (campo) {
    case 0:
        return QStringLiteral("F.CODIGO_FORNECEDOR");
    case 2:
        return QStringLiteral("F.NOME_FANTASIA");
    case 3:
        return QStringLiteral("F.CGC");
    default:
        return QStringLiteral("F.RAZAO_SOCIAL");
    }
}

// The position is the meaning: pesquisa picks a title by the field list's index, colunaTodos
// switches on the same index and retranslateUi pairs its captions with it. The texts must also
// equal the aliases in sqlFornecedores, because they are quoted into the suggested list's
// condition.
const char* const kTitulos[] = {"Fornecedor", "Razão Social", "Nome Fantasia", "CNPJ"};
// The three text operators must stay first, as retranslateUi translates entries 0 to 2 by position
// and FormShow selects entry 0. The untranslated text is kept as item data, and that is what
// Predicado compares.
const char* const kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<",
                                   "<=",       ">",        ">=",         "<>"};

// Tells the operators that become a LIKE from the plain comparisons; for the supplier's code this
// decides whether the number is cast to text and how the parameter is bound.
bool operadorTexto(const QString& operador) {
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
           operador == QLatin1String("Finalizado");
}

} // namespace

TF_CotacaoCompraDetalheParticipante::TF_CotacaoCompraDetalheParticipante(
    TF_CotacaoCompraDetalhe* workspace, QWidget* parent)
    : TFilter(parent, QStringLiteral("F_CotacaoCompraDetalheParticipante")), workspace_(workspace) {
    // The queries only receive their statements here. They are opened in FormShow, once the
    // workspace's keys can be bound.
    Q_Sugerido = new Query(this, QStringLiteral("Q_Sugerido"));
    Q_Sugerido->setSql(sqlFornecedores(true));
    Q_Todos = new Query(this, QStringLiteral("Q_Todos"));
    Q_Todos->setSql(sqlFornecedores(false));
    DS_Sugerido = new data::DataSource(this, QStringLiteral("DS_Sugerido"));
    DS_Sugerido->setDataSet(Q_Sugerido);
    DS_Todos = new data::DataSource(this, QStringLiteral("DS_Todos"));
    DS_Todos->setDataSet(Q_Todos);

    GroupBoxSugerido = new QGroupBox(this);
    GroupBoxSugerido->setObjectName(QStringLiteral("GroupBoxSugerido"));
    GroupBoxTodos = new QGroupBox(this);
    GroupBoxTodos->setObjectName(QStringLiteral("GroupBoxTodos"));
    // montaLista creates the widgets and hands them back through the member pointers, so
    // everything below that names a grid, box or button has to come after these two calls.
    montaLista(GroupBoxSugerido, cmbCampoSugerido, cmbOperadorSugerido, Word_Search1,
               B_PesquisaSugerido, DBGrid1, QStringLiteral("Sugerido"));
    montaLista(GroupBoxTodos, cmbCampoTodos, cmbOperadorTodos, Word_Search2, B_PesquisaTodos,
               DBGrid2, QStringLiteral("Todos"));
    B_PesquisaSugerido->setObjectName(QStringLiteral("B_PesquisaSugerido"));
    B_PesquisaTodos->setObjectName(QStringLiteral("B_PesquisaTodos"));
    Word_Search1->setObjectName(QStringLiteral("Word_Search1"));
    Word_Search2->setObjectName(QStringLiteral("Word_Search2"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid1->setDataSource(DS_Sugerido);
    DBGrid2->setDataSource(DS_Todos);
    mainLayout()->addWidget(GroupBoxSugerido, 1);
    mainLayout()->addWidget(GroupBoxTodos, 1);
    // OK needs a list even before a grid has had the focus; the suggested one is the default.
    gradeAtual_ = DBGrid1;

    using framework::onClick;
    onClick(B_PesquisaSugerido, this, [this] { B_PesquisaSugeridoClick(); });
    onClick(B_PesquisaTodos, this, [this] { B_PesquisaTodosClick(); });
    connect(DBGrid1, &data::DBGrid::titleClicked, this,
            data::guard([this](int c) { DBGrid1TitleClick(c); }));
    connect(DBGrid2, &data::DBGrid::titleClicked, this,
            data::guard([this](int c) { DBGrid2TitleClick(c); }));
    // A double click chooses as OK does.
    for (data::DBGrid* g : {DBGrid1, DBGrid2})
        connect(g, &QAbstractItemView::doubleClicked, this,
                data::guard([this, g](const QModelIndex&) {
                    // The list is set before OK runs, so the choice is read from the grid that was
                    // double-clicked.
                    gradeAtual_ = g;
                    B_OKClick();
                }));
    // The filter lets eventFilter see the grids receive the focus.
    for (data::DBGrid* g : {DBGrid1, DBGrid2})
        g->installEventFilter(this);
    resize(760, 560);
    // Comes last because it writes to all the widgets made above; it also fills the field lists,
    // which montaLista leaves empty.
    retranslateUi();
}

// Makes one search row with its grid below. The pointers are passed by reference so that the same
// code fills the members of either list; the group box is the Qt parent and owns the widgets.
void TF_CotacaoCompraDetalheParticipante::montaLista(QGroupBox* caixa, QComboBox*& campo,
                                                     QComboBox*& operador, QLineEdit*& busca,
                                                     TSpeedButton*& botao, data::DBGrid*& grade,
                                                     const QString& sufixo) {
    auto* l = new QGridLayout(caixa);
    campo = new QComboBox(caixa);
    campo->setObjectName(QStringLiteral("cmbCampo") + sufixo);
    operador = new QComboBox(caixa);
    operador->setObjectName(QStringLiteral("cmbOperador") + sufixo);
    for (const char* o : kOperadores)
        operador->addItem(QString::fromUtf8(o), QString::fromUtf8(o));
    busca = new QLineEdit(caixa);
    botao = new TSpeedButton(caixa);
    botao->setMinimumWidth(90);
    grade = new data::DBGrid(caixa);
    // Several rows may be chosen, and selecting whole rows is needed because selectedRows returns
    // just the rows in which every column is selected.
    grade->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setReadOnlyGrid(true);
    // The captions stay empty here and are given by position in retranslateUi, so the order must
    // match its list of titles. The grid shows the formatted number, while the search works on the
    // digits.
    grade->setColumns({{QStringLiteral("Fornecedor"), QString(), 70},
                       {QStringLiteral("Razão Social"), QString(), 260},
                       {QStringLiteral("Nome Fantasia"), QString(), 180},
                       {QStringLiteral("CNPJ_FORMATADO"), QString(), 140}});
    l->addWidget(campo, 0, 0);
    l->addWidget(operador, 0, 1);
    l->addWidget(busca, 0, 2);
    l->addWidget(botao, 0, 3);
    l->addWidget(grade, 1, 0, 1, 4);
    // The search box takes the spare width; the other controls of the row keep their size.
    l->setColumnStretch(2, 1);
}

void TF_CotacaoCompraDetalheParticipante::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Adiciona Participante na Cotação de Compra"));
    GroupBoxSugerido->setTitle(tr("Sugeridos"));
    GroupBoxTodos->setTitle(tr("Todos"));
    B_PesquisaSugerido->setText(tr("&Pesquisar"));
    B_PesquisaTodos->setText(tr("P&esquisar"));
    // The entries keep their statement meaning in the item data; only the text is translated.
    const QStringList campos{tr("Fornecedor"), tr("Razão Social"), tr("Nome Fantasia"), tr("CNPJ")};
    const QStringList operadores{tr("Contendo"), tr("Iniciado"), tr("Finalizado")};
    for (QComboBox* c : {cmbCampoSugerido, cmbCampoTodos}) {
        // clear() loses the selection, so the index is saved and put back. On the first run the
        // list is empty, the index is -1 and entry 1, the company name, is chosen.
        const int atual = c->currentIndex();
        c->clear();
        for (int i = 0; i < campos.size(); ++i)
            c->addItem(campos[i], QString::fromUtf8(kTitulos[i]));
        c->setCurrentIndex(atual < 0 ? 1 : atual);
    }
    // Just the three words are replaced; the comparison signs from entry 3 on read the same in
    // every language.
    for (QComboBox* c : {cmbOperadorSugerido, cmbOperadorTodos})
        for (int i = 0; i < operadores.size(); ++i)
            c->setItemText(i, operadores[i]);
    const QStringList titulos{tr("Fornecedor"), tr("Razão Social"), tr("Nome Fantasia"),
                              tr("CPF/CNPJ")};
    for (data::DBGrid* g : {DBGrid1, DBGrid2}) {
        // Works on a copy of the columns and sets it back, so widths and field names are kept and
        // the captions alone change.
        QList<data::GridColumn> colunas = g->datasetModel()->columns();
        for (int i = 0; i < colunas.size() && i < titulos.size(); ++i)
            colunas[i].caption = titulos[i];
        g->setColumns(colunas);
    }
}

QString TF_CotacaoCompraDetalheParticipante::Predicado(const QString& operador,
                                                       const QString& valor) {
    // The value is inserted as it comes, so callers pass a parameter name and not typed text. With
    // :pParametro, "Contendo" gives LIKE ('%'|| :pParametro ||'%') and "<=" gives <= :pParametro.
    if (operador == QLatin1String("Contendo"))
        return QStringLiteral("LIKE ('%'|| ") + valor + QStringLiteral(" ||'%')");
    if (operador == QLatin1String("Iniciado"))
        return QStringLiteral("LIKE ( ") + valor + QStringLiteral(" ||'%')");
    if (operador == QLatin1String("Finalizado"))
        return QStringLiteral("LIKE ('%'|| ") + valor + QStringLiteral(" )");
    static const QStringList comparacoes{QStringLiteral("="),  QStringLiteral("<"),
                                         QStringLiteral("<="), QStringLiteral(">"),
                                         QStringLiteral(">="), QStringLiteral("<>")};
    // Only operators of the fixed list are written into the statement.
    if (!comparacoes.contains(operador))
        throw Erro(QStringLiteral("Operador inválido: ") + operador);
    return operador + QLatin1Char(' ') + valor;
}

// Keeps the characters 0 to 9 in their order and drops the rest: "12.345/0001" becomes
// "123450001". A text without digits gives an empty result.
QString TF_CotacaoCompraDetalheParticipante::RetiraString(const QString& s) {
    QString digitos;
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    return digitos;
}

void TF_CotacaoCompraDetalheParticipante::FormShow() {
    TFilter::FormShow();
    // The lists start on the same entries at each showing, whatever was selected before.
    for (QComboBox* c : {cmbCampoSugerido, cmbCampoTodos})
        c->setCurrentIndex(1); // "Razão Social"
    for (QComboBox* c : {cmbOperadorSugerido, cmbOperadorTodos})
        c->setCurrentIndex(0); // "Contendo"
    abre(Q_Sugerido);
    abre(Q_Todos);
    DBGrid1->setFocus();
}

// Binds the three keys from the workspace's current record and reads the list again. The query is
// closed first, and the wait cursor lasts until the method returns.
void TF_CotacaoCompraDetalheParticipante::abre(Query* q) {
    framework::WaitCursor espera;
    q->close();
    q->paramByName(QStringLiteral("ano_processo"))
        .setValue(workspace_->MainTable->fieldByName(QStringLiteral("ANO_PROCESSO"))->value());
    q->paramByName(QStringLiteral("numero_processo"))
        .setValue(workspace_->MainTable->fieldByName(QStringLiteral("NUMERO_PROCESSO"))->value());
    q->paramByName(QStringLiteral("id_cotacao_compra"))
        .setValue(workspace_->MainTable->fieldByName(QStringLiteral("ID_COTACAO_COMPRA"))->value());
    q->open();
}

void TF_CotacaoCompraDetalheParticipante::B_PesquisaSugeridoClick() {
    pesquisa(Q_Sugerido, cmbCampoSugerido, cmbOperadorSugerido, Word_Search1, true);
}

void TF_CotacaoCompraDetalheParticipante::B_PesquisaTodosClick() {
    pesquisa(Q_Todos, cmbCampoTodos, cmbOperadorTodos, Word_Search2, false);
}

// Rebuilds the statement of one list with a new condition and reopens it. The two lists differ in
// where the condition goes: outside X for the suggested list, inside it for the other, which is
// why columns and closing are chosen by `sugerido`.
void TF_CotacaoCompraDetalheParticipante::pesquisa(Query* q, QComboBox* campo, QComboBox* operador,
                                                   QLineEdit* busca, bool sugerido) {
    const int indice = campo->currentIndex() < 0 ? 1 : campo->currentIndex();
    const QString oper = operador->currentData().toString();
    // The typed text is put in capitals to match the UPPER that the suggested list applies to its
    // text columns.
    QString valor = busca->text().toUpper();
    // Entry 3 is the CNPJ, which may be typed with its punctuation.
    if (indice == 3)
        valor = RetiraString(valor);
    // The supplier's code is a number: a comparison needs one, a text search reads its digits.
    const bool codigo = indice == 0;
    const bool comoTexto = operadorTexto(oper);
    bool numero = true;
    const double valorNumerico = valor.trimmed().toDouble(&numero);
    // Refused before the query is closed, so the list on screen stays as it was.
    if (codigo && !comoTexto && !numero) {
        ui::error(tr("Informe um número para pesquisar pelo código do fornecedor."), this);
        busca->setFocus();
        data::raiseAbort();
    }
    QString coluna;
    if (sugerido) {
        // The title has a capital and may have a space or an accent, so it reaches the statement
        // as a quoted name.
        const QString titulo = framework::sql::quoted(QString::fromUtf8(kTitulos[indice]));
        coluna =
            codigo ? (comoTexto ? QStringLiteral("CAST(") + titulo + QStringLiteral(" AS VARCHAR)")
                                : titulo)
                   : QStringLiteral("UPPER(") + titulo + QStringLiteral(")");
    } else {
        // Of this list's columns only the code needs a cast, and only for a LIKE, since it is a
        // number.
        coluna = colunaTodos(indice);
        if (codigo && comoTexto)
            coluna = QStringLiteral("CAST(") + coluna + QStringLiteral(" AS VARCHAR)");
    }
    const QString predicado = Predicado(oper, QStringLiteral(":pParametro"));
    // Searching the company name with "Contendo" gives WHERE UPPER("Razão Social") LIKE ('%'||
    // :pParametro ||'%') for the suggested list and AND F.RAZAO_SOCIAL LIKE ('%'|| :pParametro
    // ||'%')) X for the other. The second continues the inner WHERE and closes the inner query
    // itself.
    const QString linha = sugerido
                              ? QStringLiteral("WHERE ") + coluna + QLatin1Char(' ') + predicado
                              : QStringLiteral("AND ") + coluna + QLatin1Char(' ') + predicado +
                                    QStringLiteral(") X");
    // The keys are read from the old statement's parameters before it is replaced and bound again
    // to the new one, so a search keeps to the process with which the list was opened.
    const QVariantList parametros{q->paramByName(QStringLiteral("ano_processo")).value(),
                                  q->paramByName(QStringLiteral("numero_processo")).value(),
                                  q->paramByName(QStringLiteral("id_cotacao_compra")).value()};
    q->close();
    QStringList linhas = framework::sql::trocaCondicao(q->sql(), linha);
    if (!sugerido) {
        // The inner query's closing came with the old condition: the new line gives it back.
        const int marca = framework::sql::lastLineWith(linhas, framework::sql::kMarcaWhere);
        const int fim = framework::sql::lastLineWith(linhas, framework::sql::kMarcaOrderBy);
        for (int i = fim - 1; i > marca + 1; --i)
            linhas.removeAt(i);
    }
    q->setSql(linhas);
    q->paramByName(QStringLiteral("ano_processo")).setValue(parametros[0]);
    q->paramByName(QStringLiteral("numero_processo")).setValue(parametros[1]);
    q->paramByName(QStringLiteral("id_cotacao_compra")).setValue(parametros[2]);
    // The parameter's type follows the column: a number against the bare code, text against a cast
    // code or any other column.
    if (codigo && !comoTexto)
        q->paramByName(QStringLiteral("pParametro")).setAsFloat(valorNumerico);
    else
        q->paramByName(QStringLiteral("pParametro")).setAsString(valor);
    framework::WaitCursor espera;
    q->open();
}

void TF_CotacaoCompraDetalheParticipante::DBGrid1TitleClick(int coluna) {
    ordena(DBGrid1, coluna);
}

void TF_CotacaoCompraDetalheParticipante::DBGrid2TitleClick(int coluna) {
    ordena(DBGrid2, coluna);
}

// Sorts by the clicked column, starting from the query's present statement, so the condition of
// the last search is carried along. A column without a field leaves the list alone.
void TF_CotacaoCompraDetalheParticipante::ordena(data::DBGrid* grade, int coluna) {
    Query* q = grade->datasetModel()->dataSet();
    const QString campo = framework::campoDaColuna(grade, coluna);
    if (!q || campo.isEmpty())
        return;
    q->close();
    // The field name is quoted because titles such as "Razão Social" are not valid plain names.
    q->setSql(framework::sql::trocaOrdem(q->sql(), QStringLiteral("ORDER BY ") +
                                                       framework::sql::quoted(campo)));
    q->open();
}

bool TF_CotacaoCompraDetalheParticipante::eventFilter(QObject* watched, QEvent* e) {
    // OK works on the list whose grid was used last.
    if (e->type() == QEvent::FocusIn && (watched == DBGrid1 || watched == DBGrid2))
        gradeAtual_ = static_cast<data::DBGrid*>(watched);
    // The event is only observed; it goes on to the base class, so the grid still gets its focus.
    return TFilter::eventFilter(watched, e);
}

// Enter in a search field searches its list; in a grid it chooses, as OK does.
bool TF_CotacaoCompraDetalheParticipante::FormKeyDown(QKeyEvent* e) {
    // Returning false leaves the key to others; true tells that Enter was used here.
    if (!framework::isEnterKey(e))
        return false;
    QWidget* foco = QApplication::focusWidget();
    if (foco == Word_Search1)
        B_PesquisaSugeridoClick();
    else if (foco == Word_Search2)
        B_PesquisaTodosClick();
    else if (foco && (DBGrid1->isAncestorOf(foco) || foco == DBGrid1 ||
                      DBGrid2->isAncestorOf(foco) || foco == DBGrid2)) {
        // The focus may be on the grid or on a widget inside it, so both are tested. Setting the
        // list here makes OK read the grid in which Enter was pressed.
        gradeAtual_ = foco == DBGrid2 || DBGrid2->isAncestorOf(foco) ? DBGrid2 : DBGrid1;
        B_OKClick();
    } else
        return false;
    return true;
}

void TF_CotacaoCompraDetalheParticipante::B_OKClick() {
    data::DBGrid* grade = gradeAtual_ == DBGrid2 ? DBGrid2 : DBGrid1;
    // Without a selection the click is aborted and the dialog stays open.
    if (!grade->selectionModel() || grade->selectionModel()->selectedRows().isEmpty()) {
        ui::error(tr("Selecione pelo menos um Fornecedor"), this);
        data::raiseAbort();
    }
    // A refusal leaves the dialog open for another choice. Suppliers inserted before it are not
    // taken back here.
    if (insereEscolhidos(grade))
        setModalResult(framework::mrOk);
}

bool TF_CotacaoCompraDetalheParticipante::insereEscolhidos(data::DBGrid* grade) {
    Query* q = grade->datasetModel()->dataSet();
    QList<int> linhas;
    // The row numbers are copied before the walk starts moving the query's record.
    for (const QModelIndex& i : grade->selectionModel()->selectedRows())
        linhas << i.row();
    // The selection comes in no promised order. Sorting makes the suppliers take their positions
    // in the quotation in the order in which the list shows them.
    std::sort(linhas.begin(), linhas.end());
    // Keeps the grid from following each record move of the walk.
    q->disableControls();
    // The destructor removes the loading window and switches the controls on again on each way
    // out: the end of the walk, a refusal or an exception.
    struct Restaura {
        Query* q;
        TF_CotacaoCompraDetalhe* w;
        ~Restaura() {
            delete w->FLoading;
            w->FLoading = nullptr;
            q->enableControls();
        }
    } restaura{q, workspace_};
    q->first();
    delete workspace_->FLoading;
    workspace_->FLoading = new TF_Loading();
    workspace_->FLoading->ExecutaLoading(
        workspace_, tr("Adicionando fornecedor(es). Por favor aguarde..."), 170, QColor(Qt::black));
    Query* m = workspace_->Q_Material;
    for (int linha : linhas) {
        // Grid rows count from 0 and records from 1, so row 0 is record 1.
        q->setRecNo(linha + 1);
        const QVariant fornecedor = q->fieldByName(QStringLiteral("Fornecedor"))->value();
        const QVariant entidade =
            BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                       QStringLiteral("CODIGO_FORNECEDOR"), fornecedor);
        // The list's statement requires an entity but does not ask whether it is active, so that
        // is checked here for each supplier.
        if (EntidadeAtiva(data::variantToDouble(entidade)) != 1) {
            ui::error(tr("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar "
                         "o Cadastro de Entidades! "),
                      this);
            return false;
        }
        if (!m->active())
            m->open();
        // The homologation is demanded when the parameter row exists with the setting at 1 and the
        // quotation has tracked items; otherwise the supplier goes straight to the insertion.
        const bool brc =
            !workspace_->Q_Parametros->isEmpty() &&
            workspace_->Q_Parametros->fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC"))
                    ->asInteger() == 1;
        if (brc && workspace_->FItensRastreados > 0) {
            const int h = workspace_->VerificaHologBRCFornecedor(data::variantToDouble(fornecedor));
            // The answer is the homologation's id, 0 when none is in force and -1 for a code that
            // is not positive; the last two are refused alike.
            if (h < 1) {
                ui::error(tr("ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por "
                             "favor verifique."),
                          this);
                return false;
            }
            const int tipo = m->fieldByName(QStringLiteral("ID_TIPO_MATERIAL_BRC"))->index();
            const int descricao = m->fieldByName(QStringLiteral("DESC_TIPO_MATERIAL_BRC"))->index();
            // The supplier must be homologated for the BRC type of each material that has one. The
            // rows are read by number, without moving the material query from its current record,
            // whose material is used further down.
            for (int r = 0; r < m->recordCount(); ++r) {
                const QVariant idTipo = m->rowValue(r, tipo);
                // A material without a BRC type has no type to be homologated for.
                if (data::isNull(idTipo) || data::variantToDouble(idTipo) <= 0)
                    continue;
                // Asks whether the homologation in force covers this type; no row means it does
                // not, and the walk stops there with the type and supplier named.
                TempQuery h2({
                    QStringLiteral("SELECT /*PRG# 2073*/ F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, "
                                   "HM.ID_HOMOLOG_FORNEC_MATERIAL"),
                    QStringLiteral("  FROM KORVA_MAT.BRC_HOMOLOG_FORNEC_MATERIAL HM"),
                    QStringLiteral("  JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = "
                                   ":codigo_fornecedor"),
                    QStringLiteral(" WHERE HM.ID_HOMOLOG_FORNECEDOR = :id_homolog_fornecedor"),
                    QStringLiteral("   AND HM.ID_TIPO_MATERIAL_BRC = :id_tipo_material_brc"),
                });
                h2->paramByName(QStringLiteral("codigo_fornecedor")).setValue(fornecedor);
                h2->paramByName(QStringLiteral("id_homolog_fornecedor")).setAsInteger(h);
                h2->paramByName(QStringLiteral("id_tipo_material_brc")).setValue(idTipo);
                h2->open();
                if (!h2->isEmpty())
                    continue;
                const QString nome = data::variantToText(BuscaValor(
                    QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                    QStringLiteral("CODIGO_FORNECEDOR"), fornecedor));
                ui::error(tr("ATENÇÃO! O Tipo de Material ") + data::variantToText(idTipo) +
                              QStringLiteral(" - ") +
                              data::variantToText(m->rowValue(r, descricao)) +
                              tr(" não está homologado para o fornecedor ") +
                              data::variantToText(fornecedor) + QStringLiteral(" - ") + nome +
                              tr(". Por favor verifique."),
                          this);
                return false;
            }
        }
        // A quotation without materials passes a null material; otherwise the one on the current
        // record goes along.
        const QVariant material =
            m->isEmpty() ? QVariant() : m->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
        // The result is not tested: a supplier who is already in the quotation is reported by the
        // workspace, and the walk goes on to the next one.
        workspace_->InsereFornecedor(material, fornecedor);
    }
    return true;
}

} // namespace compras::purchasing
