#include "C_DetailGrid2.h"

#include "module/uiservice.h"

namespace compras::framework {

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent, const QString& name)
    : DetailGridBase(parent, name.isEmpty() ? QStringLiteral("F_DetailGrid2") : name,
                     Familia::Dois) {
    TF_DetailGrid2::retranslateUi();
}

void TF_DetailGrid2::retranslateUi() {
    setWindowTitle(tr("F_DetailGrid2"));
    // The buttons of this base keep their Portuguese captions; its menu items are translated.
    B_Novo->setText(QStringLiteral("&Novo"));
    B_Novo->setToolTip(tr("Grava e insere um novo registro"));
    B_Grava->setText(QStringLiteral("&Grava"));
    B_Grava->setToolTip(tr("Grava e fecha a tela"));
    B_Sair->setText(QStringLiteral("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    aplicaTextosMenus(tr("&Novo"), tr("&Grava"), tr("&Sair"), tr("&Adiciona"), tr("&Modifica"),
                      tr("&Exclui"));
}

// This base asks in Portuguese whatever the language.
QString TF_DetailGrid2::perguntaExcluir() const {
    return QStringLiteral("Deseja excluir registro?");
}

QString TF_DetailGrid2::perguntaGravar() const {
    return QStringLiteral("Dados alterados. Deseja gravar o registro?");
}

void TF_DetailGrid2::ExcluiRegistro(data::Query* MTable) {
    excluiRegistro(MTable, true, ui::Yes);
}

} // namespace compras::framework
