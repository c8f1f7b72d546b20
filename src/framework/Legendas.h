#pragma once
// How captions show, whatever the language: widened to their text, and the filter button that
// shows a filtered list.

class QAbstractButton;
class QAction;
class QWidget;

namespace compras::framework {

// Widens the captions of `w` and of the controls in it (labels, buttons, column titles) that are
// narrower than their text, so that a translated caption is never clipped: a fixed width grows to
// the text, a right-aligned label keeps its right edge. Nothing ever shrinks.
void ajustaLegendas(QWidget* w);

// The filter button (and its menu item) shows pressed while the list is filtered, so that a short
// list is not taken for all there is.
void mostraFiltroAtivo(QAbstractButton* botao, QAction* item, bool ativo);

} // namespace compras::framework
