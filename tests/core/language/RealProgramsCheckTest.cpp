// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Checker.h"
#include "core/language/TextPosition.h"
#include "tests/core/language/ReferenceChecker.h"
#include "tests/support/RealPrograms.h"

#include <gtest/gtest.h>

#include <algorithm>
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
