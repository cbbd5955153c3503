// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/Failure.h"
#include "core/files/ProgramFormats.h"
#include "core/files/VariableFile.h"
#include "core/language/Checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

// Every program and function file of tests/data/real-programs, made on real calculators, is a
// row: it opens, and a tokenized one decodes to text the checker takes and that saves back in
// text form to the same text.
namespace qarmel {
namespace {

// QARMEL_REAL_PROGRAMS is a path given at build time; every file these tests read lies under it.
const std::filesystem::path kRoot = QARMEL_REAL_PROGRAMS;

// Reads in binary mode, so line breaks and zero bytes reach the reader unchanged.
std::string fileBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Walks every subfolder but takes only .89p and .89f files, then sorts them so the rows run in the
// same order on any file system.
std::vector<std::filesystem::path> realProgramFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(kRoot)) {
        const std::string extension = entry.path().extension().string();
        if (extension == ".89p" || extension == ".89f")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Joins the folder name and the file name, e.g. "horpedal/srchnrep.89f", so a failing row points
// to one file.
std::string rowName(const std::filesystem::path &path)
{
    return path.parent_path().filename().string() + "/" + path.filename().string();
}

// Keeps only diagnostics of Error severity. Each shows its offset, its message and up to 40
// characters of text from that offset, so a failed comparison with "" shows where the checker
// stopped.
std::string errorsOf(const std::string &text)
{
    std::ostringstream errors;
    for (const Diagnostic &diagnostic : check(text)) {
        if (diagnostic.severity == Severity::Error)
            errors << "  at " << diagnostic.position << ": " << diagnostic.message << " ["
                   << text.substr(static_cast<std::size_t>(diagnostic.position), 40) << "]\n";
    }
    return errors.str();
}

TEST(RealPrograms, EveryFileOpensAndATokenizedOneDecodesToTextThatChecksAndSavesBack)
{
    const std::vector<std::filesystem::path> files = realProgramFiles();
    // Fixing the count means a file added to or lost from the data set fails here, instead of
    // quietly changing what is checked.
    ASSERT_EQ(files.size(), 54u);
    for (const auto &path : files) {
        const std::string row = rowName(path);
        SCOPED_TRACE(row);
        OpenedProgram opened;
        try {
            opened = readOpenedFile(path.filename().string(), fileBytes(path));
        } catch (const Failure &failure) {
            ADD_FAILURE() << "does not open: " << failure.what();
            // A file that fails to open is reported, and the remaining files are still checked.
            continue;
        }
        // Text-form files only have to open; decoding, checking and saving back are tested on
        // tokenized ones.
        if (!opened.fromTokenizedForm)
            continue;
        const std::string errors = errorsOf(opened.program.text);
        EXPECT_EQ(errors, "") << opened.program.text;

        // isFunction picks the function or program format, so the saved file holds the same kind
        // of variable that was read.
        const OutputFormat format =
            isFunction(opened.program.text) ? OutputFormat::Ti89Function : OutputFormat::Ti89Program;
        try {
            // Saving writes text form, so the file read back must not be tokenized and must hold
            // the same text, name and folder.
            const OpenedProgram back = readVariableFile(programFileBytes(format, opened.program, u"x.89p"));
            EXPECT_FALSE(back.fromTokenizedForm);
            EXPECT_EQ(back.program, opened.program);
        } catch (const Failure &failure) {
            ADD_FAILURE() << "does not save back: " << failure.what();
        }
    }
}

// Splits at line feeds and drops trailing spaces and carriage returns, so texts that differ only
// in line ends or padding compare equal.
std::vector<std::string> linesWithoutTrailingSpaces(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

TEST(RealPrograms, DecodesTheTokenizedProgramToItsAuthorsText)
{
    // The same program as a tokenized file and as a typed one; the decoded text must match the
    // typed text line for line.
    const OpenedProgram tokenized = readVariableFile(fileBytes(kRoot / "horpedal/srchnrep.89f"));
    const OpenedProgram typed = readVariableFile(fileBytes(kRoot / "horpedal/srchnrep-v2.89f"));
    // Both checks guard the comparison: if both files came in the same form, the test would prove
    // nothing about decoding.
    ASSERT_TRUE(tokenized.fromTokenizedForm);
    ASSERT_FALSE(typed.fromTokenizedForm);
    EXPECT_EQ(linesWithoutTrailingSpaces(tokenized.program.text), linesWithoutTrailingSpaces(typed.program.text));
}

} // namespace
} // namespace qarmel
