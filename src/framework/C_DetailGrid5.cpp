/*
 * Supplies the texts and questions of a record form whose behaviour lives in DetailGridBase,
 * selected with Familia::Cinco, and opens the base's delete and sorting to callers.
 */
#include "C_DetailGrid5.h"

namespace compras::framework {

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent, const QString& name)
    : DetailGridBase(parent, name.isEmpty() ? QStringLiteral("F_DetailGrid5") : name,
                     Familia::Cinco) {
    TF_DetailGrid5::retranslateUi();
}

void TF_DetailGrid5::retranslateUi() {
    setWindowTitle(tr("F_DetailGrid5"));
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    aplicaTextosMenus(tr("&Novo"), tr("&Grava"), tr("&Sair"), tr("&Adiciona"), tr("&Modifica"),
                      tr("&Exclui"));
}

QString TF_DetailGrid5::perguntaExcluir() const {
    return tr("Deseja excluir registro?");
}

QString TF_DetailGrid5::perguntaGravar() const {
    return tr("Dados alterados. Deseja gravar o registro?");
}

// A caller that passes false for Pergunta must also pass ui::Yes to delete, since Retorno
// otherwise stays at 0.
void TF_DetailGrid5::ExcluiRegistro(data::Query* MTable, bool Pergunta, int Retorno) {
    excluiRegistro(MTable, Pergunta, Retorno);
}

// The last argument is false here, whereas TF_Consult_Form5 passes true to the same routine.
void TF_DetailGrid5::CliqueTitulo(data::DBGrid* grid, int column) {
    ordenaPorMarcas(grid, column, false);
}

} // namespace compras::framework
