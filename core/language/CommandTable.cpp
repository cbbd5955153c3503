#include "language/CommandTable.h"

namespace qarmel {

std::span<const Command> commands()
{
    return {};
}

const Command *findCommand(std::string_view)
{
    return nullptr;
}

} // namespace qarmel
