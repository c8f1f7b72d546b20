#pragma once
// The record-form base of the second family: messages in the active language, the exit
// validation of the focused editor run by the buttons and on closing, sorting by a column title
// of a grid in the form, and a delete that may skip its question.

#include "DetailGridBase.h"

namespace compras::framework {

class TF_DetailGrid5 : public DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr, const QString& name = QString());

    // Without `Pergunta`, `Retorno` stands for the answer (ui::Yes deletes).
    void ExcluiRegistro(data::Query* MTable, bool Pergunta = true, int Retorno = 0);
    void CliqueTitulo(data::DBGrid* grid, int column);

protected:
    QString perguntaExcluir() const override;
    QString perguntaGravar() const override;
    void retranslateUi() override;
};

} // namespace compras::framework
