/*
 * Short wrappers over a band's add calls: each creates one element, sets the few properties that
 * vary and returns it, so the caller can go on changing its font or alignment.
 */
#pragma once
// Small helpers the purchasing reports build their bands with.

#include "framework/report/report.h"

namespace compras::purchasing::relatorio {

inline report::Label* rotulo(report::Band* b, const QString& nome, const QRectF& r,
                             bool negrito = false, double pontos = 8) {
    // The text starts empty; the caller sets it later.
    report::Label* l = b->addLabel(nome, QString(), r);
    l->font.setBold(negrito);
    l->font.setPointSizeF(pontos);
    return l;
}

inline report::DBText* campo(report::Band* b, const QString& nome, data::Query* q,
                             const QString& coluna, const QRectF& r,
                             Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter) {
    report::DBText* t = b->addDBText(nome, q, coluna, r);
    t->alignment = alinhamento;
    return t;
}

inline report::Shape* linha(report::Band* b, const QString& nome, double y) {
    // The width can be zero because parentWidth ties the rule to its band.
    report::Shape* s = b->addShape(nome, report::ShapeKind::HorizontalLine, QRectF(0, y, 0, 2));
    s->parentWidth = true;
    return s;
}

} // namespace compras::purchasing::relatorio
