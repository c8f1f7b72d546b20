#include "U_CotacaoCompraDetalhe.h"

#include "CotacaoCalculos.h"
#include "DBRadioGroup.h"
#include "ItemCotacaoSql.h"
#include "PainelFornecedor.h"
#include "U_CotacaoCompra.h"
#include "data/format.h"
#include "data/tempquery.h"
#include "framework/U_Loading.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace compras::purchasing {

using data::Query;
using data::TempQuery;
using framework::TcxGridColumn;
using framework::TcxGridDBTableView;
using framework::TcxStyle;
using framework::TSpeedButton;
using namespace layout;

namespace {

bool editando(const Query* q) {
    return q &&
           (q->state() == data::DataSetState::Edit || q->state() == data::DataSetState::Insert);
}

// The wait window of a long step, released on every path.
class Aguarde {
public:
    Aguarde(TF_CotacaoCompraDetalhe* form, const QString& mensagem) : form_(form) {
        delete form_->FLoading;
        form_->FLoading = new TF_Loading();
        form_->FLoading->ExecutaLoading(form_, mensagem, 170, QColor(Qt::black));
    }
    ~Aguarde() {
        delete form_->FLoading;
        form_->FLoading = nullptr;
    }
    Aguarde(const Aguarde&) = delete;
    Aguarde& operator=(const Aguarde&) = delete;

private:
    TF_CotacaoCompraDetalhe* form_;
};

// A status picture: a disc in the supplier's colour with a sign on it.
QPixmap figura(const QColor& fundo, const QString& sinal) {
    QPixmap pm(28, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fundo);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawEllipse(QRectF(1, 1, 26, 26));
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(pm.rect(), Qt::AlignCenter, sinal);
    return pm;
}

} // namespace

// --- construction -----------------------------------------------------------------------------

TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(QWidget* parent)
    : TF_DetailGrid2(parent, QStringLiteral("F_CotacaoCompraDetalhe")) {
    montaEstilos();
    montaImagens();
    montaDados();
    montaBarra();
    montaCabecalho();
    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    mainLayout()->addLayout(corpo, 1);
    montaColunaMateriais();
    corpo->addWidget(pnlLabels);
    montaColunaValorIdeal();
    corpo->addWidget(pnlFornecedorTotal);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setWidgetResizable(false);
    ScrollBoxConteudo = new QWidget;
    ScrollBoxConteudo->setObjectName(QStringLiteral("ScrollBoxConteudo"));
    ScrollBox1->setWidget(ScrollBoxConteudo);
    ScrollBox1->viewport()->installEventFilter(this);
    corpo->addWidget(ScrollBox1, 1);
    TimerHint = new QTimer(this);
    TimerHint->setObjectName(QStringLiteral("TimerHint"));
    TimerHint->setSingleShot(false);
    ligaEventos();
    FirstTabField = DBEdit1;
    retranslateUi();
}

TF_CotacaoCompraDetalhe::~TF_CotacaoCompraDetalhe() {
    // Destroying the controls moves the focus: nothing of this window may hear of it any more.
    disconnect(focoConexao_);
    delete FLoading;
    // The grids go before the item list they show.
    for (PainelFornecedor* p : paineis_)
        p->cxGridFor->setDataSource(nullptr);
}

void TF_CotacaoCompraDetalhe::montaEstilos() {
    auto estilo = [this](const char* nome, const QColor& fundo, const QColor& texto, bool negrito) {
        auto* s = new TcxStyle(this, QString::fromLatin1(nome), fundo, texto);
        if (negrito)
            s->setBold(true);
        return s;
    };
    AzulClaro = estilo("AzulClaro", QColor(215, 255, 255), QColor(), false);
    AmereloClaro = estilo("AmereloClaro", QColor(255, 255, 206), QColor(), false);
    AzulVencedor = estilo("AzulVencedor", QColor(0, 255, 255), QColor(Qt::blue), true);
    AmareloVencedor = estilo("AmareloVencedor", QColor(255, 255, 128), QColor(Qt::blue), true);
    Valor_Ideal = estilo("Valor_Ideal", QColor(225, 255, 225), QColor(), true);
    Padrao = estilo("Padrao", QColor(), QColor(), false);
}

void TF_CotacaoCompraDetalhe::montaImagens() {
    Image1 = figura(QColor(Qt::green), QStringLiteral("✓"));
    Image2 = figura(QColor(Qt::red), QStringLiteral("↺"));
    ImageEncerradoAzul = figura(corFaixa(1), QStringLiteral("✓"));
    ImageEncerradoAmarelo = figura(corFaixa(2), QStringLiteral("✓"));
    ImageEncerradoWebAzul = figura(corFaixa(1), QStringLiteral("W"));
    ImageEncerradoWebAmarelo = figura(corFaixa(2), QStringLiteral("W"));
    ImageCotacaoAzul = figura(corFaixa(1), QStringLiteral("$"));
    ImageCotacaoAmarelo = figura(corFaixa(2), QStringLiteral("$"));
}

void TF_CotacaoCompraDetalhe::montaDados() {
    DS_Maintable = new data::DataSource(this, QStringLiteral("DS_Maintable"));

    Q_Material = new Query(this, QStringLiteral("Q_Material"));
    Q_Material->setCachedUpdates(true);
    // Item values are written by the handlers of the item list, never by this object.
    Upd_Material = new data::UpdateSql(this, QStringLiteral("Upd_Material"));
    Q_Material->setUpdateObject(Upd_Material);
    DS_Material = new data::DataSource(this, QStringLiteral("DS_Material"));
    DS_Material->setDataSet(Q_Material);

    Q_Parametros = new Query(this, QStringLiteral("Q_Parametros"));
    Q_Parametros->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ PERMITE_VARIOS_VENCEDORES, ID_PARAMETRO_MATERIAIS, "
                       "UTILIZA_PROCESSO_WEB, URL_PROCESSO_WEB,"),
        QStringLiteral("       TIPO_TOLERANCIA_PRAZO_PAGTO, VALOR_TOLERANCIA_PRAZO_PAGTO, "
                       "UTILIZA_NORMATIVA_BRC,"),
        QStringLiteral("       COALESCE(ATIVA_VALIDACAO_PAGAMENTO_OC, 0) "
                       "ATIVA_VALIDACAO_PAGAMENTO_OC,"),
        QStringLiteral("       COALESCE(ATIVAR_ALCADAS_COMPRAS, 0) ATIVAR_ALCADAS_COMPRAS,"),
        QStringLiteral("       COALESCE(APROVAR_OC_ALCADA, 0) APROVAR_OC_ALCADA,"),
        QStringLiteral("       COALESCE(UTILIZA_ALCADA_MINIMO, 0) UTILIZA_ALCADA_MINIMO,"),
        QStringLiteral("       CASE COALESCE(METODO_CALC_PRAZO_ENTREGA_OC, 'E')"),
        QStringLiteral("            WHEN 'E' THEN CAST(:dias_emissao AS VARCHAR)"),
        QStringLiteral("            WHEN 'A' THEN CAST(:dias_aprovacao AS VARCHAR)"),
        QStringLiteral("            WHEN 'V' THEN CAST(:dias_envio AS VARCHAR)"),
        QStringLiteral("            ELSE CAST(:dias AS VARCHAR) END DESCRICAO_PRAZO_ENTREGA"),
        QStringLiteral("  FROM KORVA_MAT.PARAMETRO_MATERIAIS"),
        QStringLiteral(" WHERE CODIGO_EMPRESA = :codigo_empresa"),
    });

    Q_Dados_Empresa = new Query(this, QStringLiteral("Q_Dados_Empresa"));
    Q_Dados_Empresa->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ E.CODIGO_EMPRESA, E.RAZAO_SOCIAL "
                       "RAZAO_SOCIAL_EMPRESA, E.NOME_FANTASIA NOME_FANTASIA_EMPRESA,"),
        QStringLiteral("       E.ENDERECO || COALESCE(', ' || E.NUMERO, '') ENDERECO_EMPRESA, "
                       "E.FONE FONE_EMPRESA,"),
        QStringLiteral("       E.E_MAIL_COMPRADOR, E.SMTP, E.PORTA,"),
        QStringLiteral("       (SELECT EN.NOME FROM KORVA_RH.FUNCIONARIO FU"),
        QStringLiteral("          JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = FU.ID_ENTIDADE"),
        QStringLiteral("         WHERE FU.USERNAME = UPPER(USER)"),
        QStringLiteral("         ORDER BY FU.CODIGO_FUNCIONARIO LIMIT 1) NOME_COMPRADOR,"),
        QStringLiteral("       PM.LINK_COTACAO_WEB, PM.ID_AUTO_TEXTO_COTACAO,"),
        QStringLiteral("       ATC.NOME NOME_AT_COTACAO, ATC.ASSUNTO ASSUNTO_AT_COTACAO, "
                       "ATC.MENSAGEM MENSAGEM_AT_COTACAO,"),
        QStringLiteral("       ATO.NOME NOME_AT_ORDEM_COMPRA, ATO.ASSUNTO "
                       "ASSUNTO_AT_ORDEM_COMPRA, ATO.MENSAGEM MENSAGEM_AT_ORDEM_COMPRA,"),
        QStringLiteral("       ATW.NOME NOME_AT_PROCESSO_WEB, ATW.ASSUNTO "
                       "ASSUNTO_AT_PROCESSO_WEB, ATW.MENSAGEM MENSAGEM_AT_PROCESSO_WEB"),
        QStringLiteral("  FROM KORVA_FIS.EMPRESA E"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = "
                       "E.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN KORVA.AUTO_TEXTO ATC ON ATC.ID_AUTO_TEXTO = "
                       "PM.ID_AUTO_TEXTO_COTACAO"),
        QStringLiteral("  LEFT JOIN KORVA.AUTO_TEXTO ATO ON ATO.ID_AUTO_TEXTO = "
                       "PM.ID_AUTO_TEXTO_ORDEM_COMPRA"),
        QStringLiteral("  LEFT JOIN KORVA.AUTO_TEXTO ATW ON ATW.ID_AUTO_TEXTO = "
                       "PM.ID_AUTO_TEXTO_PROCESSO_WEB"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = :codigo_empresa"),
    });

    Q_ExisteVencedor = new Query(this, QStringLiteral("Q_ExisteVencedor"));
    Q_ExisteVencedor->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ CCM.ID_COTACAO_COMPRA_MATERIAL"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_MATERIAL CCM"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("    ON CCF.ID_COTACAO_COMPRA_FORNECEDOR = "
                       "CCM.ID_COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral(" WHERE CCF.ID_COTACAO_COMPRA = :id_cotacao_compra"),
        QStringLiteral("   AND CCM.VENCEDOR = 1"),
        QStringLiteral(" LIMIT 1"),
    });

    Q_ExisteOrdemCompra = new Query(this, QStringLiteral("Q_ExisteOrdemCompra"));
    Q_ExisteOrdemCompra->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA "
                       "ORDEM_COMPRA"),
        QStringLiteral("  FROM KORVA_MAT.ORDEM_COMPRA"),
        QStringLiteral(" WHERE ANO_PROCESSO = :ano_processo"),
        QStringLiteral("   AND NUMERO_PROCESSO = :numero_processo"),
        QStringLiteral(" ORDER BY NUMERO_ORDEM_COMPRA"),
    });

    Q_VerificaConversao = new Query(this, QStringLiteral("Q_VerificaConversao"));
    Q_VerificaConversao->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ CASE WHEN COUNT(DISTINCT CODIGO_MOEDA) > 1 THEN 'S' "
                       "ELSE 'N' END CONVERTER"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral(" WHERE ID_COTACAO_COMPRA = :id_cotacao_compra"),
    });

    Q_TotalFornecedores = new Query(this, QStringLiteral("Q_TotalFornecedores"));
    Q_TotalFornecedores->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ COUNT(*) TOTAL"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA CC ON CC.ID_COTACAO_COMPRA = "
                       "CCF.ID_COTACAO_COMPRA"),
        QStringLiteral(" WHERE CC.ANO_PROCESSO = :ano_processo"),
        QStringLiteral("   AND CC.NUMERO_PROCESSO = :numero_processo"),
    });

    Q_ValorIndice = new Query(this, QStringLiteral("Q_ValorIndice"));
    Q_ValorIndice->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ CASE WHEN :converter = 'N' THEN 1"),
        QStringLiteral("            ELSE KORVA_FIN.VALOR_INDICE(:codigo_moeda, "
                       ":data_base::date) END VALOR_INDICE"),
        QStringLiteral("  FROM DUAL"),
    });

    Q_Material->beforeOpen = [this](Query&) { Q_MaterialBeforeOpen(); };
    Q_Material->afterOpen = [this](Query&) { Q_MaterialAfterOpen(); };
    Q_Material->beforePost = [this](Query&) { Q_MaterialBeforePost(); };
    Q_Material->afterPost = [this](Query&) { Q_MaterialAfterPost(); };
    Q_Material->afterInsert = [this](Query&) { Q_MaterialAfterInsert(); };
}

void TF_CotacaoCompraDetalhe::montaBarra() {
    B_Localiza = toolbar.addButton(QStringLiteral("B_Localiza"), B_Sair);
    b_EnviarConvite = toolbar.addButton(QStringLiteral("b_EnviarConvite"), B_Sair);
    b_vencedor = toolbar.addButton(QStringLiteral("b_vencedor"), B_Sair);
    b_FecharCotacao = toolbar.addButton(QStringLiteral("b_FecharCotacao"), B_Sair);
    SpeedButton3 = toolbar.addButton(QStringLiteral("SpeedButton3"), B_Sair);
    SpeedButton2 = toolbar.addButton(QStringLiteral("SpeedButton2"), B_Sair);
    toolbar.addDivider(false, B_Localiza);
    toolbar.addDivider(false, B_Sair);
    for (TSpeedButton* b : {b_EnviarConvite, b_vencedor, b_FecharCotacao})
        b->setFixedWidth(104);
    for (TSpeedButton* b : {SpeedButton3, SpeedButton2})
        b->setFixedWidth(36);
}

void TF_CotacaoCompraDetalhe::montaCabecalho() {
    auto* cabecalho = new QFrame(this);
    cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    auto* grade = new QGridLayout(cabecalho);
    grade->setContentsMargins(6, 4, 6, 4);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);
    auto rotulo = [&](const char* nome) {
        auto* l = new QLabel(cabecalho);
        l->setObjectName(QString::fromLatin1(nome));
        return l;
    };
    lblProcessoCompra = rotulo("lblProcessoCompra");
    lblDataAbertura = rotulo("lblDataAbertura");
    lblDescricao = rotulo("lblDescricao");
    lblLocalEntregaProcesso = rotulo("lblLocalEntregaProcesso");
    DBText1 = new data::DBText(cabecalho);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    DBText1->bind(DS_Maintable, QStringLiteral("PROCESSO_COMPRA"));
    DBText2 = new data::DBText(cabecalho);
    DBText2->setObjectName(QStringLiteral("DBText2"));
    DBText2->bind(DS_Maintable, QStringLiteral("DATA_ABERTURA"));
    for (QLabel* t : {static_cast<QLabel*>(DBText1), static_cast<QLabel*>(DBText2)}) {
        t->setFrameShape(QFrame::StyledPanel);
        t->setMinimumWidth(90);
    }
    DBEdit1 = new data::DBEdit(cabecalho);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->bind(DS_Maintable, QStringLiteral("DESCRICAO"));
    DBEdit1->setUpperCase(true);
    DBEdit3 = new data::DBEdit(cabecalho);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    DBEdit3->bind(DS_Maintable, QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"));
    DBEdit3->setFixedWidth(60);
    b_Local = new TSpeedButton(cabecalho, QStringLiteral("b_Local"));
    b_Local->setFixedSize(22, 22);
    DBText3 = new data::DBText(cabecalho);
    DBText3->setObjectName(QStringLiteral("DBText3"));
    DBText3->bind(DS_Maintable, QStringLiteral("DESCRICAO_LOCAL"));
    DBCkB_Redespacho = new data::DBCheckBox(cabecalho);
    DBCkB_Redespacho->setObjectName(QStringLiteral("DBCkB_Redespacho"));
    DBCkB_Redespacho->bind(DS_Maintable, QStringLiteral("REDESPACHO"), 1, 0);
    lblDestino = rotulo("lblDestino");
    DBCkB_Contrato = new data::DBCheckBox(cabecalho);
    DBCkB_Contrato->setObjectName(QStringLiteral("DBCkB_Contrato"));
    DBCkB_Contrato->bind(DS_Maintable, QStringLiteral("CONTRATO"), 1, 0);
    DBCkB_Contrato->setEnabled(false);
    GroupBoxOrdensCompra = new QGroupBox(cabecalho);
    GroupBoxOrdensCompra->setObjectName(QStringLiteral("GroupBoxOrdensCompra"));
    auto* ordens = new QVBoxLayout(GroupBoxOrdensCompra);
    ordens->setContentsMargins(4, 2, 4, 2);
    DBMemoOrdensCompra = new data::DBMemo(GroupBoxOrdensCompra);
    DBMemoOrdensCompra->setObjectName(QStringLiteral("DBMemoOrdensCompra"));
    DBMemoOrdensCompra->bind(DS_Maintable, QStringLiteral("ORDEM_COMPRA_ENTER"));
    DBMemoOrdensCompra->setReadOnly(true);
    DBMemoOrdensCompra->setFixedHeight(46);
    ordens->addWidget(DBMemoOrdensCompra);
    GroupBoxOrdensCompra->setFixedWidth(220);
    GroupBoxOrdensCompra->hide();

    grade->addWidget(lblProcessoCompra, 0, 0);
    grade->addWidget(DBText1, 1, 0);
    grade->addWidget(lblDataAbertura, 0, 1);
    grade->addWidget(DBText2, 1, 1);
    grade->addWidget(lblDescricao, 0, 2);
    grade->addWidget(DBEdit1, 1, 2);
    grade->addWidget(lblLocalEntregaProcesso, 0, 3, 1, 3);
    grade->addWidget(DBEdit3, 1, 3);
    grade->addWidget(b_Local, 1, 4);
    grade->addWidget(DBText3, 1, 5);
    grade->addWidget(DBCkB_Redespacho, 0, 6);
    grade->addWidget(lblDestino, 1, 6);
    grade->addWidget(DBCkB_Contrato, 0, 7);
    grade->addWidget(GroupBoxOrdensCompra, 0, 8, 2, 1);
    grade->setColumnStretch(2, 3);
    grade->setColumnStretch(5, 2);
    mainLayout()->addWidget(cabecalho);
}

void TF_CotacaoCompraDetalhe::montaColunaMateriais() {
    pnlLabels = new QFrame(this);
    pnlLabels->setObjectName(QStringLiteral("pnlLabels"));
    pnlLabels->setFixedWidth(226);
    auto* coluna = new QVBoxLayout(pnlLabels);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto* barra = new QFrame(pnlLabels);
    barra->setObjectName(QStringLiteral("pnlBarraMateriais"));
    barra->setFixedHeight(kAlturaCabecalho);
    b_AdicionaSolicitacao = new TSpeedButton(barra, QStringLiteral("b_AdicionaSolicitacao"));
    b_AdicionaSolicitacao->setGeometry(2, 2, 108, 24);
    b_ExcluiSolicitacao = new TSpeedButton(barra, QStringLiteral("b_ExcluiSolicitacao"));
    b_ExcluiSolicitacao->setGeometry(112, 2, 108, 24);
    btnAdicionaFornecedor = new TSpeedButton(barra, QStringLiteral("btnAdicionaFornecedor"));
    btnAdicionaFornecedor->setGeometry(2, 28, 140, 24);
    imgBRCFOOD = new QLabel(barra);
    imgBRCFOOD->setObjectName(QStringLiteral("imgBRCFOOD"));
    imgBRCFOOD->setGeometry(150, 28, 70, 24);
    imgBRCFOOD->setAlignment(Qt::AlignCenter);
    imgBRCFOOD->setStyleSheet(
        QStringLiteral("color: white; background: darkgreen; font-weight: bold"));
    imgBRCFOOD->setText(QStringLiteral("BRC FOOD"));
    imgBRCFOOD->hide();
    coluna->addWidget(barra);

    cxGridDBTableView5 = new TcxGridDBTableView(pnlLabels, QStringLiteral("cxGridDBTableView5"));
    cxGridDBTableView5->setDataSource(DS_Material);
    cxGridDBTableView5->BeginUpdate();
    cxGridDBTableView5->addColumn(QStringLiteral("cxGridDBTableView5NOME_MATERIAL"),
                                  QStringLiteral("NOME_MATERIAL"), QString(), 120);
    cxGridDBTableView5->addColumn(QStringLiteral("cxGridDBTableView5QUANTIDADE_SOLICITACAO"),
                                  QStringLiteral("QUANTIDADE_SOLICITACAO"), QString(), 42);
    cxGridDBTableView5->addColumn(QStringLiteral("cxGridDBTableView5CODIGO_UNIDADE_MEDIDA"),
                                  QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), 30);
    TcxGridColumn* detalhes = cxGridDBTableView5->addColumn(
        QStringLiteral("cxGridDBTableView5DETALHES"), QString(), QString(), 18);
    detalhes->setButtonEdit();
    TcxGridColumn* codigo =
        cxGridDBTableView5->addColumn(QStringLiteral("cxGridDBTableView5CODIGO_MATERIAL"),
                                      QStringLiteral("CODIGO_MATERIAL"), QString(), 0);
    codigo->setVisible(false);
    for (TcxGridColumn* c : cxGridDBTableView5->columnList())
        c->setReadOnly(true);
    cxGridDBTableView5->EndUpdate();
    cxGridDBTableView5->ContentStyle = Padrao;
    cxGridDBTableView5->setReadOnlyGrid(true);
    cxGridDBTableView5->setColumnAutoWidth(true);
    cxGridDBTableView5->setDataRowHeight(kAlturaLinhaGrade);
    cxGridDBTableView5->horizontalHeader()->setFixedHeight(kAlturaTitulosGrade);
    cxGridDBTableView5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxGridDBTableView5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    coluna->addWidget(cxGridDBTableView5, 1);

    auto* rotulos = new QFrame(pnlLabels);
    rotulos->setObjectName(QStringLiteral("pnlRotulos"));
    rotulos->setFixedHeight(kAlturaRodape);
    for (int i = 0; i < 12; ++i) {
        auto* l = new QLabel(rotulos);
        l->setObjectName(QStringLiteral("lblCabecalho%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const int y = i < 11 ? linhaDados(i) : kAlturaDados + kLinhaFormatoEnvio;
        l->setGeometry(4, y, 216, kAlturaLinhaDados - 1);
        lblCabecalhos << l;
    }
    coluna->addWidget(rotulos);
}

void TF_CotacaoCompraDetalhe::montaColunaValorIdeal() {
    pnlFornecedorTotal = new QFrame(this);
    pnlFornecedorTotal->setObjectName(QStringLiteral("pnlFornecedorTotal"));
    pnlFornecedorTotal->setFixedWidth(102);
    auto* coluna = new QVBoxLayout(pnlFornecedorTotal);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addSpacing(kAlturaCabecalho);
    cxGridTotal = new TcxGridDBTableView(pnlFornecedorTotal, QStringLiteral("cxGridTotal"));
    cxGridTotal->setDataSource(DS_Material);
    TcxGridColumn* ideal = cxGridTotal->addColumn(QStringLiteral("cxGridTotalMENOR_VALOR"),
                                                  QStringLiteral("MENOR_VALOR"), QString(), 100);
    ideal->setReadOnly(true);
    ideal->setFooterSummary(framework::TcxSummaryKind::skSum, QStringLiteral(",0.00"));
    cxGridTotal->setFooterVisible(true);
    cxGridTotal->ContentStyle = Valor_Ideal;
    cxGridTotal->setReadOnlyGrid(true);
    cxGridTotal->setColumnAutoWidth(true);
    cxGridTotal->setDataRowHeight(kAlturaLinhaGrade);
    cxGridTotal->horizontalHeader()->setFixedHeight(kAlturaTitulosGrade);
    cxGridTotal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxGridTotal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    coluna->addWidget(cxGridTotal, 1);
    coluna->addSpacing(kAlturaRodape);
}

void TF_CotacaoCompraDetalhe::ligaEventos() {
    using framework::onClick;
    onClick(B_Localiza, this, [this] { B_LocalizaClick(); });
    onClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    onClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    onClick(b_Local, this, [this] { b_LocalClick(); });
    DBEdit3->onExit = [this](QWidget*) { DBEdit3Exit(); };
    connect(DBCkB_Redespacho, &QCheckBox::clicked, this,
            data::guard([this](bool) { DBCkB_RedespachoClick(); }));
    connect(TimerHint, &QTimer::timeout, this,
            [this] { data::guarded([this] { TimerHintTimer(); }); });
    focoConexao_ =
        connect(qApp, &QApplication::focusChanged, this,
                data::guard([this](QWidget* antes, QWidget* agora) { focoMudou(antes, agora); }));
    // The material list's scroll bar moves every grid; so does the wheel over any of them.
    for (TcxGridDBTableView* v : {cxGridDBTableView5, cxGridTotal})
        connect(v->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int valor) { sincronizaRolagem(valor); });
}

void TF_CotacaoCompraDetalhe::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Compra de Suprimentos"));
    lblProcessoCompra->setText(tr("Processo Compra"));
    lblDataAbertura->setText(tr("Data Abertura"));
    lblDescricao->setText(tr("Descrição"));
    lblLocalEntregaProcesso->setText(tr("Local Entrega"));
    b_Local->setText(QStringLiteral("..."));
    DBCkB_Redespacho->setText(tr("Redespacho"));
    DBCkB_Contrato->setText(tr("Contrato"));
    GroupBoxOrdensCompra->setTitle(tr(" Ordens de Compras "));
    B_Localiza->setText(tr("Localiza"));
    B_Localiza->setToolTip(tr("Atualiza Tela"));
    b_EnviarConvite->setText(tr("Enviar Convites"));
    b_EnviarConvite->setToolTip(tr("Enviar convites da orden de compra "));
    legendasDosBotoes();
    SpeedButton3->setText(QStringLiteral("|<"));
    SpeedButton3->setToolTip(tr("Inicio dos Fornecedores"));
    SpeedButton2->setText(QStringLiteral(">|"));
    SpeedButton2->setToolTip(tr("Final dos Fornecedores"));
    b_AdicionaSolicitacao->setText(tr("Incluir Solicitação"));
    b_ExcluiSolicitacao->setText(tr("Excluir Solicitação"));
    btnAdicionaFornecedor->setText(tr("Incluir Participante"));
    cxGridDBTableView5->Columns(0)->setCaption(tr("Material"));
    cxGridDBTableView5->Columns(1)->setCaption(tr("Qtde"));
    cxGridDBTableView5->Columns(2)->setCaption(tr("Und"));
    cxGridTotal->Columns(0)->setCaption(tr("Valor Ideal"));
    const QStringList rotulos{tr("Local Entrega"),   tr("Prazo Entrega"), tr("Validade"),
                              tr("Prazo Pagamento"), tr("Moeda"),         tr("Frete por Conta"),
                              tr("Valor Frete"),     tr("Observações"),   tr("Total"),
                              tr("Desconto"),        tr("Acréscimo"),     tr("Formato Envio")};
    for (int i = 0; i < rotulos.size(); ++i)
        lblCabecalhos[i]->setText(rotulos[i]);
    for (PainelFornecedor* p : paineis_)
        p->retranslateUi();
}

// --- the record form's operations ------------------------------------------------------------

void TF_CotacaoCompraDetalhe::NovoRegistro(Query* query) {
    DS_Maintable->setDataSet(query);
    TF_DetailGrid2::NovoRegistro(query);
}

void TF_CotacaoCompraDetalhe::AlteraRegistro(Query* query) {
    DS_Maintable->setDataSet(query);
    TF_DetailGrid2::AlteraRegistro(query);
}

QVariant TF_CotacaoCompraDetalhe::processo(const QString& campo) const {
    if (!MainTable)
        throw data::DatasetError(QStringLiteral("Processo de compra não informado"));
    return MainTable->fieldByName(campo)->value();
}

// --- creation, opening and closing ------------------------------------------------------------

void TF_CotacaoCompraDetalhe::FormCreate() {
    TF_DetailGrid2::FormCreate();
    FUltimoIndiceFornecedorCriado = 0;
    TimerHint->setInterval(5000);
}

void TF_CotacaoCompraDetalhe::FormShow() {
    somenteLeitura_ = SaveObjectsNow;
    setWindowState(windowState() | Qt::WindowMaximized);
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
    Aguarde aguarde(this, tr("Carregando dados. Por favor aguarde..."));
    FInserindoFornecedor = false;
    FItensRastreados = -1;
    v_permiteAlterar = int(data::variantToInt(BuscaValor(
        QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("PERMITE_PRORROGAR_ENTR_VENC"),
        QStringLiteral("USERNAME"), UsuarioAtual())));
    Q_VerificaConversao->close();
    Q_VerificaConversao->paramByName(QStringLiteral("id_cotacao_compra"))
        .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
    Q_VerificaConversao->open();
    abreParametros();
    const int n = TotalFornecedores(true);
    const QString formatos = FormatosEnvioProposta();
    for (int i = 1; i <= n; ++i) {
        CriaPainelFornecedor(i);
        PainelFornecedor* p = painelFornecedor(i);
        p->ComboProposta->clear();
        p->ComboProposta->addItems(formatos.split(QLatin1Char('\n')));
    }
    MontarAbrirQueryMaterial();
    OpenQueryFornecedor();
    for (int i = 1; i <= n; ++i)
        rdgFretePorContaClick(painelFornecedor(i)->rdgFretePorConta);
    aplicaRegrasDaAbertura();
    Q_Dados_Empresa->close();
    Q_Dados_Empresa->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(processo(QStringLiteral("CODIGO_EMPRESA")));
    Q_Dados_Empresa->open();
    DBCkB_RedespachoClick();
    AtualizaGridsFornecedores();
    SpeedButton3Click();
    if (somenteLeitura_) {
        Q_Material->setReadOnly(true);
        for (int i = 1; i <= n; ++i)
            painelFornecedor(i)->somenteLeitura();
    } else {
        Q_Material->setReadOnly(false);
        for (PainelFornecedor* p : paineis_)
            p->PanelFornecedorCotacao->setEnabled(true);
    }
}

void TF_CotacaoCompraDetalhe::abreParametros() {
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(processo(QStringLiteral("CODIGO_EMPRESA")));
    Q_Parametros->paramByName(QStringLiteral("dias_emissao"))
        .setAsString(tr("dias a contar da Data Emissão da O.C."));
    Q_Parametros->paramByName(QStringLiteral("dias_aprovacao"))
        .setAsString(tr("dias a contar da Data Aprovação da O.C."));
    Q_Parametros->paramByName(QStringLiteral("dias_envio"))
        .setAsString(tr("dias a contar da Data Envio da O.C."));
    Q_Parametros->paramByName(QStringLiteral("dias")).setAsString(tr("dias"));
    Q_Parametros->open();
}

bool TF_CotacaoCompraDetalhe::existeVencedor() {
    Q_ExisteVencedor->close();
    Q_ExisteVencedor->paramByName(QStringLiteral("id_cotacao_compra"))
        .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
    Q_ExisteVencedor->open();
    return !Q_ExisteVencedor->isEmpty();
}

bool TF_CotacaoCompraDetalhe::existeOrdemCompra() {
    Q_ExisteOrdemCompra->close();
    Q_ExisteOrdemCompra->paramByName(QStringLiteral("ano_processo"))
        .setValue(processo(QStringLiteral("ANO_PROCESSO")));
    Q_ExisteOrdemCompra->paramByName(QStringLiteral("numero_processo"))
        .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
    Q_ExisteOrdemCompra->open();
    return !Q_ExisteOrdemCompra->isEmpty();
}

void TF_CotacaoCompraDetalhe::aplicaRegrasDaAbertura() {
    const int n = int(paineis_.size());
    comOrdens_ = existeOrdemCompra();
    if (comOrdens_) {
        for (QWidget* w :
             {static_cast<QWidget*>(b_EnviarConvite), static_cast<QWidget*>(btnAdicionaFornecedor),
              static_cast<QWidget*>(b_AdicionaSolicitacao),
              static_cast<QWidget*>(b_ExcluiSolicitacao), static_cast<QWidget*>(DBCkB_Redespacho),
              static_cast<QWidget*>(b_vencedor)})
            w->setEnabled(false);
        legendasDosBotoes();
        for (int i = 0; i < n; ++i) {
            PainelFornecedor* p = paineis_[size_t(i)];
            p->PanelFornecedorBotoes->setEnabled(false);
            p->btnVencedor->setEnabled(false);
            p->btnAlteraVencedor->setEnabled(false);
            p->btnEncerrarCotacao->setEnabled(false);
        }
        b_FecharCotacao->setEnabled(true);
        GroupBoxOrdensCompra->show();
        return;
    }
    for (PainelFornecedor* p : paineis_)
        p->PanelFornecedorBotoes->setEnabled(true);
    DBCkB_Redespacho->setEnabled(true);
    GroupBoxOrdensCompra->hide();
    HabilitaDesabilitaBotaoVencedor();
    const bool vencedor = existeVencedor();
    comVencedor_ = vencedor;
    legendasDosBotoes();
    b_FecharCotacao->setEnabled(vencedor);
    b_EnviarConvite->setEnabled(!vencedor);
    btnAdicionaFornecedor->setEnabled(!vencedor);
    for (PainelFornecedor* p : paineis_) {
        p->btnVencedor->setEnabled(vencedor);
        p->btnAlteraVencedor->setEnabled(vencedor);
        p->btnEncerrarCotacao->setEnabled(!vencedor);
    }
}

void TF_CotacaoCompraDetalhe::legendasDosBotoes() {
    b_vencedor->setText(comVencedor_ || comOrdens_ ? tr("Limpar Venced&or")
                                                   : tr("&Obter Vencedor"));
    b_FecharCotacao->setText(comOrdens_ ? tr("&Reabrir Compra") : tr("&Fechar Compra"));
}

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaBotaoVencedor() {
    int fornecedores = 0, encerrados = 0;
    // Positions beyond the process's suppliers keep the rows of the process opened before.
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i) {
        Query* q = painelFornecedor(i)->Q_Fornecedor;
        if (!q->active() || q->isEmpty())
            continue;
        ++fornecedores;
        if (q->fieldByName(QStringLiteral("ENCERRADA"))->asInteger() == 1)
            ++encerrados;
    }
    const bool todos = fornecedores > 0 && encerrados == fornecedores;
    b_vencedor->setEnabled(todos);
    b_AdicionaSolicitacao->setEnabled(!todos);
    b_ExcluiSolicitacao->setEnabled(!todos);
}

void TF_CotacaoCompraDetalhe::FormClose(framework::CloseAction& action) {
    TF_DetailGrid2::FormClose(action);
    if (action == framework::CloseAction::None || !MainTable)
        return;
    struct Fechando {
        bool& f;
        ~Fechando() { f = false; }
    } fechando{fechando_ = true};
    TimerHint->stop();
    if (!somenteLeitura_ && MainTable->active()) {
        const bool vencedor = existeVencedor();
        if (!vencedor && Q_Material->active() &&
            (Q_Material->updatesPending() || RegistroAlterado(Q_Material))) {
            Q_Material->edit();
            Q_Material->post();
        }
        for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i) {
            Query* q = painelFornecedor(i)->Q_Fornecedor;
            if ((!vencedor || soProrrogacao(*q)) && q->active() &&
                (q->updatesPending() || RegistroAlterado(q)))
                q->post();
        }
    }
    if (F_CotacaoCompra && F_CotacaoCompra->B_Localiza)
        F_CotacaoCompra->B_Localiza->click();
}

// --- supplier positions -----------------------------------------------------------------------

int TF_CotacaoCompraDetalhe::TotalFornecedores(bool) {
    Q_TotalFornecedores->close();
    Q_TotalFornecedores->paramByName(QStringLiteral("ano_processo"))
        .setValue(processo(QStringLiteral("ANO_PROCESSO")));
    Q_TotalFornecedores->paramByName(QStringLiteral("numero_processo"))
        .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
    Q_TotalFornecedores->open();
    const int total = int(Q_TotalFornecedores->fieldByName(QStringLiteral("TOTAL"))->asInteger());
    Q_TotalFornecedores->close();
    nFornecedores_ = total;
    return total;
}

QObject* TF_CotacaoCompraDetalhe::BuscaComponenteFornecedor(const QString& ANome) const {
    if (QObject* o = componentes_.value(ANome))
        return o;
    return findChild<QObject*>(ANome);
}

QString TF_CotacaoCompraDetalhe::SufixoNomeComponente(const QString& ANome) {
    const qsizetype i = ANome.lastIndexOf(QLatin1Char('_'));
    return i < 0 ? ANome : ANome.mid(i);
}

PainelFornecedor* TF_CotacaoCompraDetalhe::painelFornecedor(int n) const {
    return n >= 1 && n <= int(paineis_.size()) ? paineis_[size_t(n - 1)] : nullptr;
}

PainelFornecedor* TF_CotacaoCompraDetalhe::painelDe(const QObject* componente) const {
    if (!componente)
        return nullptr;
    bool ok = false;
    const int n = SufixoNomeComponente(componente->objectName()).mid(1).toInt(&ok);
    return ok ? painelFornecedor(n) : nullptr;
}

PainelFornecedor* TF_CotacaoCompraDetalhe::painelDoDataset(const Query* q) const {
    PainelFornecedor* p = painelDe(q);
    return p && p->Q_Fornecedor == q ? p : nullptr;
}

void TF_CotacaoCompraDetalhe::CriaPainelFornecedor(int n) {
    if (n < 1 || BuscaComponenteFornecedor(QStringLiteral("Upd_Fornecedor_%1").arg(n)))
        return;
    // Positions are built in order; a gap is filled on the way.
    for (int i = int(paineis_.size()) + 1; i <= n; ++i) {
        if (Q_Material->active())
            Q_Material->close();
        auto* p = new PainelFornecedor(this, i, ScrollBoxConteudo);
        paineis_.push_back(p);
        for (QObject* o : p->componentes())
            componentes_.insert(o->objectName(), o);
        connect(p->cxGridFor->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int valor) { sincronizaRolagem(valor); });
        ++FUltimoIndiceFornecedorCriado;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void TF_CotacaoCompraDetalhe::PosicionaPaineisFornecedores(bool AOcultarTodos) {
    int esquerda = 0;
    const int altura = ScrollBox1->viewport()->height();
    for (int i = 1; i <= FUltimoIndiceFornecedorCriado; ++i) {
        PainelFornecedor* p = painelFornecedor(i);
        if (AOcultarTodos || i > nFornecedores_) {
            p->hide();
            continue;
        }
        p->setGeometry(esquerda, 0, p->width(), altura);
        p->show();
        esquerda += p->width();
    }
    ScrollBoxConteudo->resize(std::max(esquerda, 1), altura);
}

void TF_CotacaoCompraDetalhe::OpenQueryFornecedor() {
    PosicionaPaineisFornecedores(true);
    struct Reposiciona {
        TF_CotacaoCompraDetalhe* f;
        ~Reposiciona() {
            data::guarded([this] { f->PosicionaPaineisFornecedores(false); });
        }
    } reposiciona{this};
    const int n = TotalFornecedores(true);
    const QVariant ano = processo(QStringLiteral("ANO_PROCESSO"));
    const QVariant numero = processo(QStringLiteral("NUMERO_PROCESSO"));
    int esquerda = 0;
    for (int i = 1; i <= n; ++i) {
        CriaPainelFornecedor(i);
        PainelFornecedor* p = painelFornecedor(i);
        Query* q = p->Q_Fornecedor;
        q->close();
        q->paramByName(QStringLiteral("ano_processo")).setValue(ano);
        q->paramByName(QStringLiteral("numero_processo")).setValue(numero);
        q->paramByName(QStringLiteral("ordem")).setAsInteger(i);
        q->open();
        const bool temLinha = !q->isEmpty();
        p->txtRazaoFornecedor->setText(
            temLinha ? q->fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->asString()
                     : QString());
        p->txtVendedorFornecedor->setText(
            temLinha ? q->fieldByName(QStringLiteral("VENDEDOR"))->asString() : QString());
        for (QWidget* w : {static_cast<QWidget*>(p->PanelFornecedorBotoes),
                           static_cast<QWidget*>(p->PanelFornecedorCotacao),
                           static_cast<QWidget*>(p->imgFornecedor)})
            w->setVisible(temLinha);
        if (!temLinha) {
            p->hide();
            continue;
        }
        p->move(esquerda, 0);
        p->show();
        esquerda += p->width();
        ExibeTipoEnvioFornecedor(
            q->fieldByName(QStringLiteral("TIPO_ENVIO_PROPOSTA"))->asString().trimmed(),
            p->ComboProposta);
    }
}

void TF_CotacaoCompraDetalhe::AtualizaGridsFornecedores() {
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i)
        painelFornecedor(i)->cxGridFor->viewport()->update();
    cxGridTotal->viewport()->update();
    if (QWidget* rodape = cxGridTotal->footer())
        rodape->update();
}

QString TF_CotacaoCompraDetalhe::FormatosEnvioProposta() {
    if (!Q_Parametros->active())
        abreParametros();
    QStringList itens{tr("Impresso"), tr("E-Mail")};
    if (!Q_Parametros->isEmpty() &&
        Q_Parametros->fieldByName(QStringLiteral("UTILIZA_PROCESSO_WEB"))->asInteger() != 0)
        itens << tr("Web");
    return itens.join(QLatin1Char('\n'));
}

void TF_CotacaoCompraDetalhe::ExibeTipoEnvioFornecedor(const QString& Tipo,
                                                       QComboBox* SenderCombo) {
    int indice = -1;
    if (Tipo == QLatin1String("E"))
        indice = 1;
    else if (Tipo == QLatin1String("I"))
        indice = 0;
    else if (Tipo == QLatin1String("W"))
        indice = !Q_Parametros->isEmpty() &&
                         Q_Parametros->fieldByName(QStringLiteral("UTILIZA_PROCESSO_WEB"))
                                 ->asInteger() == 1
                     ? 2
                     : 1;
    if (indice < 0 || indice >= SenderCombo->count())
        return;
    SenderCombo->setCurrentIndex(indice);
    ComboPropostaClick(SenderCombo);
}

void TF_CotacaoCompraDetalhe::ComboPropostaClick(QObject* Sender) {
    PainelFornecedor* p = painelDe(Sender);
    if (!p)
        return;
    struct Modo {
        const char* legenda;
        const char* dica;
        bool cadastro;
        bool formato;
    };
    static const Modo modos[] = {
        {QT_TR_NOOP("Imprimir Proposta"), QT_TR_NOOP("Imprimir a Proposta Compra"), true, false},
        {QT_TR_NOOP("Enviar Proposta"), QT_TR_NOOP("Enviar por E-mail a Proposta Compra"), true,
         true},
        {QT_TR_NOOP("Enviar Convite"), QT_TR_NOOP("Enviar Convite por E-mail da Proposta Compra"),
         false, false},
    };
    const int i = p->ComboProposta->currentIndex();
    if (i < 0 || i > 2)
        return;
    p->btnEnviarProposta->setText(tr(modos[i].legenda));
    p->btnEnviarProposta->setToolTip(tr(modos[i].dica));
    p->btnCadastroPrazoPagamento->setVisible(modos[i].cadastro);
    p->cmbFormatoAnexo->setVisible(modos[i].formato);
}

void TF_CotacaoCompraDetalhe::VerificaCotacaoEncerrada() {
    if (!existeVencedor())
        return;
    ui::information(tr("Não é possível alterar os dados, a cotação está encerrada!"), this);
    data::raiseAbort();
}

// --- the item list ------------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::MontarAbrirQueryMaterial() {
    const int n = TotalFornecedores(true);
    const QString codigoAtual =
        Q_Material->active() && !Q_Material->isEmpty()
            ? Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->asString()
            : QString();
    Q_Material->close();
    Q_Material->setSql(SqlItensCotacao(n));
    Q_Material->paramByName(QStringLiteral("ano_processo"))
        .setValue(processo(QStringLiteral("ANO_PROCESSO")));
    Q_Material->paramByName(QStringLiteral("numero_processo"))
        .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
    if (n > 0) {
        Q_VerificaConversao->close();
        Q_VerificaConversao->paramByName(QStringLiteral("id_cotacao_compra"))
            .setValue(processo(QStringLiteral("ID_COTACAO_COMPRA")));
        Q_VerificaConversao->open();
        Q_Material->paramByName(QStringLiteral("data_base"))
            .setAsDate(processo(QStringLiteral("DATA_ABERTURA")).toDate());
        Q_Material->paramByName(QStringLiteral("converter"))
            .setAsString(Q_VerificaConversao->fieldByName(QStringLiteral("CONVERTER"))->asString());
    }
    indices_.clear();
    Q_Material->open();
    if (!codigoAtual.isEmpty())
        Q_Material->locate(QStringLiteral("CODIGO_MATERIAL"), codigoAtual);
}

void TF_CotacaoCompraDetalhe::reabreMaterial() {
    if (fechando_)
        return;
    if (adiaReabertura_ > 0) {
        reaberturaPendente_ = true;
        return;
    }
    const QVariant codigo =
        Q_Material->active() && !Q_Material->isEmpty()
            ? Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value()
            : QVariant();
    Q_Material->close();
    indices_.clear();
    Q_Material->open();
    if (!data::isNull(codigo))
        Q_Material->locate(QStringLiteral("CODIGO_MATERIAL"), codigo);
}

void TF_CotacaoCompraDetalhe::comReaberturaUnica(const std::function<void()>& f) {
    ++adiaReabertura_;
    try {
        f();
    } catch (...) {
        if (--adiaReabertura_ == 0 && std::exchange(reaberturaPendente_, false))
            data::guarded([this] { reabreMaterial(); });
        throw;
    }
    if (--adiaReabertura_ == 0 && std::exchange(reaberturaPendente_, false))
        reabreMaterial();
}

void TF_CotacaoCompraDetalhe::Q_MaterialBeforeOpen() {
    FConsultandoMaterial = true;
}

void TF_CotacaoCompraDetalhe::Q_MaterialAfterOpen() {
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{FConsultandoMaterial};
    if (FInserindoFornecedor)
        return;
    const int n = nFornecedores_;
    const QString dinheiro = QStringLiteral(",0.00");
    for (const char* campo : {"MENOR_VALOR", "TOTAL_MENOR_VALOR", "VALOR_ULTIMA_COMPRA"})
        if (data::Field* f = Q_Material->findField(QString::fromLatin1(campo)))
            f->setDisplayFormat(dinheiro);
    static const char* const kDinheiro[] = {"VALOR_IMPOSTO",   "PERCENTUAL_ICMS", "VALOR_TOTAL",
                                            "VALOR_ACRESCIMO", "VALOR_DESCONTO",  "VALOR_ICMS_ST"};
    static const char* const kEditaveis[] = {
        "QUANTIDADE_COMPRA", "UNIDADE_COMPRA", "VALOR_UNITARIO", "VALOR_IMPOSTO",
        "PERCENTUAL_ICMS",   "TIPO_IMPOSTO",   "MARCA",          "PRAZO_ENTREGA",
        "VALOR_ACRESCIMO",   "VALOR_DESCONTO", "VALOR_ICMS_ST",  "CODIGO_MOEDA"};
    const bool vazio = Q_Material->isEmpty();
    for (int i = 1; i <= n; ++i) {
        const QString s = QStringLiteral("_%1").arg(i);
        for (const char* campo : kDinheiro)
            Q_Material->fieldByName(QString::fromLatin1(campo) + s)->setDisplayFormat(dinheiro);
        Q_Material->fieldByName(QStringLiteral("VALOR_UNITARIO") + s)
            ->setDisplayFormat(QStringLiteral(",0.00000"));
        // Open quotations of the first row's supplier take prices; closed ones do not.
        const QVariant encerrada =
            vazio ? QVariant() : Q_Material->fieldByName(QStringLiteral("ENCERRADA") + s)->value();
        const bool editavel = !data::isNull(encerrada) && data::variantToInt(encerrada) <= 0;
        for (const char* campo : kEditaveis)
            Q_Material->fieldByName(QString::fromLatin1(campo) + s)->setReadOnly(!editavel);
    }
    ligaCamposDoMaterial();
    if (Q_Parametros->isEmpty() ||
        Q_Parametros->fieldByName(QStringLiteral("UTILIZA_NORMATIVA_BRC"))->asInteger() != 1) {
        imgBRCFOOD->hide();
        FItensRastreados = -1;
    } else if (vazio) {
        // No item is tracked: the picture of the process opened before must not stay.
        imgBRCFOOD->hide();
        FItensRastreados = -1;
    } else {
        const int rastreados =
            int(Q_Material->fieldByName(QStringLiteral("ITENS_BRC_RASTREADO"))->asInteger());
        imgBRCFOOD->setVisible(rastreados > 0);
        FItensRastreados = rastreados;
    }
}

void TF_CotacaoCompraDetalhe::HabilitaDesabilitaGrid(QObject*) {
    static const char* const kCampos[] = {
        "QUANTIDADE_COMPRA", "UNIDADE_COMPRA", "VALOR_UNITARIO", "VALOR_IMPOSTO",
        "PERCENTUAL_ICMS",   "TIPO_IMPOSTO",   "MARCA",          "VALOR_ACRESCIMO",
        "VALOR_DESCONTO",    "VALOR_ICMS_ST"};
    if (!Q_Material->active() || Q_Material->isEmpty())
        return;
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i) {
        const QString s = QStringLiteral("_%1").arg(i);
        TcxGridColumn* focada = painelFornecedor(i)->cxGridFor->FocusedColumn();
        if (!focada)
            continue;
        bool doItem = false;
        for (const char* campo : kCampos)
            doItem = doItem || focada->FieldName().compare(QString::fromLatin1(campo) + s,
                                                           Qt::CaseInsensitive) == 0;
        if (!doItem)
            continue;
        const bool aberta = Q_Material->fieldByName(QStringLiteral("ENCERRADA") + s)->asString() ==
                            QLatin1String("0");
        for (const char* campo : kCampos)
            Q_Material->fieldByName(QString::fromLatin1(campo) + s)->setReadOnly(!aberta);
        Q_Material->fieldByName(QStringLiteral("CODIGO_MOEDA") + s)->setReadOnly(!aberta);
    }
}

// --- layout and scrolling -----------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::alinhaColunas() {
    // A horizontal scroll bar under the suppliers shortens their grids: the left columns leave
    // the same room at the bottom, so that every row stays level.
    const int margem = ScrollBox1->height() - ScrollBox1->viewport()->height();
    for (QFrame* coluna : {pnlLabels, pnlFornecedorTotal})
        coluna->layout()->setContentsMargins(0, 0, 0, std::max(margem, 0));
}

void TF_CotacaoCompraDetalhe::sincronizaRolagem(int valor) {
    if (rolando_)
        return;
    rolando_ = true;
    for (TcxGridDBTableView* v : {cxGridDBTableView5, cxGridTotal})
        v->verticalScrollBar()->setValue(valor);
    for (int i = 1; i <= std::min(nFornecedores_, int(paineis_.size())); ++i)
        painelFornecedor(i)->cxGridFor->verticalScrollBar()->setValue(valor);
    rolando_ = false;
}

void TF_CotacaoCompraDetalhe::SpeedButton3Click() {
    ScrollBox1->horizontalScrollBar()->setValue(0);
}

void TF_CotacaoCompraDetalhe::SpeedButton2Click() {
    ScrollBox1->horizontalScrollBar()->setValue(817);
}

void TF_CotacaoCompraDetalhe::moveAoLado(PainelFornecedor* p, int sentido) {
    if (!p)
        return;
    Painel = p;
    std::vector<PainelFornecedor*> visiveis;
    for (PainelFornecedor* q : paineis_)
        if (q->isVisibleTo(ScrollBoxConteudo))
            visiveis.push_back(q);
    std::sort(visiveis.begin(), visiveis.end(),
              [](PainelFornecedor* a, PainelFornecedor* b) { return a->x() < b->x(); });
    const auto it = std::find(visiveis.begin(), visiveis.end(), p);
    if (it == visiveis.end())
        return;
    const auto i = it - visiveis.begin();
    const auto j = i + sentido;
    if (j < 0 || j >= std::ssize(visiveis))
        return;
    std::swap(visiveis[size_t(i)], visiveis[size_t(j)]);
    int esquerda = 0;
    for (PainelFornecedor* q : visiveis) {
        q->move(esquerda, 0);
        esquerda += q->width();
    }
}

void TF_CotacaoCompraDetalhe::btnVoltaClick(QObject* Sender) {
    moveAoLado(painelDe(Sender), -1);
}

void TF_CotacaoCompraDetalhe::btnAvancaClick(QObject* Sender) {
    moveAoLado(painelDe(Sender), +1);
}

void TF_CotacaoCompraDetalhe::B_LocalizaClick() {
    Aguarde aguarde(this, tr("Carregando dados. Por favor aguarde..."));
    MontarAbrirQueryMaterial();
    OpenQueryFornecedor();
    AtualizaGridsFornecedores();
}

// --- grid events --------------------------------------------------------------------------------

TcxStyle* TF_CotacaoCompraDetalhe::cxGridForStylesGetContentStyle(TcxGridDBTableView* Sender,
                                                                  int Row) {
    if (FConsultandoMaterial)
        return nullptr;
    PainelFornecedor* p = painelDe(Sender);
    if (!p)
        return nullptr;
    const int n = p->indice();
    const bool impar = p->impar();
    const bool varios =
        Q_Parametros->active() && !Q_Parametros->isEmpty() &&
        Q_Parametros->fieldByName(QStringLiteral("PERMITE_VARIOS_VENCEDORES"))->asInteger() != 0;
    bool vence = false;
    if (varios) {
        vence =
            data::variantToInt(Sender->rowValue(Row, QStringLiteral("VENCEDOR_%1").arg(n))) == 1;
    } else {
        vence = data::variantToInt(Sender->rowValue(Row, QStringLiteral("VENCEDOR"))) == n;
    }
    if (p->btnAlteraVencedor->isVisibleTo(p) != varios)
        p->btnAlteraVencedor->setVisible(varios);
    if (vence)
        return impar ? AzulVencedor : AmareloVencedor;
    return impar ? AzulClaro : AmereloClaro;
}

bool TF_CotacaoCompraDetalhe::cxGridForEditKeyDown(TcxGridDBTableView* Sender, QKeyEvent* Key) {
    if (FConsultandoMaterial || !framework::isEnterKey(Key))
        return false;
    // Enter leaves the cell as Tab does: the editor's value goes in and the next cell follows.
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !Sender->isAncestorOf(editor))
        return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(editor, &tab);
    return true;
}

void TF_CotacaoCompraDetalhe::cxGridForEditKeyPress(TcxGridDBTableView* Sender) {
    if (FConsultandoMaterial)
        return;
    HabilitaDesabilitaGrid(Sender);
}

void TF_CotacaoCompraDetalhe::cxGridExit(QObject*) {
    if (FConsultandoMaterial || !editando(Q_Material))
        return;
    if (!existeVencedor())
        Q_Material->post();
}

void TF_CotacaoCompraDetalhe::focoMudou(QWidget* antes, QWidget* agora) {
    // Another window taking the focus (a dialog, a search) is no exit.
    if (!antes || !agora || agora->window() != this || antes->window() != this)
        return;
    auto dentro = [](const QWidget* pai, const QWidget* w) {
        return w == pai || pai->isAncestorOf(w);
    };
    for (PainelFornecedor* p : paineis_) {
        if (!dentro(p, antes))
            continue;
        if (dentro(p->cxGridFor, antes) && !dentro(p->cxGridFor, agora))
            cxGridExit(p->cxGridFor);
        if (dentro(p->PanelFornecedorCotacao, antes) && !dentro(p->PanelFornecedorCotacao, agora))
            PanelFornecedorCotacaoExit(p->PanelFornecedorCotacao);
        return;
    }
}

QString TF_CotacaoCompraDetalhe::DicaCelula(TcxGridDBTableView* Sender, int Row) {
    if (!Q_Material->active() || Row < 0 || Row >= Q_Material->recordCount())
        return QString();
    TcxGridColumn* focada = Sender->FocusedColumn();
    if (!focada)
        return QString();
    if (Sender == cxGridDBTableView5) {
        if (focada->FieldName().compare(QStringLiteral("NOME_MATERIAL"), Qt::CaseInsensitive))
            return QString();
        QVariant codigo = Sender->rowValue(Row, QStringLiteral("CODIGO_MATERIAL"));
        bool numero = false;
        data::variantToDouble(codigo, &numero);
        if (!numero)
            codigo = Q_Material->fieldByName(QStringLiteral("CODIGO_MATERIAL"))->value();
        TempQuery q({
            QStringLiteral("SELECT /*PRG# 2073*/ F.CODIGO_FUNCIONARIO || ' - ' || F.NOME "
                           "SOLICITANTE"),
            QStringLiteral("  FROM KORVA_MAT.SOLICITACAO_COMPRA S"),
            QStringLiteral("  JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = "
                           "S.CODIGO_FUNCIONARIO"),
            QStringLiteral(" WHERE S.ANO_PROCESSO = :ano_processo"),
            QStringLiteral("   AND S.NUMERO_PROCESSO = :numero_processo"),
            QStringLiteral("   AND S.CODIGO_MATERIAL = :codigo_material"),
            QStringLiteral(" ORDER BY S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO"),
            QStringLiteral(" LIMIT 1"),
        });
        q->paramByName(QStringLiteral("ano_processo"))
            .setValue(processo(QStringLiteral("ANO_PROCESSO")));
        q->paramByName(QStringLiteral("numero_processo"))
            .setValue(processo(QStringLiteral("NUMERO_PROCESSO")));
        q->paramByName(QStringLiteral("codigo_material")).setValue(codigo);
        q->open();
        const QString solicitante = q->isEmpty() ? QString() : q->field(0)->asString();
        return tr("Código: ") +
               data::variantToText(Sender->rowValue(Row, QStringLiteral("CODIGO_MATERIAL"))) +
               QLatin1Char('\n') + tr("Descrição: ") +
               data::variantToText(Sender->rowValue(Row, QStringLiteral("NOME_MATERIAL"))) +
               QStringLiteral("\n\n") + tr("Solicitante: ") + solicitante + QLatin1Char('\n') +
               tr("Marca Solicitada: ") +
               Q_Material->fieldByName(QStringLiteral("MARCA_SOLICITACAO"))->asString();
    }
    PainelFornecedor* p = painelDe(Sender);
    if (!p)
        return QString();
    const QString s = p->sufixo();
    const QString campo = focada->FieldName().toUpper();
    if (campo != QStringLiteral("VALOR_UNITARIO") + s && campo != QStringLiteral("VALOR_TOTAL") + s)
        return QString();
    // Read from the hovered row itself: moving the item list there would save the row being
    // typed and take the focus away from it.
    return DicaMenorValor(Sender->rowValue(Row, QStringLiteral("PERCENTUAL_MENOR_VALOR") + s));
}

void TF_CotacaoCompraDetalhe::cxGridForMouseMove(TcxGridDBTableView* Sender, const QPoint& pos) {
    if (FConsultandoMaterial)
        return;
    const framework::TcxGridHitTest hit = Sender->GetHitTest(pos);
    if (hit.kind != framework::TcxGridHitTest::htCell) {
        TimerHint->stop();
        Sender->HideHint();
        return;
    }
    if (FHintDisplayed && hit.row == FGridRecord && hit.column == FItem)
        return;
    Sender->HideHint();
    TimerHint->stop();
    FGridRecord = hit.row;
    FItem = hit.column;
    const QString texto = DicaCelula(Sender, hit.row);
    if (texto.isEmpty())
        return;
    Sender->ShowHint(texto, Sender->mapToGlobal(pos));
    FHintDisplayed = true;
    TimerHint->start();
}

void TF_CotacaoCompraDetalhe::TimerHintTimer() {
    TimerHint->stop();
    QToolTip::hideText();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    FHintDisplayed = false;
}

// The window filters the whole application's events while it is shown (its keys come first):
// the mouse over the grids, the payment-condition lists' focus and the attachment names' clicks
// are seen there, once each. The supplier box's viewport is also watched before showing.
bool TF_CotacaoCompraDetalhe::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseMove:
        if (watched == cxGridDBTableView5->viewport()) {
            auto* me = static_cast<QMouseEvent*>(e);
            data::guarded([&] {
                cxGridForMouseMove(cxGridDBTableView5,
                                   cxGridDBTableView5->viewport()->mapTo(cxGridDBTableView5,
                                                                         me->position().toPoint()));
            });
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (auto* v = qobject_cast<TcxGridDBTableView*>(watched->parent());
            v && v != cxGridDBTableView5 && v != cxGridTotal && watched == v->viewport()) {
            data::guarded(
                [&] { cxGridForMouseUp(v, v->viewport()->mapTo(v, me->position().toPoint())); });
        } else if (PainelFornecedor* p = painelDe(watched); p && watched == p->txtAnexo) {
            data::guarded([&] { txtAnexoClick(p->txtAnexo); });
        }
        break;
    }
    case QEvent::FocusIn:
        if (PainelFornecedor* p = painelDe(watched); p && watched == p->cmbPrazoPagamento)
            data::guarded([&] { cmbPrazoPagamentoEnter(p->cmbPrazoPagamento); });
        break;
    case QEvent::Resize:
        if (watched == ScrollBox1->viewport())
            data::guarded([&] {
                const int altura = ScrollBox1->viewport()->height();
                ScrollBoxConteudo->resize(ScrollBoxConteudo->width(), altura);
                for (PainelFornecedor* p : paineis_)
                    p->resize(p->width(), altura);
                alinhaColunas();
            });
        break;
    default:
        break;
    }
    return TF_DetailGrid2::eventFilter(watched, e);
}

bool TF_CotacaoCompraDetalhe::FormKeyDown(QKeyEvent* e) {
    QWidget* foco = QApplication::focusWidget();
    if (!foco)
        return false;
    if (foco == DBEdit3)
        return DBEdit3KeyDown(e);
    if (PainelFornecedor* p = painelDe(foco)) {
        if (foco == p->edtLocalEntrega)
            return edtLocalEntregaKeyDown(foco, e);
        if (foco == p->edtMoeda)
            return edtMoedaKeyDown(foco, e);
    }
    if (framework::isEnterKey(e) && foco->property("compras_column").isValid())
        for (PainelFornecedor* p : paineis_)
            if (p->cxGridFor->isAncestorOf(foco))
                return cxGridForEditKeyDown(p->cxGridFor, e);
    return false;
}

namespace {

// F3 in a code field presses its search button when that button can be used.
bool pressionaPesquisa(QKeyEvent* e, TSpeedButton* botao) {
    if (e->key() != Qt::Key_F3 || e->modifiers() != Qt::NoModifier || !botao->isEnabled())
        return false;
    botao->click();
    return true;
}

} // namespace

bool TF_CotacaoCompraDetalhe::DBEdit3KeyDown(QKeyEvent* Key) {
    return pressionaPesquisa(Key, b_Local);
}

bool TF_CotacaoCompraDetalhe::edtLocalEntregaKeyDown(QObject* Sender, QKeyEvent* Key) {
    PainelFornecedor* p = painelDe(Sender);
    return p && pressionaPesquisa(Key, p->btnLocalEntrega);
}

bool TF_CotacaoCompraDetalhe::edtMoedaKeyDown(QObject* Sender, QKeyEvent* Key) {
    PainelFornecedor* p = painelDe(Sender);
    return p && pressionaPesquisa(Key, p->btnMoeda);
}

void TF_CotacaoCompraDetalhe::pnlFornecedorResize(QObject*) {
    alinhaColunas();
}

} // namespace compras::purchasing
