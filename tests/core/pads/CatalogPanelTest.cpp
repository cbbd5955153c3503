// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/CatalogPanel.h"

#include <gtest/gtest.h>

#include <vector>

namespace qarmel {
namespace {

// One expected catalog entry: its caption, the text it inserts and its tooltip, compared as
// written, including the spelling and case differences between them.
struct Row {
    const char *caption;
    const char *text;
    const char *tooltip;
};

// Checks a catalog panel's title and each of its commands in table order. rows must list every
// command, because the count is asserted before the loop.
void expectPanel(CatalogPanel panel, const char *title, const std::vector<Row> &rows)
{
    const CommandPad &pad = catalogPanel(panel);
    EXPECT_EQ(pad.title, title);
    // An empty layout is the condition asserted for catalog panels. The message reads it as one
    // column in table order.
    EXPECT_TRUE(pad.layout.empty()) << title << ": one column in table order";
    // ASSERT stops the test here, so the loop never indexes past the commands the panel actually
    // has.
    ASSERT_EQ(pad.commands.size(), rows.size()) << title;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PadCommand &command = pad.commands[i];
        EXPECT_EQ(command.caption, rows[i].caption) << title << " " << i;
        EXPECT_EQ(command.text, rows[i].text) << title << " " << i;
        EXPECT_EQ(command.tooltip, rows[i].tooltip) << title << " " << i;
        // Catalog commands carry no caret offset. The message reads this as the caret staying
        // after the inserted text.
        EXPECT_FALSE(command.caretOffset) << title << " " << i << ": the caret stays after the text";
        // Every catalog entry must use the plain insert action, with no builder.
        EXPECT_EQ(command.action, PadAction::InsertText) << title << " " << i;
    }
}

TEST(CatalogPanel, Algebra)
{
    // Inserted texts keep their own case, which can differ from the caption: "Expand" inserts
    // "expand(" and "Left" inserts "left(".
    expectPanel(CatalogPanel::Algebra, "Algebra",
                {
                    {"Solve", "Solve(", "Solve(Equation,Var)"},
                    {"Factor", "Factor(", "Factor(Expr,Var)"},
                    {"Expand", "expand(", "Expand(Expr,Var)"},
                    {"Zeros", "Zeros(", "Zeros(Expr,Var)"},
                    {"Approx", "Approx(", "Approx(expr)"},
                    {"ComDenom", "ComDenom(", "ComDenom(Expr,Var)"},
                    {"PropFrac", "PropFrac(", "PropFrac(EXPR[,Var])"},
                    {"nSolve", "nSolve(", "nSolve(Equation,Var)"},
                    {"tExpand", "tExpand(", "tExpand(Expr,Var)"},
                    {"tCollect", "tCollect(", "tCollect(Expr)"},
                    {"cSolve", "cSolve(", "cSolve(Equation,Var)"},
                    {"cFactor", "cFactor(", "cFactor(EXPR,Var)"},
                    {"cZeros", "cZeros(", "cZeros(EXPR,Var)"},
                    {"getNum", "getNum(", "GetNum(expr)"},
                    {"getDenom", "getDenom(", "getDenom(expr)"},
                    {"Left", "left(", "Left(List|String,Count)"},
                    {"right", "right(", "right(List|String,Count)"},
                });
}

TEST(CatalogPanel, CalculusInsertsTheCalculatorSigns)
{
    // Captions and inserted texts here start with single-byte calculator codes written as hex
    // escapes. Each caption adds a word after the code; the text stops at "(".
    expectPanel(CatalogPanel::Calculus, "Calculus",
                {
                    {"\xBC( differentiate", "\xBC(", "diff(EXPR,Var[,Order])"},
                    {"\xBD( Integrate", "\xBD(", "Integrage(EXPR,Var,Low,Up)"},
                    {"Limit", "limit(", "limit(expr,Var,Point[,Direction])"},
                    {"\x8E( Sum", "\x8E(", "Sum(EXPR,Var,Low,High)"},
                    {"\x8B( Product", "\x8B(", "Product(Expr,Var,Low,High)"},
                    {"fMin", "fMin(", "fMin(Expr,Var)"},
                    {"fMax", "fMax(", "fMax(Expr,Var)"},
                    {"arcLen", "arcLen(", "arcLen(Expr,Var,Start,End)"},
                    {"Taylor", "Taylor(", "Taylor(Expr,Var,Order[,Point])"},
                    {"nDeriv", "nDerive(", "nDerive(Expr,Var[,N])"},
                    {"nInt", "nInt(", "nInt(Expr,Var,Low,Up)"},
                    {"deSolve", "deSolve(", "deSolve(Equation,Independant Variable, Dependent Variable)"},
                });
}

TEST(CatalogPanel, List)
{
    // The List panel repeats left and right from Algebra with different captions and tooltips.
    // Each panel's rows are checked on their own.
    expectPanel(CatalogPanel::List, "List",
                {
                    {"Seq", "Seq(", "seq(EXPR,Var,Low,High,Step)"},
                    {"min", "min(", "min(expr1,expr2)"},
                    {"max", "max(", "max(expr1,expr2)"},
                    {"SortA", "SortA(", "SortA(list1,...)"},
                    {"SortD", "sortD(", "SortD(list1,...)"},
                    {"sum", "sum(", "sum(list,Start,End)"},
                    {"cumSum", "cumSum(", "CumSum(list)"},
                    {"product", "product(", "Product(List,Start,End)"},
                    {"left", "left(", "Left(string|List,count)"},
                    {"mid", "mid(", "mid(String|List,start,count)"},
                    {"right", "right(", "rigth(string|List,count)"},
                    {"\x84List", "\x84List(", "DList(List)"},
                    {"polyEval", "PolyEval(", "PolyEval(list,Expr)"},
                    {"List\x12mat", "List\x12mat(", "ListToMat(List)"},
                    {"mat\x12list", "mat\x12list(", "MatToList(Mat)"},
                });
}

TEST(CatalogPanel, Matrix)
{
    // The first row inserts its code alone with no bracket, and its tooltip is a description
    // rather than a call form.
    expectPanel(CatalogPanel::Matrix, "Matrix",
                {
                    {"\x99", "\x99", "Matrix Transpose"},
                    {"det", "det(", "det(Mat[,TOL])"},
                    {"ref", "ref(", "ref(Mat[,TOL])"},
                    {"rref", "rref(", "rref(Mat[,TOL])"},
                    {"simult", "simult(", "Simult(Mat,Vec[,TOL])"},
                    {"identity", "identity(", "identity(int)"},
                    {"augument", "augment(", "Augument(Mat1,Mat2): Merge the two Matrices"},
                    {"diag", "diag(", "diag(Mat)"},
                    {"eigVL", "eigVL(", "Eigen Value(Mat)"},
                    {"eigVC", "eigVc(", "Eigen Vector(Mat)"},
                    {"LU", "LU(", "LU(Mat,Var,UVar,PVar[,TOL])"},
                    {"QR", "QR(", "QR(Mat,QVar,RVar[,TOL])"},
                    {"Fill", "fill(", "Fill(Expr,Var)"},
                    {"RandMat", "Randmat(", "RandMat(NumRows, NumCols)"},
                    {"NewMat", "NewMat(", "NewMat(NumRows,NumCols)"},
                    {"SubMat", "SubMat(", "SubMat(Mat,Rows1,Col1,Row2,Col2)"},
                });
}

TEST(CatalogPanel, NumberTopCaptionsInsertEachOthersFunction)
{
    // The first two rows pin the pairing the test name states. The caption "Exact" inserts "abs("
    // and "abs" inserts "Exact(", while each tooltip follows its caption.
    expectPanel(CatalogPanel::Number, "Number",
                {
                    {"Exact", "abs(", "exact(EXPR[,TOL])"},
                    {"abs", "Exact(", "abs(expr)"},
                    {"round", "round(", "round(Expr[,DIGITS])"},
                    {"iPart", "ipart(", "ipart(expr)"},
                    {"fPart", "fpart(", "fpart(expr)"},
                    {"floor", "floor(", "floor(expr)"},
                    {"Ceiling", "ceiling(", "ceiling(expr)"},
                    {"sign", "sign(", "sign(expr)"},
                    {"mod", "mod(", "mod(expr1,expr2)"},
                    {"remain", "remain(", "remain(expr1,expr2)"},
                    {"lcm", "lcm(", "lcm(Expr1,Expr2)"},
                    {"gcd", "gcd(", "gcd(Expr1,Expr2)"},
                });
}

TEST(CatalogPanel, CalculatorCodesAreSingleBytes)
{
    // The transpose entry's text must be exactly one byte, so an escape that widened into several
    // characters would fail here.
    EXPECT_EQ(catalogPanel(CatalogPanel::Matrix).commands[0].text, std::string(1, char(153)));
    // Index 13 is the fourteenth List row, the one captioned with "List", a code and "mat".
    const std::string_view listToMat = catalogPanel(CatalogPanel::List).commands[13].text;
    EXPECT_EQ(listToMat.substr(0, 5), "List" + std::string(1, char(18)));
    // 9 is "List" (4) plus one code byte plus "mat(" (4).
    EXPECT_EQ(listToMat.size(), 9u);
}

} // namespace
} // namespace qarmel
