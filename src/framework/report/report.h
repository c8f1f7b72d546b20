#pragma once
// A small banded report: a design of bands holding elements, run over a dataset into pages.
//
// Positions and sizes are in report units of 1/96 inch, a screen pixel at 100 %, the unit grids
// measure their columns in, so a listing takes a grid's widths as they are. A Report is the
// design (QObjects with names, as screens find their components); generate() lays it out into
// a Document (plain values, no objects per row) that painters and the spreadsheet writer read.
//
//     Report r;                                   // A4 portrait; r.page.orientation to turn
//     r.dataSet = &Q_Relatorio;                   // walked from the first record
//     Group* g = r.addGroup("GrupoOrdem", {"NUMERO_ORDEM"});
//     g->header->addDBText("txtOrdem", &Q_Relatorio, "NUMERO_ORDEM", {0, 0, 80, 15});
//     Band* d = r.band(BandType::Detail);
//     d->addDBText("txtValor", &Q_Relatorio, "VALOR", {90, 0, 80, 15})->displayFormat = ",0.00";
//     Memo* m = d->addMemo("memObs", {0, 15, 500, 15}); // grows with its text
//     m->dataSet = &Q_Relatorio; m->fieldName = "OBSERVACAO";
//     d->beforePrint = [&](Band& b) { ... };      // hide elements, change heights per record
//     SubDetail* s = r.addSubDetail("Solicitacoes", &Q_Sol);  // rows under each record
//     s->links.push_back({"ORDEM", "NUMERO_ORDEM"});         // :ORDEM := master field
//     r.band(BandType::PageFooter)->addSysData("pag", SysDataKind::PageNumber, {...});
//     r.deviceType = Device::PDF; r.textFileName = "ORDEM_COMPRA.PDF";
//     r.showPrintDialog = false; r.print();       // or Device::Screen / Printer / ExcelFile

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QVariant>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;

namespace compras::data {
class Query;
class Field;
} // namespace compras::data

namespace compras::report {

struct Document;
class Band;
class Group;
class Report;

inline constexpr double kUnitsPerInch = 96.0;
inline double mmToUnits(double mm) {
    return mm * kUnitsPerInch / 25.4;
}

enum class Orientation { Portrait, Landscape };

struct PageSetup {
    QSizeF paperMm{210.0, 297.0}; // A4, as held in portrait
    Orientation orientation = Orientation::Portrait;
    QMarginsF marginsMm{10.0, 10.0, 10.0, 10.0};

    QSizeF pageSize() const; // oriented, in units
    double bandWidth() const;
    double leftMargin() const { return mmToUnits(marginsMm.left()); }
    double topMargin() const { return mmToUnits(marginsMm.top()); }
    double bottomEdge() const { return pageSize().height() - mmToUnits(marginsMm.bottom()); }
};

enum class ElementKind { Label, DBText, Memo, SysData, Shape, Image, Calc };

// One element of a band. Geometry is relative to the band.
class Element : public QObject {
    Q_OBJECT
public:
    Element(Band* band, ElementKind kind, const QString& name);
    ElementKind kind() const { return kind_; }
    Band* band() const;

    double left() const { return rect.left(); }
    double top() const { return rect.top(); }
    double width() const { return rect.width(); }
    double height() const { return rect.height(); }
    double right() const { return rect.right(); }
    void setLeft(double x) { rect.moveLeft(x); }
    void setTop(double y) { rect.moveTop(y); }
    void setWidth(double w) { rect.setWidth(w); }
    void setHeight(double h) { rect.setHeight(h); }
    void setGeometry(double x, double y, double w, double h) { rect = QRectF(x, y, w, h); }

    // The text the element prints for the current record (empty for shapes and images).
    virtual QString currentText() const { return QString(); }
    // The value behind the text, for the spreadsheet (numbers and dates stay typed).
    virtual QVariant currentValue() const { return currentText(); }

    QRectF rect;
    bool visible = true;
    bool enabled = true;
    // Takes the band's width from its left (rules and titles that follow the page's turn).
    bool parentWidth = false;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    QColor background; // invalid: transparent
    int tag = 0;

private:
    ElementKind kind_;
};

class Label : public Element {
    Q_OBJECT
public:
    Label(Band* band, const QString& name, const QString& text = QString());
    QString currentText() const override { return text; }
    QString text;
    bool wordWrap = false;
};

// A caption printed before its value on the same line ("Faturar para:" and the company beside
// it): widens the label to its whole text (never below the width it was laid out with) and moves
// the element that starts right after it over by as much, narrowing it so that its right edge
// stays. Call it again whenever the label's text changed (another language): it starts from the
// geometry both had the first time.
void fitCaptionToText(Label* label);

// A field of a dataset on its current record, with the field's display text or a mask.
class DBText : public Element {
    Q_OBJECT
public:
    DBText(Band* band, const QString& name, data::Query* dataSet = nullptr,
           const QString& fieldName = QString());
    QString currentText() const override;
    QVariant currentValue() const override;
    data::Field* field() const;
    QPointer<data::Query> dataSet;
    QString fieldName;
    QString displayFormat; // empty: the field's own display text
};

// A text that wraps at its width and makes its band grow (and may run over pages).
class Memo : public Element {
    Q_OBJECT
public:
    Memo(Band* band, const QString& name);
    QString currentText() const override;
    QString text;                  // used when no field is named
    QPointer<data::Query> dataSet; // with fieldName: the field's text
    QString fieldName;
    bool stretch = true; // false: clipped to its designed height
};

enum class SysDataKind { DateTime, Date, Time, PageNumber, PageCount, PageNumberOfCount };

class SysData : public Element {
    Q_OBJECT
public:
    SysData(Band* band, const QString& name, SysDataKind what);
    SysDataKind what;
    QString prefix;
};

enum class ShapeKind { HorizontalLine, VerticalLine, Rectangle };

class Shape : public Element {
    Q_OBJECT
public:
    Shape(Band* band, const QString& name, ShapeKind shape = ShapeKind::HorizontalLine);
    ShapeKind shape;
    double penWidth = 1.0;
};

class Image : public Element {
    Q_OBJECT
public:
    Image(Band* band, const QString& name);
    QImage image;
    bool stretch = false; // fill the rectangle (aspect kept)
    bool center = false;
};

enum class Aggregate { Sum, Count, Min, Max, Average };

// A running total of a field over the records printed since its group's header (or the start).
class Calc : public Element {
    Q_OBJECT
public:
    Calc(Band* band, const QString& name, data::Query* dataSet, const QString& fieldName,
         Aggregate aggregate = Aggregate::Sum);
    QString currentText() const override;
    QVariant currentValue() const override;
    QPointer<data::Query> dataSet;
    QString fieldName;
    Aggregate aggregate;
    QString displayFormat;
    Group* resetGroup = nullptr; // null: the whole report

    // Internal, driven by the layout.
    void reset();
    void accumulate();

private:
    double sum_ = 0;
    double min_ = 0;
    double max_ = 0;
    long count_ = 0;
};

enum class BandType {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    SubDetailHeader,
    SubDetail,
    SubDetailFooter,
    GroupFooter,
    Summary,
    PageFooter
};

class Band : public QObject {
    Q_OBJECT
public:
    Band(QObject* parent, BandType type, const QString& name, double height = 20);
    BandType type() const { return type_; }
    Report* report() const;
    const std::vector<Element*>& elements() const { return elements_; }
    Element* element(const QString& name) const;

    Label* addLabel(const QString& name, const QString& text, const QRectF& rect);
    DBText* addDBText(const QString& name, data::Query* dataSet, const QString& fieldName,
                      const QRectF& rect);
    Memo* addMemo(const QString& name, const QRectF& rect);
    SysData* addSysData(const QString& name, SysDataKind what, const QRectF& rect);
    Shape* addShape(const QString& name, ShapeKind shape, const QRectF& rect);
    Image* addImage(const QString& name, const QRectF& rect);
    Calc* addCalc(const QString& name, data::Query* dataSet, const QString& fieldName,
                  Aggregate aggregate, const QRectF& rect);
    // Deletes an element of this band.
    void removeElement(Element* e);

    double height;
    bool visible = true;
    // Runs before each printing of the band: may hide it, hide or change its elements, change
    // its height.
    std::function<void(Band&)> beforePrint;
    std::function<void(Band&)> afterPrint;

private:
    friend class Element;
    template <class T> T* adopt(T* e, const QRectF& rect);
    BandType type_;
    std::vector<Element*> elements_;
};

// Records are grouped while the group's fields keep their values (the dataset comes sorted).
class Group : public QObject {
    Q_OBJECT
public:
    Group(Report* report, const QString& name, const QStringList& fieldNames);
    QStringList fieldNames;
    Band* header;
    Band* footer;
    bool startNewPage = false;    // each group on a page of its own
    bool resetPageNumber = false; // page numbers and page count per group
    bool reprintHeaderOnNewPage = false;
};

// Records of another dataset printed under each record of the main one.
class SubDetail : public QObject {
    Q_OBJECT
public:
    SubDetail(Report* report, const QString& name, data::Query* dataSet);
    QPointer<data::Query> dataSet;
    // Parameters of the dataset set from fields of the main record before it is reopened.
    struct Link {
        QString param;
        QString masterField;
    };
    std::vector<Link> links;
    // Runs for each main record before the dataset is (re)opened: screens prepare it here.
    std::function<void(SubDetail&)> beforeOpen;
    bool printWhenEmpty = false;
    Band* header;
    Band* detail;
    Band* footer;
};

enum class Device { Screen, Printer, PDF, ExcelFile };

class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr, const QString& name = QString());
    ~Report() override;

    PageSetup page;
    QString title; // the document's title (window and file metadata)
    QPointer<data::Query> dataSet;

    // The standard bands, created on first use.
    Band* band(BandType type);
    Band* findBand(BandType type) const;
    Group* addGroup(const QString& name, const QStringList& fieldNames);
    SubDetail* addSubDetail(const QString& name, data::Query* dataSet);
    const std::vector<Group*>& groups() const { return groups_; }
    const std::vector<SubDetail*>& subDetails() const { return subDetails_; }

    // Runs at the start of every generation, and after it.
    std::function<void(Report&)> beforePrint;
    std::function<void(Report&)> afterPrint;
    // What runs at the start of a generation: report pages add their own work here and leave
    // beforePrint to the screens.
    virtual void BeforePrint();

    // The time printed by the date and time elements (invalid: the moment of generation).
    QDateTime printTime;

    // Lays the report out. Opens a closed dataset; keeps the current record of an open one.
    Document generate();

    // --- devices, as screens choose them -------------------------------------------------
    Device deviceType = Device::Screen;
    QString textFileName; // the file of the PDF and ExcelFile devices
    bool showPrintDialog = true;
    int copies = 1;
    // Generates and sends to the chosen device (Screen: the preview window, modal).
    void print(QWidget* parent = nullptr);
    // Generates and prints on a printer the caller set up (its page range and copies).
    void printOn(QPrinter& printer);

private:
    std::vector<Band*> bands_;
    std::vector<Group*> groups_;
    std::vector<SubDetail*> subDetails_;
};

} // namespace compras::report
