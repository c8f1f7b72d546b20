#pragma once
// What the two standard listings share: a column header and a detail band on their report
// page, the dataset behind the grid, and the columns laid out side by side (the page turned to
// landscape when they do not fit, columns that fit on no page left out). The listings differ in
// the page they are printed on, which columns they take and how they align them.

#include "RelatorioBase.h"
#include "report/listing.h"

#include <QStringList>

namespace compras::data {
class DBGrid;
}

namespace compras {

namespace listagem {
// Takes the dataset behind the grid, opened, as the report's; false when there is none.
bool usaDatasetDe(report::Report& relatorio, data::DBGrid* grid);
// Lays the columns out on the bands; returns the fields of the columns left out.
QStringList dispoe(RelatorioBase& pagina, report::Band* titulos, report::Band* detalhe,
                   const QList<report::ListingColumn>& colunas);
} // namespace listagem

// `Pagina` is the report page the listing is printed on. A template because each listing sits
// on its own page class, as the reports of the suite do.
template <class Pagina> class ListagemBase : public Pagina {
public:
    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;

protected:
    ListagemBase(QObject* owner, const QString& name)
        : Pagina(owner), ColumnHeaderBand1(this->band(report::BandType::ColumnHeader)),
          DetailBand1(this->band(report::BandType::Detail)) {
        this->setObjectName(name);
        ColumnHeaderBand1->setObjectName(QStringLiteral("ColumnHeaderBand1"));
        DetailBand1->setObjectName(QStringLiteral("DetailBand1"));
    }

    // Takes the grid's dataset as the report's; false when there is none (an empty listing).
    bool usaDatasetDe(data::DBGrid* grid) { return listagem::usaDatasetDe(*this, grid); }
    QStringList dispoe(const QList<report::ListingColumn>& colunas) {
        return listagem::dispoe(*this, ColumnHeaderBand1, DetailBand1, colunas);
    }
    // Titles the listing and shows it (a list screen's standard listing).
    void mostra(const QString& titulo, QWidget* parent) {
        this->QRLabel1->text = titulo;
        this->Preview(parent);
    }
};

} // namespace compras
