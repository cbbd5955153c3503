// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/Detokenizer.h"
#include "tests/core/tokens/TokenEncoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace qarmel {
namespace {

using namespace test;

// The program's first and last command lines, which frame the expression under test.
const Piece kPrgm = command(0x19, "Prgm");
const Piece kEndPrgm = command(0x12, "EndPrgm");

// The text of one expression standing as the only line of a program.
std::string decoded(const Expr &e)
{
    // detokenize puts a "()" line first. The head and tail are cut off, leaving only the
    // expression's own line.
    const std::string text = detokenize(body({kPrgm, newline(), statement(e), newline(), kEndPrgm}));
    const std::string head = "()\r\nPrgm\r\n";
    const std::string tail = "\r\nEndPrgm";
    EXPECT_TRUE(text.starts_with(head) && text.ends_with(tail)) << text;
    return text.substr(head.size(), text.size() - head.size() - tail.size());
}

TEST(ExpressionText, PrintsExactlyTheParenthesesTheOrderOfEvaluationNeeds)
{
    const Expr a = var('a'), b = var('b'), c = var('c'), x = var('x');
    const struct {
        const char *what;
        Expr tree;
        // The text uses the calculator's codes: \xAD for negation and \x16 for the store arrow.
        // Literals are split after a hex escape so the letters that follow are not read as further
        // hex digits.
        std::string text;
    } cases[] = {
        {"right operand of -", sub(a, sub(b, c)), "a-(b-c)"},
        {"left operand of -", sub(sub(a, b), c), "a-b-c"},
        // Real files store a typed a&b&c right-nested.
        {"right-nested & chain as typed", concat(a, concat(b, concat(c, x))), "a&b&c&x"},
        {"left-nested & chain", concat(concat(a, b), c), "a&b&c"},
        {"negation of a power", neg(pow(x, num(2))),
         "\xAD"
         "x^2"},
        {"power of a negation", pow(neg(x), num(2)),
         "(\xAD"
         "x)^2"},
        {"power of a negative number", pow(num(-2), num(2)),
         "(\xAD"
         "2)^2"},
        {"sum times", mul(add(a, b), c), "(a+b)*c"},
        {"times sum", mul(c, add(a, b)), "c*(a+b)"},
        {"product keeps its star", mul(num(2), x), "2*x"},
        {"negative exponent", pow(x, num(-1)),
         "x^\xAD"
         "1"},
        {"negated exponent", pow(x, neg(x)),
         "x^\xAD"
         "x"},
        {"store inside a list", list({store(a, b), c}),
         "{a\x16"
         "b,c}"},
        {"powers group right to left", pow(a, pow(b, c)), "a^b^c"},
        {"power of a power", pow(pow(a, b), c), "(a^b)^c"},
        {"division by a product", div(a, mul(b, c)), "a/(b*c)"},
        {"product over", div(mul(a, b), c), "a*b/c"},
        {"times a negation", mul(a, neg(b)),
         "a*\xAD"
         "b"},
        {"negation of a sum", neg(add(a, b)), "\xAD(a+b)"},
        {"factorial of a sum", factorial(add(a, b)), "(a+b)!"},
        {"factorial of a call", factorial(fn("\x45", "sin", {x})), "sin(x)!"},
        {"not of a comparison", not_(eq(a, b)), "not a=b"},
        {"and of nots", and_(not_(a), not_(b)), "not a and not b"},
        {"not of an and", not_(and_(a, b)), "not (a and b)"},
        {"or below and", and_(or_(a, b), c), "(a or b) and c"},
        {"comparison of sums", lt(add(a, b), sub(c, x)), "a+b<c-x"},
        {"not on the right of =", eq(a, not_(b)), "a=(not b)"},
        {"concatenation", concat(str("x="), fn("\x09\xE3", "string", {x})), "\"x=\"&string(x)"},
        {"sum in a concatenation", concat(add(a, b), c), "(a+b)&c"},
        {"with", with(add(x, num(1)), eq(x, num(2))), "x+1|x=2"},
        {"store of a sum", store(add(a, num(1)), a),
         "a+1\x16"
         "a"},
        {"store as an operand", add(store(a, b), c),
         "(a\x16"
         "b)+c"},
        {"arguments need none", fn("\xA4", "mod", {add(a, b), store(c, x)}),
         "mod(a+b,c\x16"
         "x)"},
        {"nested calls", call(name("f"), {call(var('g'), {add(a, b)}), list({})}), "f(g(a+b),{})"},
    };
    // Each Expr carries both its bytes and the text the encoder built for them. Comparing both to
    // one string keeps the encoder's parenthesis rules and the decoder's in step.
    for (const auto &c : cases) {
        EXPECT_EQ(c.tree.text, c.text) << c.what << " (encoder)";
        EXPECT_EQ(decoded(c.tree), c.text) << c.what;
    }
}

// Trees of every operator class built at random: the decoder prints what the encoder wrote,
// however deep the nesting.
TEST(ExpressionText, ConstructedTreesReadBackAsTheirText)
{
    // The fixed seed makes the 1000 trees the same on every run, so a failing tree number can be
    // reproduced.
    std::mt19937 random(15);
    // Returns a value from 0 to n-1.
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Held in a std::function so the lambda can call itself.
    std::function<Expr(int)> tree = [&](int depth) -> Expr {
        // Depth 0 always ends in a leaf; otherwise one draw in four ends early.
        if (depth == 0 || pick(4) == 0) {
            switch (pick(4)) {
            case 0:
                return var(static_cast<char>('a' + pick(26)));
            case 1:
                return num(pick(2000) - 1000);
            case 2:
                return name("v" + std::to_string(pick(50)));
            default:
                return str("s");
            }
        }
        // The left operand is built before the operator is chosen, and the right operand inside
        // each case. This keeps the order of random draws fixed.
        const Expr l = tree(depth - 1);
        switch (pick(16)) {
        case 0:
            return add(l, tree(depth - 1));
        case 1:
            return sub(l, tree(depth - 1));
        case 2:
            return mul(l, tree(depth - 1));
        case 3:
            return div(l, tree(depth - 1));
        case 4:
            return pow(l, tree(depth - 1));
        case 5:
            return eq(l, tree(depth - 1));
        case 6:
            return and_(l, tree(depth - 1));
        case 7:
            return or_(l, tree(depth - 1));
        case 8:
            return concat(l, tree(depth - 1));
        case 9:
            // A store always targets the variable z.
            return store(l, var('z'));
        case 10:
            return neg(l);
        case 11:
            return not_(l);
        case 12:
            return factorial(l);
        case 13:
            return fn("\xD7", "min", {l, tree(depth - 1)}, true);
        case 14:
            return list({l, tree(depth - 1)});
        default:
            return call(name("f"), {l});
        }
    };
    for (int i = 0; i < 1000; ++i) {
        // Nesting reaches at most six levels of operators.
        const Expr e = tree(6);
        ASSERT_EQ(decoded(e), e.text) << "tree " << i;
    }
}

TEST(ExpressionText, DeepNestingNeedsNoCallStack)
{
    // −(…−(−x+a)+a…)+a, nested 100,000 deep.
    constexpr std::size_t kDepth = 50000;
    // The first group of bytes appears once; each later group adds one more negation and sum
    // around it.
    std::string bytes = "\x08\x7A\x0B\x8B";
    for (std::size_t i = 1; i < kDepth; ++i)
        bytes += "\x7A\x0B\x8B";
    // The expected text has kDepth−1 "−(" openings, the innermost "−x+a", and one ")+a" closing
    // per opening. Each level adds a negation and a sum, so the tree is about twice kDepth deep.
    std::string text;
    for (std::size_t i = 1; i < kDepth; ++i)
        text += "\xAD(";
    text += "\xADx+a";
    for (std::size_t i = 1; i < kDepth; ++i)
        text += ")+a";
    // The Expr is built with empty text, so only the decoder's result is checked here.
    EXPECT_EQ(decoded({bytes, ""}), text);
}

} // namespace
} // namespace qarmel
