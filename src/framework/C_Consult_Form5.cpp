/*
 * Adds search, details, print and chart buttons to the toolbar of the single-form base and gives
 * them their texts. Title clicks are passed on to the sorting inherited from the base.
 */
#include "C_Consult_Form5.h"

namespace compras::framework {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent, const QString& name)
    : TF_Single_Form5(parent, name.isEmpty() ? QStringLiteral("F_Consult_Form5") : name) {
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Each item is inserted before B_Sair, which therefore stays last, after the second divider.
    toolbar.addDivider(false, B_Sair);
    B_Localiza = toolbar.addButton(QStringLiteral("B_Localiza"), B_Sair);
    b_detalhe = toolbar.addButton(QStringLiteral("b_detalhe"), B_Sair);
    b_imprime = toolbar.addButton(QStringLiteral("b_imprime"), B_Sair);
    b_grafico = toolbar.addButton(QStringLiteral("b_grafico"), B_Sair);
    toolbar.addDivider(false, B_Sair);
    // The qualified name states what a constructor does anyway: an override in a derived screen is
    // not reached from here, so that screen must set its own texts.
    TF_Consult_Form5::retranslateUi();
}

void TF_Consult_Form5::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
    b_grafico->setToolTip(tr("Exibir o gráfico da consulta"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

void TF_Consult_Form5::CliqueTitulo(data::DBGrid* grid, int column) {
    ordenaPorMarcas(grid, column, true);
}

} // namespace compras::framework
