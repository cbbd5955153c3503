#include "language/Blocks.h"

namespace qarmel {

BlockStructure parseBlocks(std::string_view)
{
    return {};
}

std::vector<WordSpan> blockWordsAt(const BlockStructure &, int)
{
    return {};
}

std::optional<int> bracketPartner(std::string_view, int)
{
    return std::nullopt;
}

} // namespace qarmel
