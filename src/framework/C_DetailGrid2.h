#pragma once
// The record-form base of the first family (virtual Novo and Grava; the exit validation of the
// focused editor runs inside Grava).

#include "DetailGridBase.h"

namespace compras::framework {

class TF_DetailGrid2 : public DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr, const QString& name = QString());

    QPointer<QWidget> CurrentComponent;

    void ExcluiRegistro(data::Query* MTable);

protected:
    QString perguntaExcluir() const override;
    QString perguntaGravar() const override;
    void retranslateUi() override;
};

} // namespace compras::framework
