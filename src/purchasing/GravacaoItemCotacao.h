#pragma once
// The write of a supplier's line of a material from the item list: only the columns the buyer
// changed, only while the stored values of those columns are still the ones the list read (an
// optimistic check), and in the same statement the new sum of the supplier's lines, from which
// the supplier's total follows. One statement per supplier whose line changed, whatever the
// number of suppliers; a line someone else changed meanwhile (another buyer, the supplier on the
// web portal) is not touched and is read again to tell what differs.

#include <QList>
#include <QStringList>

namespace compras::purchasing {

// A column of KORVA_MAT.COTACAO_COMPRA_MATERIAL written from the item list's field
// `campo`_<position>.
struct ColunaItemCotacao {
    enum class Tipo { Numero, Texto, TipoImposto };
    const char* coluna;
    const char* campo;
    Tipo tipo;
};

// The columns a supplier's line takes from the list.
const QList<ColunaItemCotacao>& ColunasItemCotacao();

// The statement that writes `colunas` of one line. Parameters: :id_cotacao_compra_fornecedor,
// :codigo_material, and per column :novo_<coluna> (the value to write; for TIPO_IMPOSTO 'P' or
// 'V') and :lido_<coluna> (the value the list read, as the list shows it). One row: ALTERADAS
// (1 when the line was written, 0 when it was not as read or is gone) and TOTAL_FORNECEDOR (the
// sum of the supplier's lines after the write).
QStringList SqlGravaItemCotacao(const QList<ColunaItemCotacao>& colunas);

// The line as the list shows it (every column of ColunasItemCotacao() under its column's name,
// and ENCERRADA of the supplier's row); no row when the line is gone.
QStringList SqlLeItemCotacao();

} // namespace compras::purchasing
