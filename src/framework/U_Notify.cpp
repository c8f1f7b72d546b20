/*
 * Lets the user compose a notification and queues one copy for each ticked recipient.
 * gerenciarNotificacoes has to run first: it stores the process, table and company and fills the
 * senders and the recipient grid. Recipients are rows of a cached query whose SELECIONADO field is
 * the tick; attachments live in listaAnexos, and the list on screen mirrors it by file name.
 * Sending copies the ticked rows into notifications, validates them, remembers their addresses and
 * queues them one by one. If some fail, the window stays open with only those still ticked.
 */
#include "U_Notify.h"

#include "C_PesquisaGlobal2.h"
#include "data/tempquery.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace compras::framework {

using data::Query;
using data::TempQuery;

namespace {

// Column titles are translated text and may hold blanks, as "Tipo de Email" does, so they must be
// quoted to serve as SQL aliases. They can't be bound as parameters, which stand only for values.
QString aspas(const QString& titulo) {
    return QLatin1Char('"') + QString(titulo).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// The word search of the shared dialog (or of one of the window's own when the module has none)
// over a statement with parameters: they are set before the dialog wraps the statement, which
// keeps the values of the parameters it still names.
QVariant pesquisa(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores) {
    // Holds a dialog only when there is no shared one, and frees it on every way out, exceptions
    // included. The shared dialog is merely borrowed and must not be deleted here.
    std::unique_ptr<TF_PesquisaGlobal2> propria;
    TF_PesquisaGlobal2* dialogo = F_PesquisaGlobal2;
    if (!dialogo) {
        propria.reset(CriaForm<TF_PesquisaGlobal2>());
        dialogo = propria.get();
    }
    // The shared dialog may still have the query of its previous search open, so that is closed
    // before the statement changes.
    dialogo->Query->close();
    dialogo->Query->setSqlText(sql);
    for (const auto& [nome, valor] : valores)
        dialogo->Query->paramByName(nome).setValue(valor);
    return dialogo->Open(sql, 1, pgWordSearch, 3, 2);
}

} // namespace

TF_Notify::TF_Notify(QWidget* parent) : TF_Single_Form5(parent, QStringLiteral("F_Notify")) {
    // The order counts: the recipient grid binds to the data source created here, the panels stack
    // in the main layout from top to bottom as they are built, and retranslateUi comes last
    // because it touches the controls of all of them.
    montaDados();
    btnEnviar = toolbar.addButton(QStringLiteral("btnEnviar"), B_Sair);
    toolbar.addDivider(false, B_Sair);
    onClick(btnEnviar, this, [this] { btnEnviarClick(); });
    montaCabecalho();
    montaDestinatarios();
    montaAnexos();
    resize(780, 700);
    retranslateUi();
}

TF_Notify::~TF_Notify() {
    // Unhooks the grid while both it and its source still exist. The child objects are destroyed
    // only after this body, and the data source was created before the grid.
    grdDestinatario->setDataSource(nullptr);
}

void TF_Notify::montaDados() {
    qryDestinatario = new Query(this, QStringLiteral("qryDestinatario"));
    // The condition is never true, so the query yields the column layout and no rows;
    // alimentarGridDestinatario appends the rows. The aliases are the field names used throughout
    // this class, and the cast leaves EMAIL room for several addresses joined by semicolons.
    qryDestinatario->setSql({
        QStringLiteral(" SELECT 0 SELECIONADO,"),
        QStringLiteral("        ID_ENTIDADE,"),
        QStringLiteral("        CODIGO_ENTIDADE CODIGO_CLIENTE,"),
        QStringLiteral("        NOME RAZAO_SOCIAL,"),
        QStringLiteral("        CAST(E_MAIL AS VARCHAR(4000)) EMAIL"),
        QStringLiteral("   FROM KORVA_VEN.ENTIDADE"),
        QStringLiteral("  WHERE 1 = 2"),
    });
    // Rows live in the cache only: nothing of them is ever written back.
    qryDestinatario->setCachedUpdates(true);
    dsDestinatario = new data::DataSource(this, QStringLiteral("dsDestinatario"));
    dsDestinatario->setDataSet(qryDestinatario);

    qryRemetente = new Query(this, QStringLiteral("qryRemetente"));
    // Possible senders come from two places: the default of the process and the current user's own
    // addresses. Sorting by ORDEM puts the default first, which matters because the first entry is
    // the one preselected. The address is read by position, as column 1.
    qryRemetente->setSql({
        QStringLiteral("SELECT 1 ORDEM, P.REMETENTE_DEFAULT"),
        QStringLiteral("  FROM KORVA.PROCESSO_NOTIFICACAO P"),
        QStringLiteral(" WHERE P.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO"),
        QStringLiteral("   AND TRIM(P.REMETENTE_DEFAULT) <> ''"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 2 ORDEM, EE.EMAIL"),
        QStringLiteral("  FROM KORVA_VEN.ENTIDADE_EMAIL EE"),
        QStringLiteral("  JOIN KORVA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = EE.ID_ENTIDADE"),
        QStringLiteral(" WHERE TRIM(F.USERNAME) = TRIM(:USUARIO)"),
        QStringLiteral(" ORDER BY 1"),
    });

    qryEntidade = new Query(this, QStringLiteral("qryEntidade"));
    // The left join keeps an entity that has no address, so it still reaches the grid and an
    // address can be added there. Don't reorder the columns: alimentarGridDestinatario reads the
    // address as column 3 and its type as column 4.
    qryEntidade->setSql({
        QStringLiteral("SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME, EE.EMAIL,"),
        QStringLiteral("       COALESCE(EE.TIPO_MAIL, 'PE') TIPO_MAIL"),
        QStringLiteral("  FROM KORVA_VEN.ENTIDADE E"),
        QStringLiteral("  LEFT JOIN KORVA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = E.ID_ENTIDADE"),
        QStringLiteral(" WHERE E.ID_ENTIDADE = :id_entidade"),
        QStringLiteral(" ORDER BY EE.ID_ENTIDADE_EMAIL"),
    });
}

void TF_Notify::montaCabecalho() {
    auto* grade = new QGridLayout;
    grade->setContentsMargins(6, 6, 6, 0);
    lblRemetente = new QLabel(this);
    cmbRemetente = new QComboBox(this);
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    lblAssunto = new QLabel(this);
    edtAssunto = new QLineEdit(this);
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
    btnLocalizarAssunto = new TSpeedButton(this, QStringLiteral("btnLocalizarAssunto"));
    btnLocalizarAssunto->setText(QStringLiteral("..."));
    onClick(btnLocalizarAssunto, this, [this] { btnLocalizarAssuntoClick(); });
    lblMensagem = new QLabel(this);
    meMensagens = new QPlainTextEdit(this);
    meMensagens->setObjectName(QStringLiteral("meMensagens"));
    meMensagens->setFixedHeight(248);
    grade->addWidget(lblRemetente, 0, 0);
    grade->addWidget(cmbRemetente, 0, 1, 1, 2);
    grade->addWidget(lblAssunto, 1, 0);
    grade->addWidget(edtAssunto, 1, 1);
    grade->addWidget(btnLocalizarAssunto, 1, 2);
    grade->addWidget(lblMensagem, 2, 0, Qt::AlignTop);
    grade->addWidget(meMensagens, 2, 1, 1, 2);
    grade->setColumnStretch(1, 1);
    mainLayout()->addLayout(grade);
}

void TF_Notify::montaDestinatarios() {
    grpDestinatarios = new QGroupBox(this);
    grpDestinatarios->setObjectName(QStringLiteral("grpDestinatarios"));
    auto* linha = new QHBoxLayout(grpDestinatarios);
    grdDestinatario = new TcxGridDBTableView(grpDestinatarios, QStringLiteral("grdDestinatario"));
    grdDestinatario->setDataSource(dsDestinatario);
    // retranslateUi gives these columns their titles by index, 0 to 3, so a column added or moved
    // here needs the same change in its list of titles.
    grdDestinatario->BeginUpdate();
    // The tick is stored as 1 or 0, the same values that marca writes and that the sending code
    // compares with.
    grdDestinatario
        ->addColumn(QStringLiteral("grdDestinatarioSELECIONADO"), QStringLiteral("SELECIONADO"),
                    QString(), 24)
        ->setCheckBox(1, 0);
    grdDestinatario
        ->addColumn(QStringLiteral("grdDestinatarioCODIGO_CLIENTE"),
                    QStringLiteral("CODIGO_CLIENTE"), QString(), 60)
        ->setReadOnly(true);
    grdDestinatario
        ->addColumn(QStringLiteral("grdDestinatarioRAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL"),
                    QString(), 260)
        ->setReadOnly(true);
    // Unlike the code and the name, the address isn't set read-only. What it holds may therefore
    // be free text, which is why validarListaDeEmail checks it again before sending.
    grdDestinatario
        ->addColumn(QStringLiteral("grdDestinatarioEMAIL"), QStringLiteral("EMAIL"), QString(), 300)
        ->setMemo();
    grdDestinatario->EndUpdate();
    grdDestinatario->setEditing(true);
    grdDestinatario->setColumnAutoWidth(true);
    linha->addWidget(grdDestinatario, 1);
    auto* botoes = new QVBoxLayout;
    // The member pointer is passed by reference because the button is created into it; the click
    // handlers below depend on that having happened.
    auto botao = [&](TSpeedButton*& b, const char* nome, const QString& texto) {
        b = new TSpeedButton(grpDestinatarios, QString::fromLatin1(nome));
        b->setText(texto);
        b->setFixedSize(30, 26);
        botoes->addWidget(b);
    };
    botao(btnEmailDestinatario, "btnEmailDestinatario", QStringLiteral("@"));
    botao(b_SelecionarTodos, "b_SelecionarTodos", QStringLiteral("☑"));
    botao(b_DesmarcarTodos, "b_DesmarcarTodos", QStringLiteral("☐"));
    botao(b_InverterSelecao, "b_InverterSelecao", QStringLiteral("⇄"));
    botoes->addStretch();
    linha->addLayout(botoes);
    onClick(btnEmailDestinatario, this, [this] { btnEmailDestinatarioClick(); });
    onClick(b_SelecionarTodos, this, [this] { b_SelecionarTodosClick(); });
    onClick(b_DesmarcarTodos, this, [this] { b_DesmarcarTodosClick(); });
    onClick(b_InverterSelecao, this, [this] { b_InverterSelecaoClick(); });
    mainLayout()->addWidget(grpDestinatarios, 1);
}

void TF_Notify::montaAnexos() {
    pnlAnexo = new QGroupBox(this);
    pnlAnexo->setObjectName(QStringLiteral("pnlAnexo"));
    auto* linha = new QHBoxLayout(pnlAnexo);
    // The text in column 0 is the key that leads from a row back to its entry in listaAnexos;
    // removing and opening an attachment both rely on it.
    lvAnexos = new QTreeWidget(pnlAnexo);
    lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
    lvAnexos->setRootIsDecorated(false);
    lvAnexos->setColumnCount(2);
    lvAnexos->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvAnexos->setFixedHeight(96);
    linha->addWidget(lvAnexos, 1);
    auto* botoes = new QVBoxLayout;
    btnAnexarArquivo = new TSpeedButton(pnlAnexo, QStringLiteral("btnAnexarArquivo"));
    btnAnexarArquivo->setText(QStringLiteral("+"));
    btnRemoverAnexo = new TSpeedButton(pnlAnexo, QStringLiteral("btnRemoverAnexo"));
    btnRemoverAnexo->setText(QStringLiteral("-"));
    for (TSpeedButton* b : {btnAnexarArquivo, btnRemoverAnexo}) {
        b->setFixedSize(30, 26);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    linha->addLayout(botoes);
    onClick(btnAnexarArquivo, this, [this] { btnAnexarArquivoClick(); });
    onClick(btnRemoverAnexo, this, [this] { btnRemoverAnexoClick(); });
    connect(lvAnexos, &QTreeWidget::itemDoubleClicked, this,
            data::guard([this](QTreeWidgetItem*, int) { lvAnexosDblClick(); }));
    mainLayout()->addWidget(pnlAnexo);
}

void TF_Notify::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Notificação"));
    btnEnviar->setText(tr("&Enviar"));
    btnEnviar->setToolTip(tr("Enviar Notificação"));
    lblRemetente->setText(tr("Remetente"));
    lblAssunto->setText(tr("Assunto"));
    btnLocalizarAssunto->setToolTip(tr("Selecionar o Assunto"));
    lblMensagem->setText(tr("Mensagem"));
    grpDestinatarios->setTitle(tr("Destinatários"));
    // The selection column has no title: a blank, since an empty caption shows the field's name.
    const QStringList titulos{QStringLiteral(" "), tr("Código"), tr("Razão Social"), tr("e-mail")};
    for (int i = 0; i < titulos.size(); ++i)
        grdDestinatario->Columns(i)->setCaption(titulos[i]);
    btnEmailDestinatario->setToolTip(tr("Adicionar outro e-mail da entidade"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
    pnlAnexo->setTitle(tr("Anexo"));
    lvAnexos->setHeaderLabels({tr("Arquivo"), tr("Tamanho")});
    btnAnexarArquivo->setToolTip(tr("Anexar Arquivo"));
    btnRemoverAnexo->setToolTip(tr("Remover Anexo"));
}

// --- preparing the window ---------------------------------------------------------------------

void TF_Notify::gerenciarNotificacoes(const QString& tabela, const ListaEntidades& lista,
                                      bool vExibiListaAnexos, double vCodigoEmpresa,
                                      double idTipoProcesso) {
    // Set before anything else, since the sender query binds the process and tipoEmail uses it to
    // choose which addresses fill the grid.
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexo->setVisible(vExibiListaAnexos);
    // The message box takes over 130 pixels, from 248 to 378, when the attachment panel is hidden.
    meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);
    // Reopening the statement that returns no rows starts the grid afresh, so recipients of an
    // earlier call don't mix with the new ones.
    qryDestinatario->close();
    qryDestinatario->open();
    qryRemetente->close();
    qryRemetente->paramByName(QStringLiteral("ID_PROCESSO")).setAsFloat(idProcesso);
    qryRemetente->paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioAtual().trimmed());
    qryRemetente->open();
    cmbRemetente->clear();
    for (int r = 0; r < qryRemetente->recordCount(); ++r)
        cmbRemetente->addItem(qryRemetente->rowValue(r, 1).toString());
    // With no sender found, nothing is selected and the current text is empty; validarListaDeEmail
    // then refuses to send.
    cmbRemetente->setCurrentIndex(cmbRemetente->count() > 0 ? 0 : -1);
    alimentarGridDestinatario(lista);
    // Kept for sending, when each ticked row is matched to its entity again by key.
    listaEntidades = lista;
}

// Maps the process to an address type: 1 gives FI, 2 gives CP, anything else PE. The same type
// decides which addresses are filled in and under which type new ones are saved, so the two stay
// consistent.
QString TF_Notify::tipoEmail() const {
    return idProcesso == 1   ? QStringLiteral("FI")
           : idProcesso == 2 ? QStringLiteral("CP")
                             : QStringLiteral("PE");
}

// Adds one row per entity, with its addresses of the process's type joined by semicolons. For
// process 1, an entity with FI address x, PE address y and FI address z gets "x;z". An entity
// without a matching address is still added, with the field empty.
void TF_Notify::alimentarGridDestinatario(const ListaEntidades& lista) {
    const QString tipo = tipoEmail();
    // Keeps the grid from following each appended row. The controls must be enabled again on both
    // ways out, hence the catch that does so and rethrows.
    qryDestinatario->disableControls();
    try {
        for (const auto& entidade : lista) {
            qryEntidade->close();
            qryEntidade->paramByName(QStringLiteral("id_entidade")).setValue(entidade->idEntidade);
            qryEntidade->open();
            // Because of the left join, an empty result means that the entity itself wasn't found,
            // not that it lacks addresses.
            if (qryEntidade->isEmpty())
                continue;
            QStringList enderecos;
            for (int r = 0; r < qryEntidade->recordCount(); ++r)
                if (qryEntidade->rowValue(r, 4).toString() == tipo) {
                    const QString e = qryEntidade->rowValue(r, 3).toString();
                    if (!e.isEmpty())
                        enderecos << e;
                }
            // The fields below are read from the current row. Each row repeats the same entity
            // data and differs only in the address, so the first one will do.
            qryEntidade->first();
            qryDestinatario->append();
            // Recipients start ticked; the user clears those who shouldn't receive the message.
            qryDestinatario->fieldByName(QStringLiteral("SELECIONADO"))->setAsInteger(1);
            qryDestinatario->fieldByName(QStringLiteral("CODIGO_CLIENTE"))
                ->setValue(qryEntidade->fieldByName(QStringLiteral("CODIGO_ENTIDADE"))->value());
            qryDestinatario->fieldByName(QStringLiteral("RAZAO_SOCIAL"))
                ->setValue(qryEntidade->fieldByName(QStringLiteral("NOME"))->value());
            qryDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE"))
                ->setValue(qryEntidade->fieldByName(QStringLiteral("ID_ENTIDADE"))->value());
            qryDestinatario->fieldByName(QStringLiteral("EMAIL"))
                ->setAsString(enderecos.join(QLatin1Char(';')));
            qryDestinatario->post();
        }
        qryEntidade->close();
    } catch (...) {
        qryDestinatario->enableControls();
        throw;
    }
    qryDestinatario->enableControls();
    if (!qryDestinatario->isEmpty())
        qryDestinatario->first();
}

// Refuses a second file with the same name, ignoring case, even from another folder, because the
// name alone identifies an attachment in this window. On refusal the user is warned and the list
// stays as it was.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, const QVariant& idEntidade) {
    for (const auto& a : listaAnexos)
        if (a->nomeArquivo.compare(anexo.nomeArquivo, Qt::CaseInsensitive) == 0) {
            ui::warning(tr("ATENÇÃO: O Arquivo \" %1\" já foi anexado. Por favor verifique.")
                            .arg(anexo.nomeArquivo),
                        this);
            return false;
        }
    // The list holds its own copy, so the caller may pass a local object, as btnAnexarArquivoClick
    // does.
    auto copia = std::make_shared<TAnexo>(anexo);
    copia->idEntidade = idEntidade;
    listaAnexos.push_back(std::move(copia));
    return true;
}

void TF_Notify::removerAnexo(const QString& nomeArquivo) {
    std::erase_if(listaAnexos, [&](const auto& a) { return a->nomeArquivo == nomeArquivo; });
}

// Returns -1 for a file that doesn't exist, which keeps it apart from an empty file, whose size is
// 0.
qint64 TF_Notify::TamanhoArquivoBytes(const QString& caminho) {
    const QFileInfo f(caminho);
    return f.exists() ? f.size() : -1;
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& caminho) {
    return FormataTamanho(TamanhoArquivoBytes(caminho));
}

// adicionarAnexo changes only listaAnexos, so attachments added before the window is shown appear
// on screen through this refill.
void TF_Notify::FormShow() {
    preencheListaAnexos();
}

void TF_Notify::preencheListaAnexos() {
    lvAnexos->clear();
    for (const auto& a : listaAnexos)
        new QTreeWidgetItem(lvAnexos, {a->nomeArquivo, a->tamanhoArquivo});
}

// --- recipients -------------------------------------------------------------------------------

void TF_Notify::marca(const std::function<int(int)>& novo) {
    // Runs `novo` over the tick of each row, handing it the present value, so that selecting,
    // clearing and inverting share one loop. A row still being edited is settled first, because
    // the loop moves the current record.
    qryDestinatario->checkBrowseMode();
    if (qryDestinatario->isEmpty())
        return;
    // Remembered so that the user's row can be restored after the loop. Record numbers run from 1
    // here, whereas the row indexes of rowValue start at 0.
    const int atual = qryDestinatario->recNo();
    data::Field* selecionado = qryDestinatario->fieldByName(QStringLiteral("SELECIONADO"));
    qryDestinatario->disableControls();
    for (int r = 1; r <= qryDestinatario->recordCount(); ++r) {
        qryDestinatario->setRecNo(r);
        qryDestinatario->edit();
        selecionado->setAsInteger(novo(selecionado->asInteger()));
        qryDestinatario->post();
    }
    qryDestinatario->setRecNo(atual);
    qryDestinatario->enableControls();
}

void TF_Notify::b_SelecionarTodosClick() {
    marca([](int) { return 1; });
}

void TF_Notify::b_DesmarcarTodosClick() {
    marca([](int) { return 0; });
}

void TF_Notify::b_InverterSelecaoClick() {
    // A value other than 1 counts as not selected and becomes 1.
    marca([](int v) { return v == 1 ? 0 : 1; });
}

// Reads the rows by index instead of moving through them, so the user's current row stays put. It
// stops at the first tick found.
bool TF_Notify::ExisteSelecionado() const {
    const data::Field* f = qryDestinatario->fieldByName(QStringLiteral("SELECIONADO"));
    for (int r = 0; r < qryDestinatario->recordCount(); ++r)
        if (data::variantToInt(qryDestinatario->rowValue(r, f->index())) == 1)
            return true;
    return false;
}

// Leaves the current record on the entity it found; when there is none, nothing changes.
void TF_Notify::desmarcaEntidade(const QVariant& idEntidade) {
    if (!qryDestinatario->locate(QStringLiteral("ID_ENTIDADE"), idEntidade))
        return;
    qryDestinatario->edit();
    qryDestinatario->fieldByName(QStringLiteral("SELECIONADO"))->setAsInteger(0);
    qryDestinatario->post();
}

void TF_Notify::btnEmailDestinatarioClick() {
    qryDestinatario->checkBrowseMode();
    if (qryDestinatario->isEmpty())
        return;
    const QString tipo = idProcesso == 1   ? QStringLiteral("FI")
                         : idProcesso == 2 ? QStringLiteral("CP")
                                           : QStringLiteral("TODOS");
    // The type names are translated values and are bound as parameters, while the two titles are
    // aliases and go into the text. Passing both titles to one arg call fills the places in a
    // single pass, so a title containing a percent sign and a digit isn't substituted again.
    const QString sql =
        QStringLiteral("SELECT EE.EMAIL %1,\n"
                       "       CASE EE.TIPO_MAIL WHEN 'FI' THEN :NOME_FI WHEN 'CP' THEN :NOME_CP\n"
                       "                         WHEN 'PE' THEN :NOME_PE WHEN 'FA' THEN :NOME_FA\n"
                       "                         WHEN 'CO' THEN :NOME_CO WHEN 'EX' THEN :NOME_EX\n"
                       "                         ELSE :NOME_OUTRO END %2\n"
                       "  FROM KORVA_VEN.ENTIDADE_EMAIL EE\n"
                       "  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = EE.ID_ENTIDADE\n"
                       " WHERE E.CODIGO_ENTIDADE = CAST(:CODIGO_ENTIDADE AS NUMERIC)\n"
                       "   AND EE.TIPO_MAIL <> :TIPO_MAIL")
            .arg(aspas(tr("Email")), aspas(tr("Tipo de Email")));
    const QVariant endereco =
        pesquisa(sql, {{QStringLiteral("NOME_FI"), tr("Financeiro")},
                       {QStringLiteral("NOME_CP"), tr("Compras")},
                       {QStringLiteral("NOME_PE"), tr("Pessoal")},
                       {QStringLiteral("NOME_FA"), tr("Faturamento")},
                       {QStringLiteral("NOME_CO"), tr("Comercial")},
                       {QStringLiteral("NOME_EX"), tr("Exportação")},
                       {QStringLiteral("NOME_OUTRO"), tr("Transferencia de Arquivos")},
                       {QStringLiteral("CODIGO_ENTIDADE"),
                        qryDestinatario->fieldByName(QStringLiteral("CODIGO_CLIENTE"))->asFloat()},
                       {QStringLiteral("TIPO_MAIL"), tipo}});
    // No choice or a blank address leaves the row untouched, without even putting it into edit.
    if (data::isNull(endereco) || endereco.toString().trimmed().isEmpty())
        return;
    data::Field* email = qryDestinatario->fieldByName(QStringLiteral("EMAIL"));
    qryDestinatario->edit();
    // Adds to what is there: "x" and a chosen "y" give "x;y", while an empty field gets just "y"
    // with no leading semicolon.
    const QString atual = email->asString();
    email->setAsString(atual.isEmpty() ? endereco.toString()
                                       : atual + QLatin1Char(';') + endereco.toString());
    qryDestinatario->post();
}

void TF_Notify::btnLocalizarAssuntoClick() {
    const QString sql =
        QStringLiteral("SELECT ID_AUTO_TEXTO %1, ASSUNTO %2, MENSAGEM %3\n"
                       "  FROM KORVA.AUTO_TEXTO\n"
                       " WHERE ID_PROCESSO_NOTIFICACAO = CAST(:ID_PROCESSO AS NUMERIC)")
            .arg(aspas(tr("Código")), aspas(tr("Assunto")), aspas(tr("Mensagem")));
    const QVariant id = pesquisa(sql, {{QStringLiteral("ID_PROCESSO"), idProcesso}});
    if (data::isNull(id))
        return;
    // The dialog hands back a single value, the code, so the subject and the message are fetched
    // here in a second query.
    TempQuery texto({QStringLiteral("SELECT ASSUNTO, MENSAGEM FROM KORVA.AUTO_TEXTO"),
                     QStringLiteral(" WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO"),
                     QStringLiteral("   AND ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO")});
    texto->paramByName(QStringLiteral("ID_AUTO_TEXTO")).setValue(id);
    texto->paramByName(QStringLiteral("ID_PROCESSO")).setAsFloat(idProcesso);
    texto->open();
    if (texto->isEmpty())
        return;
    // The subject is replaced, but the message is appended below, so text the user has already
    // typed isn't lost.
    edtAssunto->setText(texto->field(0)->asString());
    meMensagens->appendPlainText(texto->field(1)->asString());
}

// --- attachments ------------------------------------------------------------------------------

void TF_Notify::btnAnexarArquivoClick() {
    const QString caminho =
        ui::openFileName(tr("Anexar Arquivo"), QString(), tr("Todos os arquivos (*)"), this);
    // Covers both a cancelled dialog and a typed name that doesn't exist.
    if (caminho.isEmpty() || !QFileInfo::exists(caminho))
        return;
    TAnexo anexo;
    anexo.nomeArquivo = QFileInfo(caminho).fileName();
    anexo.caminhoArquivo = QFileInfo(caminho).absoluteFilePath();
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(caminho);
    // The row is added only when the attachment was accepted, which keeps the list on screen in
    // step with listaAnexos.
    if (adicionarAnexo(anexo, 0))
        new QTreeWidgetItem(lvAnexos, {anexo.nomeArquivo, anexo.tamanhoArquivo});
}

void TF_Notify::btnRemoverAnexoClick() {
    QTreeWidgetItem* item = lvAnexos->currentItem();
    // A tree can have a current item that isn't selected; requiring both avoids removing a file
    // the user hasn't visibly chosen.
    if (!item || !item->isSelected())
        return;
    // Taken before the item is deleted, since the name is still needed to find the entry in
    // listaAnexos.
    const QString nome = item->text(0);
    delete item;
    removerAnexo(nome);
}

void TF_Notify::lvAnexosDblClick() {
    QTreeWidgetItem* item = lvAnexos->currentItem();
    if (!item)
        return;
    // The row shows only name and size; the full path is kept in listaAnexos.
    for (const auto& a : listaAnexos)
        if (a->nomeArquivo == item->text(0)) {
            ui::openWithSystem(a->caminhoArquivo);
            return;
        }
}

// --- sending ----------------------------------------------------------------------------------

std::vector<TNotificacoes> TF_Notify::alimentarListaNotificacoes() {
    // Makes one notification for each ticked row. Subject, message, sender and attachments are the
    // same in all of them; address, key and name come from the row. Rows are read by index, so the
    // grid's position doesn't change.
    std::vector<TNotificacoes> lista;
    const Query& q = *qryDestinatario;
    const int selecionado = q.fieldByName(QStringLiteral("SELECIONADO"))->index();
    const int id = q.fieldByName(QStringLiteral("ID_ENTIDADE"))->index();
    const int email = q.fieldByName(QStringLiteral("EMAIL"))->index();
    const int nome = q.fieldByName(QStringLiteral("RAZAO_SOCIAL"))->index();
    for (int r = 0; r < q.recordCount(); ++r) {
        if (data::variantToInt(q.rowValue(r, selecionado)) != 1)
            continue;
        TNotificacoes n;
        n.assunto = edtAssunto->text();
        n.mensagem = meMensagens->toPlainText();
        n.remetente = cmbRemetente->currentText();
        n.destinatario = q.rowValue(r, email).toString();
        n.tabela = vTabela;
        n.chave = q.rowValue(r, id);
        n.nome = q.rowValue(r, nome).toString();
        n.idProcesso = idProcesso;
        n.codigoEmpresa = codigoEmpresa;
        n.ListaAnexos.assign(listaAnexos.begin(), listaAnexos.end());
        // The match is made on the key as text and may find nothing; notificar then falls back on
        // the key itself.
        n.Entidade = entidadePorChave(listaEntidades, data::variantToText(n.chave));
        lista.push_back(std::move(n));
    }
    return lista;
}

// Stops at the first problem and shows a single warning that names the recipient, so nothing is
// sent unless the whole list passes. An empty list passes as well, which is why btnEnviarClick
// checks for a selection beforehand.
bool TF_Notify::validarListaDeEmail(const std::vector<TNotificacoes>& lista) {
    for (const TNotificacoes& n : lista) {
        const QString quem = data::variantToText(n.chave) + QStringLiteral(" - ") + n.nome;
        QString aviso;
        // The message, sender and subject are common to the whole list, so a gap in one of them
        // shows up at the first recipient. The address is checked part by part, and one invalid
        // part among several refuses the lot.
        if (n.mensagem.trimmed().isEmpty())
            aviso = tr("É Necessário Informar uma Mensagem para a Entidade: %1!").arg(quem);
        else if (n.remetente.trimmed().isEmpty())
            aviso = tr("É Necessário Informar o Remetente para a Entidade: %1!").arg(quem);
        else if (n.assunto.trimmed().isEmpty())
            aviso = tr("É Necessário Informar o Assunto para a Entidade: %1!").arg(quem);
        else if (destinatarioNormalizado(n.destinatario).isEmpty())
            aviso = tr("É Necessário informar o Email para a Entidade: %1!").arg(quem);
        else
            for (const QString& e : partesEmail(destinatarioNormalizado(n.destinatario)))
                if (!ValidaEmail(e)) {
                    aviso = tr("Email Inválido para a Entidade: %1!").arg(quem);
                    break;
                }
        if (!aviso.isEmpty()) {
            ui::warning(aviso, this);
            return false;
        }
    }
    return true;
}

// Saves the addresses used in this sending under the process's type, skipping those the entity
// already has. The comparison ignores case and the new address is stored in lower case, so another
// spelling of a known address isn't added twice.
void TF_Notify::GravaEmailsEntidade(const std::vector<TNotificacoes>& lista) {
    const QString tipo = tipoEmail();
    TempQuery existe({QStringLiteral("SELECT 1 FROM KORVA_VEN.ENTIDADE_EMAIL"),
                      QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE"),
                      QStringLiteral("   AND TIPO_MAIL = :TIPO_EMAIL"),
                      QStringLiteral("   AND LOWER(EMAIL) = LOWER(:EMAIL)")});
    TempQuery insere({QStringLiteral("INSERT INTO KORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, "
                                     "ID_ENTIDADE, TIPO_MAIL, EMAIL)"),
                      QStringLiteral("VALUES (NEXTVAL('KORVA_VEN.SQ_ENTIDADE_EMAIL'), "
                                     ":ID_ENTIDADE, :TIPO_MAIL, :EMAIL)")});
    for (const TNotificacoes& n : lista) {
        for (const QString& e : partesEmail(destinatarioNormalizado(n.destinatario))) {
            if (e.isEmpty())
                continue;
            try {
                // The same query object serves each address, so it is closed before it gets the
                // next values. The try lies inside the loop, which lets the remaining addresses be
                // tried after one fails.
                existe->close();
                existe->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(n.chave);
                existe->paramByName(QStringLiteral("TIPO_EMAIL")).setAsString(tipo);
                existe->paramByName(QStringLiteral("EMAIL")).setAsString(e);
                existe->open();
                if (!existe->isEmpty())
                    continue;
                insere->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(n.chave);
                insere->paramByName(QStringLiteral("TIPO_MAIL")).setAsString(tipo);
                insere->paramByName(QStringLiteral("EMAIL")).setAsString(e.toLower());
                insere->execSql();
            } catch (const std::exception&) {
                // Remembering an address is a convenience (a user without the right to change
                // entities still sends): the mail goes out all the same.
            }
        }
    }
}

// Queues each notification on its own: a failure is shown and the loop goes on with the next. The
// result is true only when none failed. `enfileiradas` may be null; otherwise it receives the
// entities queued, so the caller can tell them from the rest.
bool TF_Notify::notificar(const std::vector<TNotificacoes>& lista, QWidget* parent,
                          QVariantList* enfileiradas) {
    bool todas = true;
    for (const TNotificacoes& n : lista) {
        try {
            enfileiraNotificacao(n);
            // Reached only when queueing didn't throw. The value must be one that desmarcaEntidade
            // can locate in ID_ENTIDADE.
            if (enfileiradas)
                enfileiradas->append(n.Entidade ? n.Entidade->idEntidade : n.chave);
        } catch (const AnexoNaoGravado& e) {
            todas = false;
            ui::error(tr("Erro ao gerar Anexo Notificação. Erro: %1")
                          .arg(e.nome() + QStringLiteral(": ") + e.motivo()),
                      parent);
        } catch (const data::Abort&) {
            // An abort isn't reported as an error and ends the whole run; btnEnviarClick passes it
            // on in the same way.
            throw;
        } catch (const std::exception& e) {
            todas = false;
            ui::error(tr("Erro ao gerar Notificação. Erro: %1").arg(mensagemDoErro(e)), parent);
        }
    }
    return todas;
}

void TF_Notify::btnEnviarClick() {
    if (!ui::confirm(tr("Deseja Enviar as Notificações?"), this))
        return;
    try {
        // A tick or address still being edited has to reach the row first, because the checks and
        // the list below read stored row values.
        qryDestinatario->checkBrowseMode();
        if (!ExisteSelecionado()) {
            ui::warning(tr("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor "
                           "verifique."),
                        this);
            return;
        }
        const std::vector<TNotificacoes> lista = alimentarListaNotificacoes();
        // A refusal leaves the window as the user filled it, to be corrected.
        if (!validarListaDeEmail(lista))
            return;
        // Comes after validation, so a list refused above leaves no addresses behind in the
        // database.
        GravaEmailsEntidade(lista);
        QVariantList enfileiradas;
        const bool todas = notificar(lista, this, &enfileiradas);
        // Collected across attempts: if two of three are queued now and the third on the next try,
        // all three end up here.
        notificadas_ << enfileiradas;
        // Only a complete success closes the window with mrOk. After a partial one it stays open
        // for another try.
        if (todas) {
            ui::warning(tr("Notificações Geradas com Sucesso!"), this);
            setModalResult(mrOk);
            return;
        }
        // Those queued are no longer selected: sending again sends only the others.
        for (const QVariant& id : enfileiradas)
            desmarcaEntidade(id);
    } catch (const data::Abort&) {
        throw;
    } catch (const std::exception& e) {
        ui::warning(tr("Erro: %1").arg(mensagemDoErro(e)), this);
    }
}

} // namespace compras::framework
