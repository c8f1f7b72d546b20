// Laying a report out: bands are printed top to bottom over the records, breaking pages where
// the next band does not fit, and every element becomes an Item with its final text. Nothing
// is painted here; text is measured against a 96-dpi image so units are device independent.

#include "data/field.h"
#include "data/format.h"
#include "data/query.h"
#include "document.h"
#include "measure.h"
#include "report.h"

#include <algorithm>
#include <cmath>

namespace compras::report {

namespace {

constexpr double kEpsilon = 0.01;

QString sysText(SysDataKind what, const QDateTime& time, int page, int count) {
    switch (what) {
    case SysDataKind::DateTime:
        return time.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case SysDataKind::Date:
        return data::formatDate(time.date());
    case SysDataKind::Time:
        return time.toString(QStringLiteral("HH:mm:ss"));
    case SysDataKind::PageNumber:
        return QString::number(page);
    case SysDataKind::PageCount:
        return QString::number(count);
    case SysDataKind::PageNumberOfCount:
        return QStringLiteral("%1 / %2").arg(page).arg(count);
    }
    return QString();
}

bool needsCount(SysDataKind what) {
    return what == SysDataKind::PageCount || what == SysDataKind::PageNumberOfCount;
}

// An element as it prints this time: its text worked out, memos wrapped.
struct Prepared {
    Element* element;
    QRectF rect; // relative to the band
    QString text;
    QVariant value;
    QStringList lines;
    double lineHeight = 0;
    int firstLine = 0; // memo lines already printed on earlier pages
};

// Keeps bound views still while the layout walks the records, and puts the record back.
class DatasetWalk {
public:
    explicit DatasetWalk(data::Query* q) : q_(q) {
        if (!q_)
            return;
        if (!q_->active())
            q_->open();
        q_->disableControls();
        recNo_ = q_->recNo();
    }
    ~DatasetWalk() {
        if (!q_)
            return;
        try {
            if (q_->active() && recNo_ > 0)
                q_->setRecNo(recNo_);
        } catch (...) {
            // The walk already failed or succeeded; the position is a courtesy.
        }
        q_->enableControls();
    }
    DatasetWalk(const DatasetWalk&) = delete;
    DatasetWalk& operator=(const DatasetWalk&) = delete;

private:
    QPointer<data::Query> q_;
    int recNo_ = 0;
};

class Layout {
public:
    explicit Layout(Report& r) : r_(r) {}
    Document run();

private:
    void collectCalcs();
    void walkMain(data::Query* q);
    void walkSubDetail(SubDetail* sd, data::Query* master);
    int firstChangedGroup(data::Query* q, int a, int b) const;
    void openGroup(Group* g, bool firstRecord);
    void accumulate(data::Query* q);
    void resetCalcs(const std::function<bool(Calc*)>& which);

    void startPage();
    void finishPage();
    void breakPage(bool newSet);
    bool pageHasBody() const { return y_ > bodyTop_ + kEpsilon; }

    void printBand(Band* b, bool pageBand = false);
    std::vector<Prepared> prepare(Band* b, double* height) const;
    void place(Band* b, std::vector<Prepared>& parts, double height, bool memoOnly);
    bool splitFits(std::vector<Prepared>& parts, double available, double* used) const;

    Report& r_;
    Document doc_;
    QDateTime time_;
    double y_ = 0;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    int pageNumber_ = 0;
    bool pageOpen_ = false;
    bool titlePrinted_ = false;
    std::vector<int> setStarts_;
    std::vector<Calc*> calcs_;
    std::vector<Group*> openGroups_;
    struct PendingCount {
        int page;
        size_t item;
        SysDataKind what;
        QString prefix;
    };
    std::vector<PendingCount> pending_;
};

Document Layout::run() {
    time_ = r_.printTime.isValid() ? r_.printTime : QDateTime::currentDateTime();
    doc_.page = r_.page;
    doc_.title = r_.title;
    r_.BeforePrint();
    collectCalcs();
    resetCalcs([](Calc*) { return true; });
    setStarts_.push_back(0);
    {
        data::Query* q = r_.dataSet;
        DatasetWalk walk(q);
        startPage();
        if (q)
            walkMain(q);
        else
            printBand(r_.findBand(BandType::Detail));
        printBand(r_.findBand(BandType::Summary));
        finishPage();
    }
    setStarts_.push_back(int(doc_.pages.size()));
    for (size_t s = 0; s + 1 < setStarts_.size(); ++s)
        for (int p = setStarts_[s]; p < setStarts_[s + 1]; ++p)
            doc_.pages[size_t(p)].count = setStarts_[s + 1] - setStarts_[s];
    for (const PendingCount& pc : pending_) {
        const Page& pg = doc_.pages[size_t(pc.page)];
        doc_.pages[size_t(pc.page)].items[pc.item].text =
            pc.prefix + sysText(pc.what, time_, pg.number, pg.count);
    }
    if (r_.afterPrint)
        r_.afterPrint(r_);
    return std::move(doc_);
}

void Layout::collectCalcs() {
    const QList<Calc*> all = r_.findChildren<Calc*>();
    calcs_.assign(all.begin(), all.end());
}

void Layout::resetCalcs(const std::function<bool(Calc*)>& which) {
    for (Calc* c : calcs_)
        if (which(c))
            c->reset();
}

void Layout::accumulate(data::Query* q) {
    for (Calc* c : calcs_)
        if (c->dataSet == q)
            c->accumulate();
}

int Layout::firstChangedGroup(data::Query* q, int a, int b) const {
    const std::vector<Group*>& groups = r_.groups();
    for (size_t gi = 0; gi < groups.size(); ++gi)
        for (const QString& name : groups[gi]->fieldNames) {
            data::Field* f = q->findField(name);
            if (f && f->active() &&
                !data::variantsEqual(q->rowValue(a, f->index()), q->rowValue(b, f->index())))
                return int(gi);
        }
    return int(groups.size());
}

void Layout::openGroup(Group* g, bool firstRecord) {
    if (g->startNewPage && !firstRecord && pageHasBody())
        breakPage(g->resetPageNumber);
    resetCalcs([g](Calc* c) { return c->resetGroup == g; });
    openGroups_.push_back(g);
    printBand(g->header);
}

void Layout::walkMain(data::Query* q) {
    const std::vector<Group*>& groups = r_.groups();
    const int n = q->recordCount();
    for (int i = 0; i < n; ++i) {
        q->setRecNo(i + 1);
        const int from = i == 0 ? 0 : firstChangedGroup(q, i - 1, i);
        for (size_t g = size_t(from); g < groups.size(); ++g)
            openGroup(groups[g], i == 0);
        accumulate(q);
        printBand(r_.findBand(BandType::Detail));
        for (SubDetail* sd : r_.subDetails())
            walkSubDetail(sd, q);
        const int to = i == n - 1 ? 0 : firstChangedGroup(q, i, i + 1);
        for (int g = int(groups.size()) - 1; g >= to; --g) {
            printBand(groups[size_t(g)]->footer);
            openGroups_.pop_back();
        }
    }
}

void Layout::walkSubDetail(SubDetail* sd, data::Query* master) {
    data::Query* d = sd->dataSet;
    if (!d)
        return;
    if (!sd->links.empty() || sd->beforeOpen) {
        d->close();
        for (const SubDetail::Link& l : sd->links)
            d->paramByName(l.param).setValue(master->fieldByName(l.masterField)->value());
        if (sd->beforeOpen)
            sd->beforeOpen(*sd);
    }
    DatasetWalk walk(d);
    const int n = d->recordCount();
    if (n == 0 && !sd->printWhenEmpty)
        return;
    resetCalcs([sd](Calc* c) { return c->band()->parent() == sd; });
    printBand(sd->header);
    for (int i = 0; i < n; ++i) {
        d->setRecNo(i + 1);
        accumulate(d);
        printBand(sd->detail);
    }
    printBand(sd->footer);
}

// --- pages ------------------------------------------------------------------------------------

void Layout::startPage() {
    doc_.pages.emplace_back();
    doc_.pages.back().number = ++pageNumber_;
    pageOpen_ = true;
    y_ = r_.page.topMargin();
    const Band* footer = r_.findBand(BandType::PageFooter);
    bodyBottom_ = r_.page.bottomEdge() - (footer && footer->visible ? footer->height : 0);
    bodyTop_ = y_;
    printBand(r_.findBand(BandType::PageHeader), true);
    if (!titlePrinted_) {
        titlePrinted_ = true;
        printBand(r_.findBand(BandType::Title), true);
    }
    printBand(r_.findBand(BandType::ColumnHeader), true);
    for (Group* g : openGroups_)
        if (g->reprintHeaderOnNewPage)
            printBand(g->header, true);
    bodyTop_ = y_;
}

void Layout::finishPage() {
    if (!pageOpen_)
        return;
    pageOpen_ = false;
    Band* footer = r_.findBand(BandType::PageFooter);
    if (!footer)
        return;
    if (footer->beforePrint)
        footer->beforePrint(*footer);
    if (!footer->visible)
        return;
    double h = 0;
    std::vector<Prepared> parts = prepare(footer, &h);
    y_ = r_.page.bottomEdge() - h;
    place(footer, parts, h, false);
    if (footer->afterPrint)
        footer->afterPrint(*footer);
}

void Layout::breakPage(bool newSet) {
    finishPage();
    if (newSet) {
        setStarts_.push_back(int(doc_.pages.size()));
        pageNumber_ = 0;
    }
    startPage();
}

// --- bands ------------------------------------------------------------------------------------

std::vector<Prepared> Layout::prepare(Band* b, double* height) const {
    std::vector<Prepared> parts;
    double h = b->height;
    const double bandWidth = r_.page.bandWidth();
    for (Element* e : b->elements()) {
        if (!e->visible)
            continue;
        Prepared p{e, e->rect, QString(), QVariant(), {}, 0, 0};
        if (e->parentWidth)
            p.rect.setWidth(std::max(0.0, bandWidth - e->left()));
        if (e->kind() == ElementKind::Memo) {
            const auto* m = static_cast<Memo*>(e);
            p.lineHeight = lineHeight(e->font);
            const double room = p.rect.width() > 4 * kTextPadding
                                    ? p.rect.width() - 2 * kTextPadding
                                    : p.rect.width();
            p.lines = wrapText(m->currentText(), e->font, room);
            if (m->stretch) {
                p.rect.setHeight(std::max(p.rect.height(), p.lines.size() * p.lineHeight));
                h = std::max(h, p.rect.bottom());
            } else {
                const int fit = int(std::floor(p.rect.height() / p.lineHeight + kEpsilon));
                while (p.lines.size() > std::max(fit, 0))
                    p.lines.removeLast();
            }
        } else if (e->kind() != ElementKind::SysData) {
            p.text = e->currentText();
            p.value = e->currentValue();
        }
        parts.push_back(std::move(p));
    }
    *height = h;
    return parts;
}

void Layout::printBand(Band* b, bool pageBand) {
    if (!b)
        return;
    if (b->beforePrint)
        b->beforePrint(*b);
    if (!b->visible)
        return;
    double h = 0;
    std::vector<Prepared> parts = prepare(b, &h);
    if (!pageBand && y_ + h > bodyBottom_ + kEpsilon) {
        if (pageHasBody())
            breakPage(false);
        // Taller than a whole page: memos run on over the following pages.
        double used = 0;
        bool memoOnly = false;
        while (y_ + h > bodyBottom_ + kEpsilon && splitFits(parts, bodyBottom_ - y_, &used)) {
            place(b, parts, used, memoOnly);
            memoOnly = true;
            h = 0;
            for (Prepared& p : parts) {
                p.rect.moveTop(0);
                if (!p.lines.isEmpty())
                    h = std::max(h, (p.lines.size() - p.firstLine) * p.lineHeight);
            }
            breakPage(false);
        }
        if (memoOnly) {
            for (Prepared& p : parts)
                p.rect.setHeight((p.lines.size() - p.firstLine) * p.lineHeight);
            place(b, parts, h, true);
            if (b->afterPrint)
                b->afterPrint(*b);
            return;
        }
    }
    place(b, parts, h, false);
    if (b->afterPrint)
        b->afterPrint(*b);
}

// Whether part of the band can go on this page by cutting memos at a line; `used` is the height
// that part takes. False when nothing can be cut usefully (the band then prints whole).
bool Layout::splitFits(std::vector<Prepared>& parts, double available, double* used) const {
    bool progress = false;
    bool remains = false;
    double h = 0;
    for (Prepared& p : parts) {
        if (p.element->kind() != ElementKind::Memo || p.lines.size() <= p.firstLine)
            continue;
        const int total = int(p.lines.size()) - p.firstLine;
        const int fit = std::clamp(
            int(std::floor((available - p.rect.top()) / p.lineHeight + kEpsilon)), 0, total);
        if (fit > 0)
            progress = true;
        if (fit < total)
            remains = true;
        h = std::max(h, p.rect.top() + fit * p.lineHeight);
    }
    *used = h;
    return progress && remains;
}

void Layout::place(Band* b, std::vector<Prepared>& parts, double height, bool memoOnly) {
    const int row = int(doc_.rows.size());
    doc_.rows.push_back(
        BandPrint{b->type(), b->objectName(), int(doc_.pages.size()) - 1, y_, height});
    Page& page = doc_.pages.back();
    const double x0 = r_.page.leftMargin();
    for (Prepared& p : parts) {
        Element* e = p.element;
        const bool memo = e->kind() == ElementKind::Memo;
        if (memoOnly && (!memo || p.firstLine >= p.lines.size()))
            continue;
        Item it;
        it.kind = e->kind();
        it.name = e->objectName();
        it.font = e->font;
        it.alignment = e->alignment;
        it.color = e->color;
        it.background = e->background;
        it.row = row;
        if (memo) {
            const double room = std::max(0.0, y_ + height - (y_ + p.rect.top()));
            const int fit = std::min(int(p.lines.size()) - p.firstLine,
                                     int(std::floor(room / p.lineHeight + kEpsilon)));
            it.lines = p.lines.mid(p.firstLine, std::max(fit, 0));
            it.lineHeight = p.lineHeight;
            it.text = it.lines.join(QLatin1Char('\n'));
            it.value = it.text;
            it.rect = QRectF(x0 + p.rect.left(), y_ + p.rect.top(), p.rect.width(),
                             std::max(p.rect.height(), it.lines.size() * p.lineHeight));
            if (p.firstLine + fit < p.lines.size())
                it.rect.setHeight(it.lines.size() * p.lineHeight);
            p.firstLine += std::max(fit, 0);
        } else {
            it.rect = p.rect.translated(x0, y_);
            it.text = p.text;
            it.value = p.value;
        }
        if (e->kind() == ElementKind::SysData) {
            const auto* s = static_cast<SysData*>(e);
            it.text = s->prefix + sysText(s->what, time_, page.number, 0);
            if (needsCount(s->what))
                pending_.push_back(
                    {int(doc_.pages.size()) - 1, page.items.size(), s->what, s->prefix});
            it.value = it.text;
        } else if (e->kind() == ElementKind::Shape) {
            const auto* s = static_cast<Shape*>(e);
            it.shape = s->shape;
            it.penWidth = s->penWidth;
        } else if (e->kind() == ElementKind::Image) {
            const auto* im = static_cast<Image*>(e);
            it.image = im->image;
            it.stretchImage = im->stretch;
            it.centerImage = im->center;
        }
        page.items.push_back(std::move(it));
    }
    y_ += height;
}

} // namespace

void Report::BeforePrint() {
    if (beforePrint)
        beforePrint(*this);
}

Document Report::generate() {
    return Layout(*this).run();
}

// --- document queries -------------------------------------------------------------------------

const Item* Document::find(int pageIndex, const QString& name) const {
    if (pageIndex < 0 || pageIndex >= pageCount())
        return nullptr;
    for (const Item& it : pages[size_t(pageIndex)].items)
        if (it.name == name)
            return &it;
    return nullptr;
}

std::vector<const Item*> Document::findAll(const QString& name) const {
    std::vector<const Item*> out;
    for (const Page& p : pages)
        for (const Item& it : p.items)
            if (it.name == name)
                out.push_back(&it);
    return out;
}

QStringList Document::texts(int pageIndex) const {
    QStringList out;
    if (pageIndex < 0 || pageIndex >= pageCount())
        return out;
    std::vector<const Item*> items;
    for (const Item& it : pages[size_t(pageIndex)].items)
        if (!it.text.isEmpty())
            items.push_back(&it);
    std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) {
        if (std::abs(a->rect.top() - b->rect.top()) > 0.5)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    for (const Item* it : items)
        out << it->text;
    return out;
}

} // namespace compras::report
