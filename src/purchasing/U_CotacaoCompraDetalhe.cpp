// The workspace window itself: its controls, datasets, styles and pictures, and the binding of
// every event of the window and of each supplier's column to its handler.

#include "U_CotacaoCompraDetalhe.h"

#include "EventHook.h"
#include "PainelFornecedor.h"
#include "U_CotacaoCompraFechamento.h"
#include "data/dbradiogroup.h"
#include "framework/U_Loading.h"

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
#include <QVBoxLayout>
#include <algorithm>

namespace compras::purchasing {

using data::Query;
using framework::TcxGridColumn;
using framework::TcxGridDBTableView;
using framework::TcxStyle;
using framework::TSpeedButton;
using namespace layout;

namespace {

// A status picture: a disc in the supplier's colour with a sign on it.
QPixmap figura(const QColor& fundo, const QString& sinal) {
    // Builds the picture in code, so no image file has to travel with the program. The disc and
    // its sign share one 28 by 28 square, and montaImagens varies only the colour and the sign.
    QPixmap pm(28, 28);
    // A new QPixmap holds undefined content until it is filled. Without this step, whatever was in
    // memory could show in the corners around the disc.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fundo);
    p.setPen(QPen(Qt::darkGray, 1));
    // The circle covers 1 to 27 in both directions. The one-pixel margin leaves room for the
    // outline, which is drawn half outside the rectangle and would otherwise be cut at the edge.
    p.drawEllipse(QRectF(1, 1, 26, 26));
    QFont f = p.font();
    f.setBold(true);
    // The size is given in pixels, not points, so the sign keeps its proportion to the 28-pixel
    // disc whatever the resolution of the screen.
    f.setPixelSize(14);
    p.setFont(f);
    // drawText takes its colour from the pen, which was dark grey for the outline, so the pen must
    // change before the sign is drawn.
    p.setPen(Qt::black);
    p.drawText(pm.rect(), Qt::AlignCenter, sinal);
    return pm;
}

} // namespace

// --- construction ------------------------------------------------------------------------------

TF_CotacaoCompraDetalhe::TF_CotacaoCompraDetalhe(QWidget* parent)
    : TF_DetailGrid2(parent, QStringLiteral("F_CotacaoCompraDetalhe")) {
    // The order of these calls matters. The grids take their ContentStyle from montaEstilos, and
    // the header fields and grids bind to the data sources made by montaDados, so both must run
    // before any montaCabecalho or montaColuna call.
    montaEstilos();
    montaImagens();
    montaDados();
    montaBarra();
    montaCabecalho();
    // The body is a row of three: the material list and the ideal value column with fixed widths,
    // and the suppliers' scroll area, which has the only stretch and so takes all the remaining
    // width.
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
    // The area scrolls sideways only. Moving up and down happens inside the grids, which
    // sincronizaRolagem handles, so a vertical bar here would shift the suppliers' columns away
    // from the material rows.
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content widget keeps the size the code gives it: encostaPaineis sets its width to the
    // sum of the visible columns. If this were true, the scroll area would resize the widget to
    // fit the viewport itself.
    ScrollBox1->setWidgetResizable(false);
    ScrollBoxConteudo = new QWidget;
    ScrollBoxConteudo->setObjectName(QStringLiteral("ScrollBoxConteudo"));
    ScrollBox1->setWidget(ScrollBoxConteudo);
    corpo->addWidget(ScrollBox1, 1);
    TimerHint = new QTimer(this);
    TimerHint->setObjectName(QStringLiteral("TimerHint"));
    // The timer repeats until stopped. It is only created here: neither its interval nor its start
    // is set in the constructor.
    TimerHint->setSingleShot(false);
    F_CotacaoCompraDetalheFechamento =
        framework::CriaForm<TF_CotacaoCompraDetalheFechamento>(this, this);
    // Events are bound once every control, the scroll area and the timer exist, because
    // ligaEventos uses those pointers directly.
    ligaEventos();
    FirstTabField = DBEdit1;
    // Comes last because it writes into the labels, buttons and grid columns created above. Most
    // of them have no text until this call.
    retranslateUi();
}

// The body of a destructor runs before the base classes delete the child widgets, so every control
// can still be reached here. That is why the unhooking must be done now and not left to Qt's own
// clean-up.
TF_CotacaoCompraDetalhe::~TF_CotacaoCompraDetalhe() {
    // Destroying the controls moves the focus and resizes them: nothing of this window may hear
    // of it any more.
    disconnect(focoConexao_);
    // The pointers are guarded: a hook that has already been destroyed reads as null, and deleting
    // null does nothing.
    for (const QPointer<QObject>& g : ganchos_)
        delete g.data();
    delete FLoading;
    // The grids go before the item list they show.
    for (PainelFornecedor* p : paineis_)
        p->cxGridFor->setDataSource(nullptr);
}

void TF_CotacaoCompraDetalhe::montaEstilos() {
    // Each style has the window as its parent and lives as long as it does. QColor() is an invalid
    // colour, so Padrao is handed neither a background nor a text colour of its own.
    auto estilo = [this](const char* nome, const QColor& fundo, const QColor& texto, bool negrito) {
        auto* s = new TcxStyle(this, QString::fromLatin1(nome), fundo, texto);
        if (negrito)
            s->setBold(true);
        return s;
    };
    AzulClaro = estilo("AzulClaro", QColor(215, 255, 255), QColor(), false);
    AmereloClaro = estilo("AmereloClaro", QColor(255, 255, 206), QColor(), false);
    // Each light band has a stronger counterpart with bold blue text: (215, 255, 255) goes with
    // (0, 255, 255), and (255, 255, 206) with (255, 255, 128). A change to one shade should keep
    // the pair recognisable.
    AzulVencedor = estilo("AzulVencedor", QColor(0, 255, 255), QColor(Qt::blue), true);
    AmareloVencedor = estilo("AmareloVencedor", QColor(255, 255, 128), QColor(Qt::blue), true);
    Valor_Ideal = estilo("Valor_Ideal", QColor(225, 255, 225), QColor(), true);
    Padrao = estilo("Padrao", QColor(), QColor(), false);
}

// The first two pictures have fixed colours, green and red. The others come in pairs, one per
// band: the disc takes corFaixa(1) or corFaixa(2), and the sign (✓, W or $) tells the pictures of
// a band apart.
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
    // The header controls bind to this source by field name, so it has to exist before
    // montaCabecalho. No dataset is attached to it in this method, unlike DS_Material below.
    DS_Maintable = new data::DataSource(this, QStringLiteral("DS_Maintable"));

    Q_Material = new Query(this, QStringLiteral("Q_Material"));
    Q_Material->setCachedUpdates(true);
    // Item values are written by the handlers of the item list, never by this object.
    Upd_Material = new data::UpdateSql(this, QStringLiteral("Upd_Material"));
    // The update object is attached without any SQL statement being set here. Together with the
    // cached updates, this leaves the writing of values to the handlers.
    Q_Material->setUpdateObject(Upd_Material);
    DS_Material = new data::DataSource(this, QStringLiteral("DS_Material"));
    // The material list and the ideal value grid both show this source, so a row in one is the
    // same item as the row at that position in the other. Their heights and scrolling are kept
    // equal for that reason.
    DS_Material->setDataSet(Q_Material);

    Q_Parametros = new Query(this, QStringLiteral("Q_Parametros"));
    // One company's settings. The CASE picks one of four texts passed as parameters, so all four
    // must be set along with :codigo_empresa: method 'V' gives :dias_envio, a null method counts
    // as 'E' and gives :dias_emissao, and an unlisted code gives :dias. The columns wrapped in
    // COALESCE come back as 0 when null, but the others, such as UTILIZA_PROCESSO_WEB, can still
    // be null.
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
    // The LEFT JOINs keep the company's row even when it has no parameters or no automatic text;
    // those columns are then null. In the address, a street "RUA A" with number 10 gives "RUA A,
    // 10", and with a null number just "RUA A". The buyer's name is looked up by the database
    // user; LIMIT 1 with the ordering takes the lowest employee code, because a subquery used as a
    // column may return only one row.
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
    // An existence test: one row means that some supplier of the process has a winning item, and
    // an empty result means none has. The winner flag is on the item, so the query goes through
    // the supplier row to reach the process.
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
    // Orders are found by the year and number of the process, not by its id. Several rows may come
    // back, one for each order, each as year and number: 2024 and 15 give "2024/15".
    Q_ExisteOrdemCompra->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ ANO_ORDEM_COMPRA || '/' || NUMERO_ORDEM_COMPRA "
                       "ORDEM_COMPRA"),
        QStringLiteral("  FROM KORVA_MAT.ORDEM_COMPRA"),
        QStringLiteral(" WHERE ANO_PROCESSO = :ano_processo"),
        QStringLiteral("   AND NUMERO_PROCESSO = :numero_processo"),
        QStringLiteral(" ORDER BY NUMERO_ORDEM_COMPRA"),
    });

    Q_VerificaConversao = new Query(this, QStringLiteral("Q_VerificaConversao"));
    // Tells whether the suppliers quote in more than one currency. Codes 1, 1 and 2 count as two
    // distinct values and give 'S'. Null codes are not counted, so 1 and null give 'N'. With no
    // GROUP BY there is always exactly one row, and a process without suppliers gives 'N'.
    Q_VerificaConversao->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ CASE WHEN COUNT(DISTINCT CODIGO_MOEDA) > 1 THEN 'S' "
                       "ELSE 'N' END CONVERTER"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR"),
        QStringLiteral(" WHERE ID_COTACAO_COMPRA = :id_cotacao_compra"),
    });

    Q_TotalFornecedores = new Query(this, QStringLiteral("Q_TotalFornecedores"));
    // Counts the suppliers by the year and number of the process, so the quotation row is joined
    // in to reach those columns. COUNT gives one row even when there are no suppliers, with a
    // total of 0.
    Q_TotalFornecedores->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ COUNT(*) TOTAL"),
        QStringLiteral("  FROM KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CCF"),
        QStringLiteral("  JOIN KORVA_MAT.COTACAO_COMPRA CC ON CC.ID_COTACAO_COMPRA = "
                       "CCF.ID_COTACAO_COMPRA"),
        QStringLiteral(" WHERE CC.ANO_PROCESSO = :ano_processo"),
        QStringLiteral("   AND CC.NUMERO_PROCESSO = :numero_processo"),
    });

    Q_ValorIndice = new Query(this, QStringLiteral("Q_ValorIndice"));
    // Gives the factor for converting a value. With :converter = 'N', the same letter
    // Q_VerificaConversao returns for a single currency, the factor is 1 and the index function is
    // not needed. Any other value, null included, falls to the ELSE and looks up the index of the
    // currency on the base date.
    Q_ValorIndice->setSql({
        QStringLiteral("SELECT /*PRG# 2073*/ CASE WHEN :converter = 'N' THEN 1"),
        QStringLiteral("            ELSE KORVA_FIN.VALOR_INDICE(:codigo_moeda, "
                       ":data_base::date) END VALOR_INDICE"),
        QStringLiteral("  FROM DUAL"),
    });

    // The handlers are set while the query is still closed, since nothing in this method opens it,
    // so the first opening already runs them.
    Q_Material->beforeOpen = [this](Query&) { Q_MaterialBeforeOpen(); };
    Q_Material->afterOpen = [this](Query&) { Q_MaterialAfterOpen(); };
    Q_Material->beforePost = [this](Query&) { Q_MaterialBeforePost(); };
    Q_Material->afterPost = [this](Query&) { Q_MaterialAfterPost(); };
    Q_Material->afterInsert = [this](Query&) { Q_MaterialAfterInsert(); };
}

void TF_CotacaoCompraDetalhe::montaBarra() {
    // B_Sair must already exist when this method runs, because each button is placed with
    // reference to it. The dividers in turn need B_Localiza, so they come after the buttons.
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
    // These two are narrow because their captions are just the signs |< and >|; the tooltips set
    // in retranslateUi explain them.
    for (TSpeedButton* b : {SpeedButton3, SpeedButton2})
        b->setFixedWidth(36);
}

void TF_CotacaoCompraDetalhe::montaCabecalho() {
    auto* cabecalho = new QFrame(this);
    cabecalho->setObjectName(QStringLiteral("pnlCabecalho"));
    // The header is a grid of two rows, with most captions in row 0 and their fields in row 1. The
    // bound controls all read the current row of DS_Maintable.
    auto* grade = new QGridLayout(cabecalho);
    grade->setContentsMargins(6, 4, 6, 4);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(2);
    // Creates a label with a name but no text. retranslateUi fills in the captions, except that of
    // lblDestino, which it does not touch.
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
    // Starts disabled: the box shows the flag of the process but cannot be clicked by the user.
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
    // A hidden widget takes no room in a Qt layout, so the header closes up until the group is
    // shown. Its cell spans both rows, which is why the memo can be taller than a single field.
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
    // Only the columns of the description and of the delivery place's description stretch, in the
    // proportion 3 to 2. With 500 pixels to share, they get about 300 and 200.
    grade->setColumnStretch(2, 3);
    grade->setColumnStretch(5, 2);
    mainLayout()->addWidget(cabecalho);
}

void TF_CotacaoCompraDetalhe::montaColunaMateriais() {
    pnlLabels = new QFrame(this);
    pnlLabels->setObjectName(QStringLiteral("pnlLabels"));
    // A starting width only: retranslateUi widens the column when the button captions need more
    // room.
    pnlLabels->setFixedWidth(226);
    auto* coluna = new QVBoxLayout(pnlLabels);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    auto* barra = new QFrame(pnlLabels);
    barra->setObjectName(QStringLiteral("pnlBarraMateriais"));
    // The bar above the grid, the grid's title and row heights, and the strip below it use shared
    // constants. montaColunaValorIdeal uses the same ones, and that is what keeps the rows level
    // across the window. Changing a height in one column alone breaks the alignment.
    barra->setFixedHeight(kAlturaCabecalho);
    b_AdicionaSolicitacao = new TSpeedButton(barra, QStringLiteral("b_AdicionaSolicitacao"));
    // The bar has no layout, so its buttons are placed by hand: the first ends at 2 + 108 = 110
    // and the second begins at 112. retranslateUi computes the two request buttons again from
    // their captions.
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
    // Hidden until something shows it. Its colours and text are fixed here, so showing it needs no
    // further set-up.
    imgBRCFOOD->hide();
    coluna->addWidget(barra);

    cxGridDBTableView5 = new TcxGridDBTableView(pnlLabels, QStringLiteral("cxGridDBTableView5"));
    cxGridDBTableView5->setDataSource(DS_Material);
    // Must stay paired with the EndUpdate below, so that the grid takes all its columns as one
    // change.
    cxGridDBTableView5->BeginUpdate();
    // The order of these calls is relied on: retranslateUi writes its captions to columns 0, 1 and
    // 2 by position. A column added in front of these would receive the wrong caption.
    cxGridDBTableView5->addColumn(QStringLiteral("cxGridDBTableView5NOME_MATERIAL"),
                                  QStringLiteral("NOME_MATERIAL"), QString(), 120);
    cxGridDBTableView5->addColumn(QStringLiteral("cxGridDBTableView5QUANTIDADE_SOLICITACAO"),
                                  QStringLiteral("QUANTIDADE_SOLICITACAO"), QString(), 42);
    cxGridDBTableView5->addColumn(QStringLiteral("cxGridDBTableView5CODIGO_UNIDADE_MEDIDA"),
                                  QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), 30);
    TcxGridColumn* detalhes = cxGridDBTableView5->addColumn(
        QStringLiteral("cxGridDBTableView5DETALHES"), QString(), QString(), 18);
    // This column has no field behind it; it is there to offer a button in each row.
    detalhes->setButtonEdit();
    TcxGridColumn* codigo =
        cxGridDBTableView5->addColumn(QStringLiteral("cxGridDBTableView5CODIGO_MATERIAL"),
                                      QStringLiteral("CODIGO_MATERIAL"), QString(), 0);
    // The code is not meant for the eye: the column is hidden but still ties CODIGO_MATERIAL to
    // the rows of the grid.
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
    // The bar is always shown, so the columns keep their width whether or not the items fit. It is
    // the visible vertical bar here, while the ideal value grid hides its own.
    cxGridDBTableView5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    coluna->addWidget(cxGridDBTableView5, 1);

    auto* rotulos = new QFrame(pnlLabels);
    rotulos->setObjectName(QStringLiteral("pnlRotulos"));
    rotulos->setFixedHeight(kAlturaRodape);
    // One label for each line of a supplier's data. The position in lblCabecalhos must match the
    // list of texts in retranslateUi, which has the same twelve entries in the same order; a
    // thirteenth text there would need another label here.
    for (int i = 0; i < 12; ++i) {
        auto* l = new QLabel(rotulos);
        l->setObjectName(QStringLiteral("lblCabecalho%1").arg(i));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Labels 0 to 10 stand on consecutive data lines. The last, index 11, is placed by a
        // different sum, below the data area, where the sending format belongs.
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
    // This column has neither a bar above nor labels below. Empty spaces of the same heights stand
    // in for them, so that its rows start and end level with the material list.
    coluna->addSpacing(kAlturaCabecalho);
    cxGridTotal = new TcxGridDBTableView(pnlFornecedorTotal, QStringLiteral("cxGridTotal"));
    cxGridTotal->setDataSource(DS_Material);
    TcxGridColumn* ideal = cxGridTotal->addColumn(QStringLiteral("cxGridTotalMENOR_VALOR"),
                                                  QStringLiteral("MENOR_VALOR"), QString(), 100);
    ideal->setReadOnly(true);
    // The footer adds MENOR_VALOR over all items and shows two decimals: 10.50 and 4.25 give
    // 14.75.
    ideal->setFooterSummary(framework::TcxSummaryKind::skSum, QStringLiteral(",0.00"));
    cxGridTotal->setFooterVisible(true);
    cxGridTotal->ContentStyle = Valor_Ideal;
    cxGridTotal->setReadOnlyGrid(true);
    cxGridTotal->setColumnAutoWidth(true);
    cxGridTotal->setDataRowHeight(kAlturaLinhaGrade);
    cxGridTotal->horizontalHeader()->setFixedHeight(kAlturaTitulosGrade);
    cxGridTotal->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Hiding the bar does not disable it. It still moves with the wheel and still reports its
    // value, and ligaEventos relies on that to move the other grids.
    cxGridTotal->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    coluna->addWidget(cxGridTotal, 1);
    coluna->addSpacing(kAlturaRodape);
}

void TF_CotacaoCompraDetalhe::retranslateUi() {
    // The base class goes first, so the texts set below stand over any that it sets for the same
    // controls.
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
    // The two request buttons stand side by side whole: the material column widens for them
    // (the buttons are placed by hand, so the window's caption fitting could not move them).
    const int incluir = std::max(108, b_AdicionaSolicitacao->sizeHint().width());
    // The width of 108 is a minimum; a longer translated caption raises it. Both widths must be
    // measured after the texts are set, because sizeHint depends on them.
    const int excluir = std::max(108, b_ExcluiSolicitacao->sizeHint().width());
    b_AdicionaSolicitacao->setGeometry(2, 2, incluir, 24);
    b_ExcluiSolicitacao->setGeometry(4 + incluir, 2, excluir, 24);
    // The 6 is made of three gaps of 2: left edge, between the buttons, right edge. Widths of 130
    // and 108 put the second button at 134 and make the column 244 wide, while 108 and 108 need
    // just 222, so the minimum of 226 applies.
    pnlLabels->setFixedWidth(std::max(226, 6 + incluir + excluir));
    cxGridDBTableView5->Columns(0)->setCaption(tr("Material"));
    cxGridDBTableView5->Columns(1)->setCaption(tr("Qtde"));
    cxGridDBTableView5->Columns(2)->setCaption(tr("Und"));
    cxGridTotal->Columns(0)->setCaption(tr("Valor Ideal"));
    const QStringList rotulos{tr("Local Entrega"),   tr("Prazo Entrega"), tr("Validade"),
                              tr("Prazo Pagamento"), tr("Moeda"),         tr("Frete por Conta"),
                              tr("Valor Frete"),     tr("Observações"),   tr("Total"),
                              tr("Desconto"),        tr("Acréscimo"),     tr("Formato Envio")};
    // The bound is the number of texts, not of labels, so lblCabecalhos must hold at least as many
    // entries as this list.
    for (int i = 0; i < rotulos.size(); ++i)
        lblCabecalhos[i]->setText(rotulos[i]);
    for (PainelFornecedor* p : paineis_)
        p->retranslateUi();
}

// --- events and their handlers ------------------------------------------------------------------

// The window's own controls.
void TF_CotacaoCompraDetalhe::ligaEventos() {
    using framework::onClick;
    onClick(B_Localiza, this, [this] { B_LocalizaClick(); });
    onClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    onClick(SpeedButton2, this, [this] { SpeedButton2Click(); });
    onClick(b_Local, this, [this] { b_LocalClick(); });
    onClick(b_EnviarConvite, this, [this] { b_EnviarConviteClick(); });
    onClick(b_FecharCotacao, this, [this] { b_FecharCotacaoClick(); });
    onClick(btnAdicionaFornecedor, this, [this] { btnAdicionaFornecedorClick(); });
    onClick(b_AdicionaSolicitacao, this, [this] { b_AdicionaSolicitacaoClick(); });
    onClick(b_ExcluiSolicitacao, this, [this] { b_ExcluiSolicitacaoClick(); });
    onClick(b_vencedor, this, [this] { b_vencedorClick(); });
    // Called without a column, this form serves the window itself; ligaPainelFornecedor calls the
    // one that takes a column.
    ligaDialogosLaterais();
    DBEdit3->onExit = [this](QWidget*) { DBEdit3Exit(); };
    // The handler's result is returned as the hook's own result, so DBEdit3KeyDown decides what
    // becomes of the key. The mouse and resize hooks give back false.
    gancho(DBEdit3, QEvent::KeyPress,
           [this](QEvent* e) { return DBEdit3KeyDown(static_cast<QKeyEvent*>(e)); });
    // clicked is emitted when the user acts on the box, not when the code calls setChecked. Using
    // toggled would also run the handler when the box merely follows the data of another record.
    connect(DBCkB_Redespacho, &QCheckBox::clicked, this,
            data::guard([this](bool) { DBCkB_RedespachoClick(); }));
    connect(TimerHint, &QTimer::timeout, this,
            [this] { data::guarded([this] { TimerHintTimer(); }); });
    // In an item view the mouse events arrive at the viewport, so the hook goes there. Positions
    // are relative to it and must be mapped to the grid: a point at the top of the viewport lies
    // below the title row in the grid's coordinates.
    gancho(cxGridDBTableView5->viewport(), QEvent::MouseMove, [this](QEvent* e) {
        QWidget* area = cxGridDBTableView5->viewport();
        cxGridForMouseMove(
            cxGridDBTableView5,
            area->mapTo(cxGridDBTableView5, static_cast<QMouseEvent*>(e)->position().toPoint()));
        return false;
    });
    // The viewport is watched, not the window, because its height also changes when the horizontal
    // scroll bar appears or goes away.
    gancho(ScrollBox1->viewport(), QEvent::Resize, [this](QEvent*) {
        ajustaAlturaDosFornecedores();
        return false;
    });
    // The signal comes from the application and reports focus changes in all its windows. The
    // connection is kept so that the destructor can cut it before the controls are destroyed.
    focoConexao_ =
        connect(qApp, &QApplication::focusChanged, this,
                data::guard([this](QWidget* antes, QWidget* agora) { focoMudou(antes, agora); }));
    // The material list's scroll bar moves every grid; so does the wheel over any of them.
    for (TcxGridDBTableView* v : {cxGridDBTableView5, cxGridTotal})
        connect(v->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int valor) { sincronizaRolagem(valor); });
}

// Every event of a supplier's column and the handler it runs, handed the column: what a click, an
// exit or a key in a supplier's column does starts here. (Enter in the grid's editor is seen
// first by the window, which sees keys before its controls: FormKeyDown.)
void TF_CotacaoCompraDetalhe::ligaPainelFornecedor(PainelFornecedor* p) {
    using framework::onClick;
    // The supplier's quotation row.
    p->Q_Fornecedor->afterOpen = [this, p](Query&) { Q_FornecedorAfterOpen(p); };
    // This method should run once for each column: hooks, exits and connections add up, so a
    // second call for the same column would run many handlers twice.
    p->Q_Fornecedor->beforePost = [this, p](Query&) { Q_FornecedorBeforePost(p); };
    p->Q_Fornecedor->afterPost = [this](Query& q) { Q_FornecedorAfterPost(q); };

    // The column and its move strip.
    gancho(p, QEvent::Resize, [this, p](QEvent*) {
        // The column arranges its own contents first, and then its neighbours are moved against
        // its new edge. encostaPaineis only moves columns, which sends them no resize event, so
        // this does not set itself off again.
        pnlFornecedorResize(p);
        encostaPaineis();
        return false;
    });
    onClick(p->btnVolta, this, [this, p] { btnVoltaClick(p); });
    onClick(p->btnAvanca, this, [this, p] { btnAvancaClick(p); });

    // The price grid.
    TcxGridDBTableView* grade = p->cxGridFor;
    // The style depends on the supplier and the row; the column argument is ignored, so all cells
    // of a row look alike.
    grade->OnGetContentStyle = [this, p](TcxGridDBTableView*, int row, TcxGridColumn*) {
        return cxGridForStylesGetContentStyle(p, row);
    };
    grade->OnEditKeyDown = [this](TcxGridDBTableView* v, TcxGridColumn*, QKeyEvent* e) {
        return cxGridForEditKeyDown(v, e);
    };
    grade->OnEditKeyPress = [this](TcxGridDBTableView* v, TcxGridColumn*, QKeyEvent*) {
        cxGridForEditKeyPress(v);
    };
    // As with the material list, the release arrives at the viewport, and its position is mapped
    // to the grid before the handler looks at it.
    gancho(grade->viewport(), QEvent::MouseButtonRelease, [this, p, grade](QEvent* e) {
        const QPoint pos = static_cast<QMouseEvent*>(e)->position().toPoint();
        cxGridForMouseUp(p, grade->viewport()->mapTo(grade, pos));
        return false;
    });
    // Watches the grid as an area: moving between the grid and its cell editor, a child of the
    // grid, is not an exit. A plain focus-out on the grid would fire each time an editor opened.
    aoSair(grade, [this, p] { cxGridExit(p); });
    // Every grid reports to the same handler. A scroll bar set to the value it already has emits
    // nothing, so grids that follow one another come to rest instead of answering each other
    // without end.
    connect(grade->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int valor) { sincronizaRolagem(valor); });

    // The header data.
    aoSair(p->PanelFornecedorCotacao, [this, p] { PanelFornecedorCotacaoExit(p); });
    onClick(p->btnLocalEntrega, this, [this, p] { btnLocalEntregaClick(p); });
    // A single control tells its exit through its own onExit; aoSair is for areas made of several
    // widgets, such as the grid and the data panel.
    p->edtLocalEntrega->onExit = [this, p](QWidget*) { edtLocalEntregaExit(p); };
    gancho(p->edtLocalEntrega, QEvent::KeyPress,
           [this, p](QEvent* e) { return edtLocalEntregaKeyDown(p, static_cast<QKeyEvent*>(e)); });
    // The entry is hooked as an event and the exit, below, is taken from onExit, so the two
    // handlers bracket the time the user spends in the payment term.
    gancho(p->cmbPrazoPagamento, QEvent::FocusIn, [this, p](QEvent*) {
        cmbPrazoPagamentoEnter(p);
        return false;
    });
    p->cmbPrazoPagamento->onExit = [this, p](QWidget*) { cmbPrazoPagamentoExit(p); };
    onClick(p->btnCadastroPrazoPagamento, this, [this, p] { btnCadastroPrazoPagamentoClick(p); });
    onClick(p->btnMoeda, this, [this, p] { btnMoedaClick(p); });
    p->edtMoeda->onExit = [this, p](QWidget*) { edtMoedaExit(p); };
    gancho(p->edtMoeda, QEvent::KeyPress,
           [this, p](QEvent* e) { return edtMoedaKeyDown(p, static_cast<QKeyEvent*>(e)); });
    connect(p->rdgFretePorConta, &DBRadioGroup::clicked, this,
            data::guard([this, p] { rdgFretePorContaClick(p); }));
    p->edtValorFrete->onExit = [this, p](QWidget*) { edtValorFreteExit(p); };
    p->edtDesconto->onExit = [this, p](QWidget*) { edtDescontoExit(p); };
    p->edtTipoDesconto->onExit = [this, p](QWidget*) { edtTipoDescontoExit(p); };
    p->edtAcrescimo->onExit = [this, p](QWidget*) { edtAcrescimoExit(p); };
    p->edtTipoAcrescimo->onExit = [this, p](QWidget*) { edtTipoAcrescimoExit(p); };
    onClick(p->btnAdicDocumento, this, [this, p] { btnAdicDocumentoClick(p); });
    onClick(p->btnExcDocumento, this, [this, p] { btnExcDocumentoClick(p); });
    // The release of the mouse over the text serves as its click. The supplier's name below is
    // treated in the same way.
    gancho(p->txtAnexo, QEvent::MouseButtonRelease, [this, p](QEvent*) {
        txtAnexoClick(p);
        return false;
    });

    // The supplier strip.
    onClick(p->btnExcluiFornecedor, this, [this, p] { btnExcluiFornecedorClick(p); });
    gancho(p->txtRazaoFornecedor, QEvent::MouseButtonRelease, [this, p](QEvent*) {
        txtRazaoFornecedorClick(p);
        return false;
    });

    // The buttons.
    onClick(p->btnEnviarProposta, this, [this, p] { EnviarProposta(p); });
    onClick(p->btnEncerrarCotacao, this, [this, p] { EncerrarCotacao(p); });
    onClick(p->btnVencedor, this, [this, p] { AlterarVencedor(p); });
    onClick(p->btnAlteraVencedor, this, [this, p] { AdicionarRemoverVencedor(p); });
    ligaDialogosLaterais(p);
    // Both lists lead to the same handler. activated is emitted when the user picks an entry, even
    // the one already chosen, but not when the code changes the index, so loading a record does
    // not count as a choice.
    for (QComboBox* c : {p->ComboProposta, p->cmbFormatoAnexo})
        connect(c, &QComboBox::activated, this,
                data::guard([this, p](int) { ComboPropostaClick(p); }));
}

void TF_CotacaoCompraDetalhe::gancho(QObject* alvo, QEvent::Type tipo,
                                     std::function<bool(QEvent*)> handler) {
    // Each hook is kept so that the destructor can remove them all before the controls go. A hook
    // made with onEvent directly would escape that clean-up.
    ganchos_.emplace_back(onEvent(alvo, tipo, std::move(handler)));
}

void TF_CotacaoCompraDetalhe::aoSair(QWidget* area, std::function<void()> handler) {
    // Only registers the area; focoMudou does the checking. Handlers run in the order of
    // registration, which matters when one move of the focus leaves two areas at once.
    saidas_.push_back({area, std::move(handler)});
}

void TF_CotacaoCompraDetalhe::focoMudou(QWidget* antes, QWidget* agora) {
    // Another window taking the focus (a dialog, a search) is no exit.
    if (!antes || !agora || agora->window() != this || antes->window() != this)
        return;
    // isAncestorOf is false for the widget itself, so the area has to be compared separately to
    // count as inside.
    auto dentro = [](const QWidget* area, const QWidget* w) {
        return w == area || area->isAncestorOf(w);
    };
    // A handler may build another column (and so add exits): by index, on a copy.
    for (size_t i = 0; i < saidas_.size(); ++i) {
        // The size of the list is read again on each turn, so exits added by a handler are
        // examined in this same pass.
        const QWidget* area = saidas_[i].area;
        // An exit is a move from inside to outside. From a cell editor of a supplier's grid to
        // that supplier's currency field, the grid is left; from the editor to the grid itself,
        // nothing is.
        if (area && dentro(area, antes) && !dentro(area, agora)) {
            // If a handler adds exits, the vector may move its elements to new memory. Run in
            // place, the function could then be destroyed while still executing.
            const std::function<void()> handler = saidas_[i].handler;
            handler();
        }
    }
}

// Gives the columns in their order on the screen, from left to right, which can differ from the
// order in paineis_. isVisibleTo asks whether a column would show with its container, so the
// answer also holds while the window itself is not yet shown.
std::vector<PainelFornecedor*> TF_CotacaoCompraDetalhe::paineisNaTela() const {
    std::vector<PainelFornecedor*> visiveis;
    for (PainelFornecedor* p : paineis_)
        if (p->isVisibleTo(ScrollBoxConteudo))
            visiveis.push_back(p);
    // The order comes from the current x alone. std::sort promises nothing for equal values, so
    // two columns at the same x could come out either way round.
    std::sort(visiveis.begin(), visiveis.end(),
              [](PainelFornecedor* a, PainelFornecedor* b) { return a->x() < b->x(); });
    return visiveis;
}

void TF_CotacaoCompraDetalhe::encostaPaineis() {
    // A panel that grew (its numbers need the room) pushes the ones after it to the right.
    const std::vector<PainelFornecedor*> visiveis = paineisNaTela();
    // Each column starts where the previous one ends. Widths of 300, 340 and 300 give positions 0,
    // 300 and 640 and a content width of 940. Hidden columns are not in the list and leave no gap.
    int esquerda = 0;
    for (PainelFornecedor* p : visiveis) {
        if (p->x() != esquerda)
            p->move(esquerda, 0);
        esquerda += p->width();
    }
    // The width follows the columns while the height is kept as it is. With no column visible, the
    // content keeps its last width instead of shrinking to zero.
    if (!visiveis.empty() && ScrollBoxConteudo->width() != esquerda)
        ScrollBoxConteudo->resize(esquerda, ScrollBoxConteudo->height());
}

QList<QWidget*> TF_CotacaoCompraDetalhe::ordemTabulacao() const {
    // The process's header, the material list, then each supplier as it stands on the screen
    // (the buyer moves them): its prices, then its quotation's header.
    QList<QWidget*> ordem{DBEdit1, DBEdit3, DBCkB_Redespacho, cxGridDBTableView5};
    // The list is built anew on each call, so it follows columns that were moved, hidden or added.
    // Buttons are left out, and within a column the order of this chain is the order of the keys.
    for (PainelFornecedor* p : paineisNaTela())
        ordem << p->cxGridFor << p->edtLocalEntrega << p->edtPrazoEntrega << p->edtValidade
              << p->cmbPrazoPagamento << p->edtMoeda << p->rdgFretePorConta << p->edtValorFrete
              << p->edtObservacao << p->edtDesconto << p->edtTipoDesconto << p->edtAcrescimo
              << p->edtTipoAcrescimo;
    return ordem;
}

bool TF_CotacaoCompraDetalhe::editando(const Query* q) {
    // A null query counts as not being edited, so callers need no test of their own. A new row not
    // yet posted counts just like a changed one.
    return q &&
           (q->state() == data::DataSetState::Edit || q->state() == data::DataSetState::Insert);
}

} // namespace compras::purchasing
