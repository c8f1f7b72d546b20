/*
 * Shows errors to the user in one shared window and handles the accounting case apart. Translate
 * takes an exception or a text: a message marked CTB_ONLINE goes to contabilizacao, and others are
 * worded by the error catalogue and shown by mostra, which then offers to reconnect if the
 * database connection was lost. contabilizacao records the inconsistencies, lists them in a second
 * form with a printable report, and then clears them. That second form builds its query, grid and
 * report in its constructor, but its query is opened by contabilizacao.
 */
#include "U_Erro.h"

#include "data/database.h"
#include "data/errors.h"
#include "data/format.h"
#include "data/tempquery.h"
#include "module/catalogoerros.h"
#include "module/datamodule.h"
#include "module/routines.h"
#include "module/uiservice.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>

namespace compras {

using framework::TMenuItem;
using framework::TSpeedButton;

// Null before CriaSingletons and after LiberaSingletons, so it has to be tested before use.
TF_Erro* F_Erro = nullptr;

TF_Erro::TF_Erro(QWidget* parent) : FormBase(parent, QStringLiteral("F_Erro")) {
    auto* corpo = new QHBoxLayout;
    corpo->setContentsMargins(10, 10, 10, 6);
    mainLayout()->addLayout(corpo, 1);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    corpo->addWidget(Image1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    corpo->addWidget(Memo1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->setContentsMargins(10, 0, 10, 10);
    botoes->addWidget(Image2);
    botoes->addStretch(1);
    SpeedButton1 = new TSpeedButton(this, QStringLiteral("SpeedButton1"));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setFixedSize(90, 28);
    botoes->addWidget(SpeedButton1);
    mainLayout()->addLayout(botoes);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = new TMenuItem(PopupMenu1, QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = new TMenuItem(PopupMenu1, QStringLiteral("Fechar1"), QKeySequence(Qt::Key_Return));
    // The menu belongs to the memo, so copying the technical details is offered by a right click
    // on the message text.
    setPopupMenu(Memo1, PopupMenu1);
    framework::onClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    framework::onTriggered(Fechar1, this, [this] { SpeedButton1Click(); });
    framework::onTriggered(Copiarinformaestcnicas1, this,
                           [this] { Copiarinformaestcnicas1Click(); });
    resize(460, 220);
    // Comes last because it writes the captions of the button and menu items created above.
    TF_Erro::retranslateUi();
}

void TF_Erro::retranslateUi() {
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

// Gives the raw text of the exception, before the catalogue words it. Translate searches it for
// the accounting mark, and mostra keeps it for the technical copy.
QString TF_Erro::mensagemDe(std::exception_ptr e) {
    return textoBruto(e);
}

// The mark is looked for in the raw text, so the choice does not depend on how the catalogue words
// the error. A marked error never reaches the memo.
void TF_Erro::Translate(QObject* /*Sender*/, std::exception_ptr E) {
    const QString bruto = mensagemDe(E);
    if (bruto.contains(QStringLiteral("CTB_ONLINE"))) {
        contabilizacao();
        return;
    }
    mostra(bruto, CatalogoErros::modulo().mensagem(E));
}

void TF_Erro::Translate(QObject* /*Sender*/, const QString& mensagem) {
    if (mensagem.contains(QStringLiteral("CTB_ONLINE"))) {
        contabilizacao();
        return;
    }
    mostra(mensagem, CatalogoErros::modulo().mensagem(mensagem));
}

// Both texts are stored before the visibility test, so when a second error arrives the open window
// changes to it and the copied details still match what is shown. That nested call returns early,
// which leaves the offer to reconnect to the outer call.
void TF_Erro::mostra(const QString& bruto, const QString& mensagem) {
    sMensagemTecnica = bruto;
    Memo1->setPlainText(mensagem);
    // A second error while the window shows (a window closing behind it) is kept in the window
    // already open rather than opening it twice.
    if (isVisible())
        return;
    exec();
    // Reached only after the user closes the window, so the question does not compete with the
    // error message.
    data::Database* db = data::Database::find(QStringLiteral("Data_Base"));
    if (db && db->connectionLost())
        OfereceReconexao();
}

void TF_Erro::OfereceReconexao() {
    if (!DataModule_Library)
        return;
    if (ui::question(tr("A conexão com o banco de dados foi perdida. Deseja conectar novamente?\n"
                        "Os dados digitados e ainda não gravados continuam nas telas, para serem "
                        "gravados outra vez."),
                     ui::Yes | ui::No, ui::Yes, this) != ui::Yes)
        return;
    // A failed attempt is worded and shown here instead of being thrown on. It is not repeated by
    // itself; the offer comes back with the next error shown while the connection is still lost.
    try {
        DataModule_Library->Reconecta();
        ui::information(tr("A conexão com o banco de dados foi restabelecida."), this);
    } catch (...) {
        ui::error(tr("Não foi possível conectar novamente ao banco de dados:\n%1")
                      .arg(CatalogoErros::modulo().mensagem(std::current_exception())),
                  this);
    }
}

// Shared by the button and the Fechar1 menu item.
void TF_Erro::SpeedButton1Click() {
    setModalResult(framework::mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click() {
    // The empty string puts a blank line between the message shown and the technical one.
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(),
                             QString(), QStringLiteral("****** Mensagem Técnica ******"),
                             sMensagemTecnica};
    ui::setClipboardText(linhas.join(QLatin1Char('\n')));
}

// Works in three steps: record, show, clear. If recording fails, the exception leaves at once and
// nothing is cleared. After that, a failure in the window is held back until the clearing has been
// tried.
void TF_Erro::contabilizacao() {
    {
        // The block ends the temporary query before the window opens its own.
        data::TempQuery grava({QStringLiteral(
            "SELECT korva_fis.pkg_inconsistencia_contabil__grava_inconsistencia()")});
        grava->open();
    }
    // The reset runs on every path once the inconsistencies were recorded; a failure of the
    // window goes on after it.
    std::exception_ptr falha;
    try {
        // The form is destroyed at the end of this try, before the rows it lists are deleted
        // below.
        std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> janela(
            framework::CriaForm<TF_ProcessarContabilizacaoInconsistencia>());
        janela->Q_Inconsistencia->close();
        janela->Q_Inconsistencia->open();
        // With no rows recorded, the user sees no window at all.
        if (!janela->Q_Inconsistencia->isEmpty())
            janela->exec();
    } catch (...) {
        falha = std::current_exception();
    }
    try {
        // Both commands go in one DO block, so a failure in the delete also undoes the database
        // changes of the call before it. Without a registered "Data_Base" the clearing is skipped.
        if (data::Database* db = data::Database::find(QStringLiteral("Data_Base")))
            db->execScript(QStringLiteral(
                "DO $$ BEGIN PERFORM korva_fis.pkg_inconsistencia_contabil__zera_inconsistencia(); "
                "DELETE FROM KORVA_FIS.INCONSISTENCIA_CONTABILIZACAO; END $$"));
    } catch (...) {
        // When both steps fail, the window's error wins and this one is dropped, as the first
        // failure is the one to report.
        if (!falha)
            throw;
    }
    if (falha)
        std::rethrow_exception(falha);
}

// --- the accounting inconsistencies -------------------------------------------------------------

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent, QStringLiteral("F_ProcessarContabilizacaoInconsistencia")) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    B_Imprime = toolbar.addButton(QStringLiteral("B_Imprime"), B_Sair);
    Q_Inconsistencia = new data::Query(this, QStringLiteral("Q_Inconsistencia"));
    // Only the text is set here; contabilizacao opens the query once the rows are recorded.
    // DESCRICAO is cut to 250 characters for the grid, while i.* still brings the full
    // DESCRICAO_ERRO that the report prints.
    Q_Inconsistencia->setSql({QStringLiteral("select i.*,"),
                              QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                              QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
                              QStringLiteral("order by i.data,"),
                              QStringLiteral("         i.especie")});
    DS_Inconsistencia = new data::DataSource(this, QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setDataSet(Q_Inconsistencia);
    cxGrid1DBTableView1 =
        new framework::TcxGridDBTableView(this, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->setEditing(false);
    // The columns are added between BeginUpdate and EndUpdate. Their order matters, because
    // retranslateUi gives them captions by position.
    cxGrid1DBTableView1->BeginUpdate();
    auto* empresa =
        cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"),
                                       QStringLiteral("CODIGO_EMPRESA"), QString(), 70);
    // Counts the rows; the company codes are not added up.
    empresa->setFooterSummary(framework::TcxSummaryKind::skCount, QStringLiteral("Total:,0"));
    empresa->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1DATA"),
                                   QStringLiteral("DATA"), QString(), 80);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1CHAVE"),
                                   QStringLiteral("CHAVE"), QString(), 110);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1ESPECIE"),
                                   QStringLiteral("ESPECIE"), QString(), 80);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1DOCUMENTO"),
                                   QStringLiteral("DOCUMENTO"), QString(), 90);
    cxGrid1DBTableView1->addColumn(QStringLiteral("cxGrid1DBTableView1DESCRICAO"),
                                   QStringLiteral("DESCRICAO"), QString(), 320);
    cxGrid1DBTableView1->setFooterVisible(true);
    cxGrid1DBTableView1->EndUpdate();
    mainLayout()->addWidget(cxGrid1DBTableView1, 1);
    framework::onClick(B_Imprime, this, [this] { B_ImprimeClick(); });
    // Needs Q_Inconsistencia to exist already, since the report and its fields keep pointers to
    // it.
    montaRelatorio();
    resize(820, 420);
    TF_ProcessarContabilizacaoInconsistencia::retranslateUi();
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    // Titles pair with the grid columns by index: Columns(2) is CHAVE and gets "Chave". A column
    // added, removed or moved in the constructor needs the same change here, as the loop runs to
    // the column count and not to the length of this list. QT_TR_NOOP only marks the texts for
    // translation; tr looks them up when the loop runs.
    const char* titulos[] = {QT_TR_NOOP("Empresa"),   QT_TR_NOOP("Data"),
                             QT_TR_NOOP("Chave"),     QT_TR_NOOP("Espécie"),
                             QT_TR_NOOP("Documento"), QT_TR_NOOP("Descrição")};
    for (int i = 0; i < cxGrid1DBTableView1->ColumnCount(); ++i)
        cxGrid1DBTableView1->Columns(i)->setCaption(tr(titulos[i]));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    // A Null company code becomes 0 through variantToDouble, so NomeEmpresa is then asked for
    // company 0.
    sEmpresaContabil = NomeEmpresa(data::variantToDouble(EmpresaAtual()));
    // The period covers a single day, with the same date at both ends, taken from the server's
    // clock and not the local one.
    const QString hoje = data::formatDate(DataHoraServidor().date());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

// Builds the page once, in the constructor: a header with title, company, period and column
// titles, a detail band printed per row, and a footer with date and page number. The company and
// period labels start empty and are filled just before printing.
void TF_ProcessarContabilizacaoInconsistencia::montaRelatorio() {
    using namespace report;
    Relatorio = new Report(this, QStringLiteral("Relatorio"));
    Relatorio->dataSet = Q_Inconsistencia;
    Relatorio->title = QStringLiteral("Relação Inconsistências Contabilização");
    QFont negrito;
    negrito.setBold(true);
    Band* cabecalho = Relatorio->band(BandType::PageHeader);
    cabecalho->height = 82;
    Label* titulo = cabecalho->addLabel(QStringLiteral("ppLabel1"),
                                        QStringLiteral("Relação Inconsistências Contabilização"),
                                        {0, 0, 700, 20});
    titulo->font = negrito;
    titulo->font.setPointSize(12);
    titulo->parentWidth = true;
    titulo->alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    cabecalho->addLabel(QStringLiteral("ppLabel2"), QStringLiteral("Empresa:"), {0, 26, 60, 15})
        ->font = negrito;
    pplbEmpresa = cabecalho->addLabel(QStringLiteral("pplbEmpresa"), QString(), {62, 26, 500, 15});
    cabecalho->addLabel(QStringLiteral("ppLabel3"), QStringLiteral("Período:"), {0, 42, 60, 15})
        ->font = negrito;
    pplbPeriodo = cabecalho->addLabel(QStringLiteral("pplbPeriodo"), QString(), {62, 42, 300, 15});
    // Each column starts 2 units after the end of the one before: 52 + 70 + 2 = 124 for "Chave".
    // The last ends at 390 + 328 = 718, the width of the ruled lines, so widening a column means
    // moving those to its right. The titles span 64 to 79 in height, just above the line at 80 in
    // a header 82 high.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
    } const colunas[] = {
        {"Empresa", "CODIGO_EMPRESA", 0, 50}, {"Data", "DATA", 52, 70},
        {"Chave", "CHAVE", 124, 110},         {"Espécie", "ESPECIE", 236, 70},
        {"Documento", "DOCUMENTO", 308, 80},  {"Descrição", "DESCRICAO_ERRO", 390, 328}};
    Band* detalhe = Relatorio->band(BandType::Detail);
    detalhe->height = 16;
    int i = 0;
    for (const Coluna& c : colunas) {
        ++i;
        // The titles hold accented letters and are read as UTF-8; the field names are plain ASCII,
        // for which Latin-1 is enough.
        cabecalho
            ->addLabel(QStringLiteral("ppTitulo%1").arg(i), QString::fromUtf8(c.titulo),
                       {c.x, 64, c.largura, 15})
            ->font = negrito;
        // The description goes in a memo because it is the uncut text. The other five columns
        // become ppDBText1 to ppDBText5.
        if (QLatin1String(c.campo) == QLatin1String("DESCRICAO_ERRO")) {
            Memo* m = detalhe->addMemo(QStringLiteral("ppMemo1"), {c.x, 0, c.largura, 15});
            m->dataSet = Q_Inconsistencia;
            m->fieldName = QString::fromLatin1(c.campo);
        } else {
            detalhe->addDBText(QStringLiteral("ppDBText%1").arg(i), Q_Inconsistencia,
                               QString::fromLatin1(c.campo), {c.x, 0, c.largura, 15});
        }
    }
    cabecalho->addShape(QStringLiteral("ppLine1"), ShapeKind::HorizontalLine, {0, 80, 718, 1})
        ->parentWidth = true;
    Band* rodape = Relatorio->band(BandType::PageFooter);
    rodape->height = 24;
    rodape->addShape(QStringLiteral("ppLine2"), ShapeKind::HorizontalLine, {0, 0, 718, 1})
        ->parentWidth = true;
    rodape->addLabel(QStringLiteral("ppLabel10"),
                     QStringLiteral("Korva - Sistemas Corporativos - RB"), {0, 4, 260, 15});
    rodape->addLabel(QStringLiteral("ppLabel11"), QStringLiteral("Emissão:"), {420, 4, 50, 15});
    rodape->addSysData(QStringLiteral("ppSystemVariable1"), SysDataKind::Date, {472, 4, 80, 15});
    rodape->addLabel(QStringLiteral("ppLabel12"), QStringLiteral("Pag.:"), {600, 4, 40, 15});
    rodape->addSysData(QStringLiteral("ppSystemVariable2"), SysDataKind::PageNumber,
                       {642, 4, 60, 15});
    // Filled at print time because FormCreate sets the two strings, and it has not yet run when
    // the constructor builds the report.
    Relatorio->beforePrint = [this](Report&) { preparaRelatorio(); };
}

void TF_ProcessarContabilizacaoInconsistencia::preparaRelatorio() {
    pplbEmpresa->text = sEmpresaContabil;
    pplbPeriodo->text = sPeriodoContabil;
}

// Sends the report to the printer without showing the print dialog. Both settings are made again
// on each click, so a change made to them elsewhere does not carry over.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    Relatorio->deviceType = report::Device::Printer;
    Relatorio->showPrintDialog = false;
    Relatorio->print(this);
}

} // namespace compras
