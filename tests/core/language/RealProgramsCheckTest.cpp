#include "core/language/Checker.h"
#include "core/language/TextPosition.h"
#include "tests/core/language/ReferenceChecker.h"
#include "tests/support/RealPrograms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// Programs made on real calculators (tests/data/real-programs, with their origin and licences):
// the tokenized ones were accepted by the calculator's own parser and ran, so the checker must find
// no error in them. The text-form ones must give none either: none holds a slip of its author's
// that the calculator refuses (their Local of a parameter and labels defined twice are warnings).
namespace qarmel {
namespace {

using realPrograms::RealProgram;

// Each error as "LINE: message".
std::vector<std::string> errorsOf(const std::string &program)
{
    std::vector<std::string> errors;
    for (const Diagnostic &d : check(program)) {
        if (d.severity == Severity::Error)
            errors.push_back(std::to_string(lineColumnOf(program, d.position).line) + ": " + d.message);
    }
    return errors;
}

// ---------------------------------------------------------------------------------------------
// DECODER FAULTS, to be removed once the tokenized-program decoder prints these files right.
// The calculator stores `ElseIf c Then` as one token; the decoder prints it without its Then, so
// the checker rightly finds an ElseIf without Then in text the author never wrote. Every error in
// these files must be that one; the list goes when the decoder prints the Then.
const std::map<std::string, std::string> kDecoderFaults = {
    {"jedfrey/fatigue.89p", "ElseIf needs Then at the end of its line."},
    {"jedfrey/gears.89p", "ElseIf needs Then at the end of its line."},
    {"jedfrey/w_inv.89f", "ElseIf needs Then at the end of its line."},
};
// ---------------------------------------------------------------------------------------------

TEST(RealPrograms, CorpusIsThere)
{
    const std::vector<RealProgram> programs = realPrograms::all();
    EXPECT_EQ(programs.size(), 54u);
    EXPECT_GE(std::ranges::count(programs, false, &RealProgram::tokenized), 13);
}

TEST(RealPrograms, ProgramsThatRanHaveNoError)
{
    for (const RealProgram &program : realPrograms::all()) {
        const std::vector<std::string> errors = errorsOf(program.text);
        if (const auto fault = kDecoderFaults.find(program.name); fault != kDecoderFaults.end()) {
            ASSERT_TRUE(program.tokenized) << program.name;
            EXPECT_FALSE(errors.empty()) << program.name << ": the decoder fault is mended; drop it from the list";
            for (const std::string &error : errors)
                EXPECT_TRUE(error.ends_with(": " + fault->second)) << program.name << " " << error;
            continue;
        }
        std::ostringstream shown;
        for (const std::string &error : errors)
            shown << "\n  " << error;
        EXPECT_TRUE(errors.empty()) << program.name << (program.tokenized ? " (tokenized)" : " (text)") << shown.str();
    }
}

TEST(RealPrograms, TunedCheckerAgreesWithTheReference)
{
    for (const RealProgram &program : realPrograms::all())
        EXPECT_EQ(check(program.text), reference::check(program.text)) << program.name;
}

} // namespace
} // namespace qarmel
