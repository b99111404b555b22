/*
 * Edits a worksheet's element tree in place: used range, direction, frozen header, default row
 * height, list validations and drawing references. The steps work on the same root node and append
 * new worksheet children at its end, wherever the schema wants them; the sort that closes
 * patchWorksheet puts them in place. A missing dimension or sheet view is left missing, while a
 * missing sheetFormatPr, or an extLst that is needed, is created.
 */
#include "core/spreadsheets/worksheet_patch.h"

#include "core/spreadsheets/cell_reference.h"
#include "core/spreadsheets/xml_tree.h"

#include <QtCore/QStringList>

#include <algorithm>

namespace tarvo {

namespace {

// The uri that marks the extension holding x14 validations. It serves both to find an old
// extension and to write the new one, so the two uses have to agree.
const QString kDataValidationExtension = u"{CCE6A557-97BC-4b89-ADB6-D9C93CAAB3DF}"_s;
const QString kX14Namespace = u"http://schemas.microsoft.com/office/spreadsheetml/2009/9/main"_s;
const QString kXmNamespace = u"http://schemas.microsoft.com/office/excel/2006/main"_s;

QString flagText(bool on) { return on ? u"1"_s : u"0"_s; }

// Sets the dimension to the smallest box around the cell elements whose reference parses, whether
// or not they hold a value. Columns and rows are compared apart, so cells at D1 and B2 give B1:D2,
// a corner where no cell need exist; a lone cell at C3 gives just C3.
void setUsedRange(XmlNode& worksheet) {
    XmlNode* dimension = worksheet.firstChild(u"dimension"_s);
    if (!dimension) return;
    std::optional<CellPosition> first, last;
    worksheet.forEachElement([&](XmlNode& element) {
        if (element.localName() != u"c") return;
        const std::optional<QString> r = element.attribute(u"r"_s);
        const std::optional<CellPosition> at = r ? parseCellReference(*r) : std::nullopt;
        if (!at) return;
        if (!first) {
            first = last = at;
            return;
        }
        first = CellPosition{std::min(first->column, at->column), std::min(first->row, at->row)};
        last = CellPosition{std::max(last->column, at->column), std::max(last->row, at->row)};
    });
    // With no usable cell reference the dimension keeps the range it had.
    if (!first) return;
    const QString topLeft = cellReference(*first);
    const QString bottomRight = cellReference(*last);
    dimension->setAttribute(u"ref"_s, topLeft == bottomRight ? topLeft : topLeft + u":"_s + bottomRight);
}

// Changes the first sheet view only. The direction is written either way, as 1 or 0, so an earlier
// setting never lingers.
void setDirectionAndFrozenHeader(XmlNode& worksheet, bool rightToLeft) {
    XmlNode* views = worksheet.firstChild(u"sheetViews"_s);
    XmlNode* view = views ? views->firstChild(u"sheetView"_s) : nullptr;
    if (!view) return;
    view->setAttribute(u"rightToLeft"_s, flagText(rightToLeft));
    // A pane that is already there keeps its own split. A new one goes to the front of the view,
    // since the schema wants it before the selections and the later sort orders only the
    // worksheet's direct children.
    if (view->firstChild(u"pane"_s)) return;
    // The first row stays in sight while the rest scrolls.
    view->children.insert(view->children.begin(), XmlNode::element(u"pane"_s, {{u"ySplit"_s, u"1"_s},
                                                                               {u"topLeftCell"_s, u"A2"_s},
                                                                               {u"activePane"_s, u"bottomLeft"_s},
                                                                               {u"state"_s, u"frozen"_s}}));
}

// The schema requires defaultRowHeight on this element, so it is filled in where absent; a height
// already given is kept.
void setDefaultRowHeight(XmlNode& worksheet) {
    XmlNode* format = worksheet.firstChild(u"sheetFormatPr"_s);
    if (!format) {
        worksheet.children.push_back(XmlNode::element(u"sheetFormatPr"_s, {{u"defaultRowHeight"_s, u"15"_s}}));
        return;
    }
    if (!format->attribute(u"defaultRowHeight"_s)) format->setAttribute(u"defaultRowHeight"_s, u"15"_s);
}

// Holds what both forms of a validation share. The range and formula are left to the callers: the
// plain form has the range as an attribute, the extended one as a child element.
QList<XmlAttribute> listValidationAttributes(const ExcelListValidation& validation) {
    return {{u"type"_s, u"list"_s},
            {u"allowBlank"_s, flagText(validation.allowBlank)},
            {u"showInputMessage"_s, u"1"_s},
            {u"showErrorMessage"_s, flagText(validation.showErrorMessage)}};
}

XmlNode textElement(const QString& name, const QString& text) {
    XmlNode element = XmlNode::element(name);
    element.children.push_back(XmlNode::textNode(text));
    return element;
}

void appendPlainValidations(XmlNode& worksheet, const QList<ExcelListValidation>& plain) {
    XmlNode list = XmlNode::element(u"dataValidations"_s, {{u"count"_s, QString::number(plain.size())}});
    for (const ExcelListValidation& validation : plain) {
        QList<XmlAttribute> attributes = listValidationAttributes(validation);
        attributes.append({u"sqref"_s, validation.range});
        XmlNode element = XmlNode::element(u"dataValidation"_s, attributes);
        element.children.push_back(textElement(u"formula1"_s, validation.formula));
        list.children.push_back(std::move(element));
    }
    worksheet.children.push_back(std::move(list));
}

// Lists fed from another sheet are only read by spreadsheet programs from the x14 extension.
void appendExtendedValidations(XmlNode& worksheet, const QList<ExcelListValidation>& extended) {
    XmlNode* extensions = worksheet.firstChild(u"extLst"_s);
    if (!extensions) {
        worksheet.children.push_back(XmlNode::element(u"extLst"_s));
        // Taken only after the push, since growing the vector may move its elements; the pointer
        // stays good below because only the children of extLst change from here on.
        extensions = &worksheet.children.back();
    }
    // Drops an older validation extension so that the new one is not a second with the same uri;
    // other extensions stay.
    extensions->removeChildren([](const XmlNode& child) {
        return child.isElement() && child.localName() == u"ext" &&
               child.attribute(u"uri"_s) == kDataValidationExtension;
    });
    // The xm prefix is declared here and x14 on the enclosing ext, so the names inside resolve
    // whatever the worksheet root declares.
    XmlNode list = XmlNode::element(u"x14:dataValidations"_s,
                                    {{u"count"_s, QString::number(extended.size())}, {u"xmlns:xm"_s, kXmNamespace}});
    for (const ExcelListValidation& validation : extended) {
        XmlNode element = XmlNode::element(u"x14:dataValidation"_s, listValidationAttributes(validation));
        XmlNode formula = XmlNode::element(u"x14:formula1"_s);
        formula.children.push_back(textElement(u"xm:f"_s, validation.formula));
        element.children.push_back(std::move(formula));
        element.children.push_back(textElement(u"xm:sqref"_s, validation.range));
        list.children.push_back(std::move(element));
    }
    XmlNode extension =
        XmlNode::element(u"ext"_s, {{u"uri"_s, kDataValidationExtension}, {u"xmlns:x14"_s, kX14Namespace}});
    extension.children.push_back(std::move(list));
    extensions->children.push_back(std::move(extension));
}

// Splits the lists by whether their formula names a sheet: Lists!$A$1:$A$9 has a "!" and goes to
// the extension, while $A$1:$A$9 stays a plain validation. An empty group is skipped, so no
// element with a count of 0 is written.
void replaceValidations(XmlNode& worksheet, const QList<ExcelListValidation>& validations) {
    worksheet.removeChildren(u"dataValidations"_s);
    QList<ExcelListValidation> plain, extended;
    for (const ExcelListValidation& validation : validations)
        (validation.formula.contains(u'!') ? extended : plain).append(validation);
    if (!plain.isEmpty()) appendPlainValidations(worksheet, plain);
    if (!extended.isEmpty()) appendExtendedValidations(worksheet, extended);
}

// Rebuilds the child list from its elements alone, so text between them is dropped. The sort is
// stable: repeated elements such as conditionalFormatting, and names the schema order lacks, keep
// their order among themselves.
void sortIntoSchemaOrder(XmlNode& worksheet) {
    std::vector<XmlNode> elements;
    for (XmlNode& child : worksheet.children)
        if (child.isElement()) elements.push_back(std::move(child));
    std::stable_sort(elements.begin(), elements.end(), [](const XmlNode& a, const XmlNode& b) {
        return worksheetTagRank(a.localName()) < worksheetTagRank(b.localName());
    });
    worksheet.children = std::move(elements);
}

}  // namespace

// The rank is the index in the list: sheetPr gives 0, dimension 1. An unknown name gets the list's
// size, one more than extLst. The list is split once, on the first call.
int worksheetTagRank(const QString& localName) {
    static const QStringList order =
        u"sheetPr dimension sheetViews sheetFormatPr cols sheetData sheetCalcPr sheetProtection protectedRanges "
        u"scenarios autoFilter sortState dataConsolidate customSheetViews mergeCells phoneticPr "
        u"conditionalFormatting dataValidations hyperlinks printOptions pageMargins pageSetup headerFooter "
        u"rowBreaks colBreaks customProperties cellWatches ignoredErrors smartTags drawing legacyDrawing "
        u"legacyDrawingHF drawingHF picture oleObjects controls webPublishItems tableParts extLst"_s.split(u' ');
    const qsizetype rank = order.indexOf(localName);
    return rank < 0 ? int(order.size()) : int(rank);
}

void patchWorksheet(XmlNode& worksheet, const WorksheetPatch& patch) {
    if (!patch.drawingUsed) worksheet.removeChildren(u"drawing"_s);
    setUsedRange(worksheet);
    setDirectionAndFrozenHeader(worksheet, patch.rightToLeft);
    setDefaultRowHeight(worksheet);
    if (!patch.validations.isEmpty()) replaceValidations(worksheet, patch.validations);
    // Has to come last, as the steps above append without looking at positions: a new
    // dataValidations lands behind pageMargins and is moved ahead of it here.
    sortIntoSchemaOrder(worksheet);
}

}  // namespace tarvo
