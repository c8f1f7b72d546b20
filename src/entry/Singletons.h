#pragma once
// The module's singletons of the screen framework: the four search dialogs and the error form.

class QObject;

namespace compras {

// Creates, in this order, F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5,
// F_PesquisaGlobal5Report and F_Erro. They go with `owner` (the module's application object)
// unless LiberaSingletons frees them first; F_PesquisaGlobal5Report is created only once per
// owner.
void CriaSingletons(QObject* owner);
// Frees, in this order, F_PesquisaGlobal, F_PesquisaGlobal2, F_PesquisaGlobal5 and F_Erro, each
// global reference cleared before its object goes (a second call frees nothing).
// F_PesquisaGlobal5Report stays until its owner goes.
void LiberaSingletons();
// Makes F_Erro's Translate the handler of every exception that escapes a screen's handler.
void InstalaTratadorErros();

} // namespace compras
