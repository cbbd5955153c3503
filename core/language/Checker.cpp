#include "language/Checker.h"

namespace qarmel {

std::vector<Diagnostic> check(std::string_view)
{
    return {};
}

} // namespace qarmel
