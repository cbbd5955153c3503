// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/CatalogPanel.h"

namespace qarmel {
namespace {

// Captions and texts are calculator codes: 188 derivative, 189 integral, 142 capital sigma,
// 139 capital pi, 132 capital delta, 18 conversion arrow, 153 transpose mark.
constexpr PadCommand kAlgebra[] = {
    {"Solve", "Solve(Equation,Var)", "Solve("},
    {"Factor", "Factor(Expr,Var)", "Factor("},
    {"Expand", "Expand(Expr,Var)", "expand("},
    {"Zeros", "Zeros(Expr,Var)", "Zeros("},
    {"Approx", "Approx(expr)", "Approx("},
    {"ComDenom", "ComDenom(Expr,Var)", "ComDenom("},
    {"PropFrac", "PropFrac(EXPR[,Var])", "PropFrac("},
    {"nSolve", "nSolve(Equation,Var)", "nSolve("},
    {"tExpand", "tExpand(Expr,Var)", "tExpand("},
    {"tCollect", "tCollect(Expr)", "tCollect("},
    {"cSolve", "cSolve(Equation,Var)", "cSolve("},
    {"cFactor", "cFactor(EXPR,Var)", "cFactor("},
    {"cZeros", "cZeros(EXPR,Var)", "cZeros("},
    {"getNum", "GetNum(expr)", "getNum("},
    {"getDenom", "getDenom(expr)", "getDenom("},
    {"Left", "Left(List|String,Count)", "left("},
    {"right", "right(List|String,Count)", "right("},
};

// Each entry is caption, tooltip, then inserted text. Because this panel's first captions begin
// with a calculator code, typing "Integrate" finds the second entry as a Caption match, ranked
// after CaptionPrefix ones.
constexpr PadCommand kCalculus[] = {
    {"\xBC( differentiate", "diff(EXPR,Var[,Order])", "\xBC("},
    {"\xBD( Integrate", "Integrage(EXPR,Var,Low,Up)", "\xBD("},
    {"Limit", "limit(expr,Var,Point[,Direction])", "limit("},
    {"\x8E( Sum", "Sum(EXPR,Var,Low,High)", "\x8E("},
    {"\x8B( Product", "Product(Expr,Var,Low,High)", "\x8B("},
    {"fMin", "fMin(Expr,Var)", "fMin("},
    {"fMax", "fMax(Expr,Var)", "fMax("},
    {"arcLen", "arcLen(Expr,Var,Start,End)", "arcLen("},
    {"Taylor", "Taylor(Expr,Var,Order[,Point])", "Taylor("},
    {"nDeriv", "nDerive(Expr,Var[,N])", "nDerive("},
    {"nInt", "nInt(Expr,Var,Low,Up)", "nInt("},
    {"deSolve", "deSolve(Equation,Independant Variable, Dependent Variable)", "deSolve("},
};

// "left" and "right" also stand in kAlgebra. The command index keeps both copies, each with its
// own panel's title.
constexpr PadCommand kList[] = {
    {"Seq", "seq(EXPR,Var,Low,High,Step)", "Seq("},
    {"min", "min(expr1,expr2)", "min("},
    {"max", "max(expr1,expr2)", "max("},
    {"SortA", "SortA(list1,...)", "SortA("},
    {"SortD", "SortD(list1,...)", "sortD("},
    {"sum", "sum(list,Start,End)", "sum("},
    {"cumSum", "CumSum(list)", "cumSum("},
    {"product", "Product(List,Start,End)", "product("},
    {"left", "Left(string|List,count)", "left("},
    {"mid", "mid(String|List,start,count)", "mid("},
    {"right", "rigth(string|List,count)", "right("},
    {"\x84List", "DList(List)", "\x84List("},
    {"polyEval", "PolyEval(list,Expr)", "PolyEval("},
    {"List\x12mat", "ListToMat(List)", "List\x12mat("},
    {"mat\x12list", "MatToList(Mat)", "mat\x12list("},
};

// The first entry's text has no opening parenthesis, so a click leaves the caret just after the
// mark.
constexpr PadCommand kMatrix[] = {
    {"\x99", "Matrix Transpose", "\x99"},
    {"det", "det(Mat[,TOL])", "det("},
    {"ref", "ref(Mat[,TOL])", "ref("},
    {"rref", "rref(Mat[,TOL])", "rref("},
    {"simult", "Simult(Mat,Vec[,TOL])", "simult("},
    {"identity", "identity(int)", "identity("},
    {"augument", "Augument(Mat1,Mat2): Merge the two Matrices", "augment("},
    {"diag", "diag(Mat)", "diag("},
    {"eigVL", "Eigen Value(Mat)", "eigVL("},
    {"eigVC", "Eigen Vector(Mat)", "eigVc("},
    {"LU", "LU(Mat,Var,UVar,PVar[,TOL])", "LU("},
    {"QR", "QR(Mat,QVar,RVar[,TOL])", "QR("},
    {"Fill", "Fill(Expr,Var)", "fill("},
    {"RandMat", "RandMat(NumRows, NumCols)", "Randmat("},
    {"NewMat", "NewMat(NumRows,NumCols)", "NewMat("},
    {"SubMat", "SubMat(Mat,Rows1,Col1,Row2,Col2)", "SubMat("},
};

// The two top captions insert each other's function on purpose: Exact inserts abs( and abs
// inserts Exact(.
constexpr PadCommand kNumber[] = {
    {"Exact", "exact(EXPR[,TOL])", "abs("},      {"abs", "abs(expr)", "Exact("},
    {"round", "round(Expr[,DIGITS])", "round("}, {"iPart", "ipart(expr)", "ipart("},
    {"fPart", "fpart(expr)", "fpart("},          {"floor", "floor(expr)", "floor("},
    {"Ceiling", "ceiling(expr)", "ceiling("},    {"sign", "sign(expr)", "sign("},
    {"mod", "mod(expr1,expr2)", "mod("},         {"remain", "remain(expr1,expr2)", "remain("},
    {"lcm", "lcm(Expr1,Expr2)", "lcm("},         {"gcd", "gcd(Expr1,Expr2)", "gcd("},
};

// catalogPanel indexes this array by the enum's value, so its order must follow CatalogPanel. An
// empty layout means one column of all commands in table order. Each title also becomes the pad
// name of these commands in the command index.
constexpr CommandPad kPanels[] = {
    {"Algebra", kAlgebra, {}}, {"Calculus", kCalculus, {}}, {"List", kList, {}},
    {"Matrix", kMatrix, {}},   {"Number", kNumber, {}},
};

} // namespace

// The reference points into a static table, so it stays valid for the whole run.
const CommandPad &catalogPanel(CatalogPanel panel)
{
    return kPanels[static_cast<int>(panel)];
}

} // namespace qarmel
