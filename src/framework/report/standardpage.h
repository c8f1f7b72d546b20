#pragma once
// The suite's standard report page: logo, title and rule in the page header; rule, product
// line, print date and page number in the page footer. The two report page variants build it
// with their own component names.

#include "report.h"

namespace compras::report {

struct StandardPage {
    Band* header = nullptr;
    Image* logo = nullptr;
    Label* title = nullptr;
    Shape* headerRule = nullptr;
    Band* footer = nullptr;
    Shape* footerRule = nullptr;
    Label* product = nullptr;
    Label* issuedLabel = nullptr;
    SysData* issuedAt = nullptr;
    Label* pageLabel = nullptr;
    SysData* pageNumber = nullptr;
};

struct StandardPageNames {
    QString header, logo, title, headerRule, footer, footerRule, product, issuedLabel, issuedAt,
        pageLabel, pageNumber;
};

StandardPage buildStandardPage(Report& r, const StandardPageNames& names);
// The component names of the page variant of the reports whose components are named "pp…".
StandardPageNames ppPageNames();

// Puts the current company's logo into the image once per report (its tag marks it loaded);
// a missing or unreadable logo leaves the image empty.
void loadLogoOnce(Image* image);

} // namespace compras::report
