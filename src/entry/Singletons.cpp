/*
 * Keeps the search dialogs and the error form as global windows, each created only while its
 * global is null. A window ends either through LiberaSingletons or when the owner object is
 * destroyed, whichever comes first. InstalaTratadorErros routes exceptions to the error form for
 * as long as that form exists.
 */
#include "Singletons.h"

#include "U_Erro.h"
#include "data/guard.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"

#include <QObject>

namespace compras {

using namespace framework;

namespace {

// Windows cannot be children of a plain object: they go when it does.
template <class T> void donoLibera(QObject* owner, T*& global) {
    // The lambda holds the global by reference, so it must outlive the owner. The QPointer becomes
    // null if the window was deleted earlier, which makes the delete harmless, and the comparison
    // leaves the global alone when it already points to a newer window.
    QObject::connect(owner, &QObject::destroyed, [&global, janela = QPointer<T>(global)] {
        if (janela && global == janela.data())
            global = nullptr;
        delete janela.data();
    });
}

template <class T> void libera(T*& global) {
    T* janela = global;
    global = nullptr;
    delete janela;
}

} // namespace

void CriaSingletons(QObject* owner) {
    if (!F_PesquisaGlobal) {
        F_PesquisaGlobal = CriaForm<TF_PesquisaGlobal>();
        donoLibera(owner, F_PesquisaGlobal);
    }
    if (!F_PesquisaGlobal2) {
        F_PesquisaGlobal2 = CriaForm<TF_PesquisaGlobal2>();
        donoLibera(owner, F_PesquisaGlobal2);
    }
    if (!F_PesquisaGlobal5) {
        F_PesquisaGlobal5 = CriaForm<TF_PesquisaGlobal5>();
        donoLibera(owner, F_PesquisaGlobal5);
    }
    if (!F_PesquisaGlobal5Report) {
        F_PesquisaGlobal5Report = CriaForm<TF_PesquisaGlobal5Report>();
        donoLibera(owner, F_PesquisaGlobal5Report);
    }
    if (!F_Erro) {
        F_Erro = CriaForm<TF_Erro>();
        donoLibera(owner, F_Erro);
    }
}

void LiberaSingletons() {
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    libera(F_Erro);
}

void InstalaTratadorErros() {
    data::setExceptionHandler([](std::exception_ptr e) {
        // F_Erro is looked up at each error, not when the handler is installed, so after
        // LiberaSingletons exceptions are thrown on.
        if (F_Erro)
            F_Erro->Translate(nullptr, e);
        else
            std::rethrow_exception(e);
    });
}

} // namespace compras
