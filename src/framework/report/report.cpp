/*
 * Holds the model of a report: bands own elements, and the elements read their text from queries
 * at the moment they are asked. A report creates its plain bands on demand, while groups and
 * sub-details bring bands of their own. Ownership follows the QObject parents, and the lists kept
 * beside them give order and lookup. Field-bound elements show the query's current row, so whoever
 * walks the rows must move the query first, then read the texts and call Calc::accumulate.
 */
#include "report.h"

#include "data/field.h"
#include "data/format.h"
#include "data/query.h"
#include "listing.h"
#include "measure.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace compras::report {

QSizeF PageSetup::pageSize() const {
    const QSizeF portrait(mmToUnits(paperMm.width()), mmToUnits(paperMm.height()));
    // paperMm is given upright: A4 turned to landscape becomes 297 mm wide and 210 mm high.
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

double PageSetup::bandWidth() const {
    // The margins don't turn with the paper. With 10 mm left and right, A4 leaves 190 mm upright
    // and 277 mm in landscape.
    return pageSize().width() - mmToUnits(marginsMm.left()) - mmToUnits(marginsMm.right());
}

// --- elements -------------------------------------------------------------------------------

namespace {

QFont defaultFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(8);
    return f;
}

// Folds every obstacle into null: no query, a closed one, an empty name, an unknown or an inactive
// field. It doesn't look at whether there are rows, so callers that read a value for display test
// isEmpty themselves.
data::Field* activeField(data::Query* q, const QString& name) {
    if (!q || !q->active() || name.isEmpty())
        return nullptr;
    data::Field* f = q->findField(name);
    return (f && f->active()) ? f : nullptr;
}

} // namespace

Element::Element(Band* band, ElementKind kind, const QString& name)
    : QObject(band), font(defaultFont()), kind_(kind) {
    setObjectName(name);
}

Band* Element::band() const {
    // The constructor accepts only a Band as parent, which this cast relies on; giving an element
    // another kind of parent would break it.
    return static_cast<Band*>(parent());
}

Label::Label(Band* band, const QString& name, const QString& t)
    : Element(band, ElementKind::Label, name), text(t) {}

DBText::DBText(Band* band, const QString& name, data::Query* q, const QString& f)
    : Element(band, ElementKind::DBText, name), dataSet(q), fieldName(f) {}

data::Field* DBText::field() const {
    return activeField(dataSet, fieldName);
}

QString DBText::currentText() const {
    data::Field* f = field();
    if (!f || dataSet->isEmpty())
        return QString();
    // A listing's column of check boxes (kCheckedValue set, see listing.cpp) prints marks.
    if (const QVariant marcado = property(kCheckedValue); marcado.isValid()) {
        const QVariant v = f->value();
        // Compared as text, so a numeric 1 in the field matches a checked value of "1". A null
        // value prints the empty box.
        return !data::isNull(v) && v.toString() == marcado.toString() ? QStringLiteral("\u2611")
                                                                      : QStringLiteral("\u2610");
    }
    // A display event on the field takes precedence over the element's own format.
    if (displayFormat.isEmpty() || f->onGetText || f->onValueText)
        return f->displayText();
    return data::displayText(f->value(), displayFormat);
}

QVariant DBText::currentValue() const {
    data::Field* f = field();
    if (!f || dataSet->isEmpty())
        return QVariant();
    // Values a display event rewrites are taken as shown.
    return f->onGetText || f->onValueText ? QVariant(f->displayText()) : f->value();
}

Memo::Memo(Band* band, const QString& name) : Element(band, ElementKind::Memo, name) {
    alignment = Qt::AlignLeft | Qt::AlignTop;
}

QString Memo::currentText() const {
    // Without a field name the memo prints its own text. With one, a missing field or an empty
    // query prints nothing and doesn't fall back on that text.
    if (fieldName.isEmpty())
        return text;
    data::Field* f = activeField(dataSet, fieldName);
    return (f && !dataSet->isEmpty()) ? f->displayText() : QString();
}

SysData::SysData(Band* band, const QString& name, SysDataKind w)
    : Element(band, ElementKind::SysData, name), what(w) {}

Shape::Shape(Band* band, const QString& name, ShapeKind s)
    : Element(band, ElementKind::Shape, name), shape(s) {}

Image::Image(Band* band, const QString& name) : Element(band, ElementKind::Image, name) {}

Calc::Calc(Band* band, const QString& name, data::Query* q, const QString& f, Aggregate a)
    : Element(band, ElementKind::Calc, name), dataSet(q), fieldName(f), aggregate(a) {
    alignment = Qt::AlignRight | Qt::AlignVCenter;
}

void Calc::reset() {
    sum_ = 0;
    count_ = 0;
    // The extremes start at the opposite ends, so the first value replaces both. lowest() is
    // needed because min() of a double is the smallest positive number.
    min_ = std::numeric_limits<double>::max();
    max_ = std::numeric_limits<double>::lowest();
}

void Calc::accumulate() {
    data::Field* f = activeField(dataSet, fieldName);
    // Nulls leave all the totals alone, the count included: 10, null and 20 give a sum of 30, a
    // count of 2 and an average of 15.
    if (!f || f->isNull())
        return;
    const double v = f->asFloat();
    sum_ += v;
    min_ = std::min(min_, v);
    max_ = std::max(max_, v);
    ++count_;
}

// With no values taken, Sum and Count give 0, while Min, Max and Average give an invalid value
// that currentText turns into empty text. This also keeps the average from dividing by zero.
QVariant Calc::currentValue() const {
    switch (aggregate) {
    case Aggregate::Sum:
        return sum_;
    case Aggregate::Count:
        return qlonglong(count_);
    case Aggregate::Min:
        return count_ ? QVariant(min_) : QVariant();
    case Aggregate::Max:
        return count_ ? QVariant(max_) : QVariant();
    case Aggregate::Average:
        return count_ ? QVariant(sum_ / double(count_)) : QVariant();
    }
    return QVariant();
}

QString Calc::currentText() const {
    const QVariant v = currentValue();
    if (data::isNull(v))
        return QString();
    return data::formatFloat(displayFormat.isEmpty() ? QStringLiteral("0.##") : displayFormat,
                             v.toDouble());
}

// --- bands ------------------------------------------------------------------------------------

Band::Band(QObject* parent, BandType type, const QString& name, double h)
    : QObject(parent), height(h), type_(type) {
    setObjectName(name);
}

Report* Band::report() const {
    // Climbs the parents because a band can hang directly under the report or under a Group or
    // SubDetail inside it.
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* r = qobject_cast<Report*>(o))
            return r;
    return nullptr;
}

Element* Band::element(const QString& name) const {
    // Names are not kept unique, so the first element added under a name is the one found.
    for (Element* e : elements_)
        if (e->objectName() == name)
            return e;
    return nullptr;
}

namespace {

// The geometry an element was laid out with, kept on it the first time a caption is fitted.
QRectF desenho(Element* e) {
    const char* chave = "report_layout_rect";
    const QVariant v = e->property(chave);
    if (v.isValid())
        return v.toRectF();
    // Later calls return this rectangle even after rect has changed, so fitting a caption again
    // starts from the same place and its growth doesn't add up.
    e->setProperty(chave, e->rect);
    return e->rect;
}

} // namespace

// Widens a caption to its text and takes the extra room from the element beside it, whose right
// edge stays put. A caption 50 wide that needs 70 grows by 20; a neighbour at 52, 100 wide, moves
// to 72 and becomes 80 wide. Both start from their kept geometry, so a shorter text later gives
// the room back.
void fitCaptionToText(Label* label) {
    Band* b = label->band();
    const QRectF proprio = desenho(label);
    // The element beside it: on the same line, starting where the caption ends (a small gap).
    Element* vizinho = nullptr;
    for (Element* e : b->elements()) {
        if (e == label)
            continue;
        const QRectF r = desenho(e);
        // For a caption ending at 50 this takes a left edge from 49.5 to 56 with tops less than
        // half a unit apart, and the leftmost if several match.
        if (std::abs(r.top() - proprio.top()) < 0.5 && r.left() >= proprio.right() - 0.5 &&
            r.left() <= proprio.right() + 6 && (!vizinho || r.left() < desenho(vizinho).left()))
            vizinho = e;
    }
    const double precisa = textWidth(label->font, label->text) + 2 * kTextPadding + 1;
    // Never negative: a short text leaves the caption at the width it was laid out with.
    const double aMais = std::max(0.0, precisa - proprio.width());
    label->rect = proprio;
    label->setWidth(proprio.width() + aMais);
    if (vizinho) {
        const QRectF r = desenho(vizinho);
        vizinho->rect = r;
        vizinho->setLeft(r.left() + aMais);
        // Stops at zero when the caption needs more than the neighbour has.
        vizinho->setWidth(std::max(0.0, r.width() - aMais));
    }
}

// The element already has the band as its QObject parent, which owns it; elements_ only records
// the order of adding.
template <class T> T* Band::adopt(T* e, const QRectF& rect) {
    e->rect = rect;
    elements_.push_back(e);
    return e;
}

Label* Band::addLabel(const QString& name, const QString& text, const QRectF& rect) {
    return adopt(new Label(this, name, text), rect);
}

DBText* Band::addDBText(const QString& name, data::Query* q, const QString& fieldName,
                        const QRectF& rect) {
    return adopt(new DBText(this, name, q, fieldName), rect);
}

Memo* Band::addMemo(const QString& name, const QRectF& rect) {
    return adopt(new Memo(this, name), rect);
}

SysData* Band::addSysData(const QString& name, SysDataKind what, const QRectF& rect) {
    return adopt(new SysData(this, name, what), rect);
}

Shape* Band::addShape(const QString& name, ShapeKind shape, const QRectF& rect) {
    return adopt(new Shape(this, name, shape), rect);
}

Image* Band::addImage(const QString& name, const QRectF& rect) {
    return adopt(new Image(this, name), rect);
}

Calc* Band::addCalc(const QString& name, data::Query* q, const QString& fieldName,
                    Aggregate aggregate, const QRectF& rect) {
    return adopt(new Calc(this, name, q, fieldName, aggregate), rect);
}

void Band::removeElement(Element* e) {
    // An element that isn't in this band is left untouched. One that is found leaves the list
    // before it is deleted, and pointers to it held elsewhere are invalid from then on.
    auto it = std::find(elements_.begin(), elements_.end(), e);
    if (it == elements_.end())
        return;
    elements_.erase(it);
    delete e;
}

// --- groups and sub-details -------------------------------------------------------------------

Group::Group(Report* report, const QString& name, const QStringList& names)
    : QObject(report), fieldNames(names),
      header(new Band(this, BandType::GroupHeader, name + QStringLiteral("Header"), 20)),
      footer(new Band(this, BandType::GroupFooter, name + QStringLiteral("Footer"), 0)) {
    // The two bands are children of the group and don't enter the report's own list, so
    // Report::findBand doesn't return them.
    setObjectName(name);
}

SubDetail::SubDetail(Report* report, const QString& name, data::Query* q)
    : QObject(report), dataSet(q),
      header(new Band(this, BandType::SubDetailHeader, name + QStringLiteral("Header"), 0)),
      detail(new Band(this, BandType::SubDetail, name + QStringLiteral("Detail"), 20)),
      footer(new Band(this, BandType::SubDetailFooter, name + QStringLiteral("Footer"), 0)) {
    // Only the detail starts with a height; the header and footer take no room until they are
    // given one.
    setObjectName(name);
}

// --- the report -------------------------------------------------------------------------------

Report::Report(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

Report::~Report() = default;

Band* Report::findBand(BandType type) const {
    for (Band* b : bands_)
        if (b->type() == type)
            return b;
    return nullptr;
}

Band* Report::band(BandType type) {
    // Each type is created at most once here, at its first use. Code that only wants to know
    // whether a band exists should call findBand, which adds nothing.
    if (Band* b = findBand(type))
        return b;
    // Indexed by the numeric value of the type, so the order must follow BandType; a value added
    // there needs its name at the same position.
    static const char* const names[] = {"Title",       "PageHeader",      "ColumnHeader",
                                        "GroupHeader", "Detail",          "SubDetailHeader",
                                        "SubDetail",   "SubDetailFooter", "GroupFooter",
                                        "Summary",     "PageFooter"};
    auto* b =
        new Band(this, type, QString::fromLatin1(names[int(type)]) + QStringLiteral("Band"), 20);
    bands_.push_back(b);
    return b;
}

Group* Report::addGroup(const QString& name, const QStringList& fieldNames) {
    // The report owns the group as its parent, and the list keeps the groups in the order they
    // were added.
    groups_.push_back(new Group(this, name, fieldNames));
    return groups_.back();
}

SubDetail* Report::addSubDetail(const QString& name, data::Query* q) {
    subDetails_.push_back(new SubDetail(this, name, q));
    return subDetails_.back();
}

} // namespace compras::report
