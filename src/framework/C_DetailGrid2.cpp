/*
 * Supplies the texts and questions of a record form whose behaviour lives in DetailGridBase, which
 * it selects with Familia::Dois.
 */
#include "C_DetailGrid2.h"

#include "module/uiservice.h"

namespace compras::framework {

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent, const QString& name)
    : DetailGridBase(parent, name.isEmpty() ? QStringLiteral("F_DetailGrid2") : name,
                     Familia::Dois) {
    // Overrides of derived forms are not reached during construction, so only this class's texts
    // are set here.
    TF_DetailGrid2::retranslateUi();
}

void TF_DetailGrid2::retranslateUi() {
    setWindowTitle(tr("F_DetailGrid2"));
    // The buttons read as their menu items do, in the user's language.
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Grava e insere um novo registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Grava e fecha a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    aplicaTextosMenus(tr("&Novo"), tr("&Grava"), tr("&Sair"), tr("&Adiciona"), tr("&Modifica"),
                      tr("&Exclui"));
}

QString TF_DetailGrid2::perguntaExcluir() const {
    return tr("Deseja excluir registro?");
}

QString TF_DetailGrid2::perguntaGravar() const {
    return tr("Dados alterados. Deseja gravar o registro?");
}

// Here the question is always requested; ui::Yes is the answer that would count only if it were
// skipped.
void TF_DetailGrid2::ExcluiRegistro(data::Query* MTable) {
    excluiRegistro(MTable, true, ui::Yes);
}

} // namespace compras::framework
