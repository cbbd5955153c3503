/*
 * Each look-up builds, on its first call, a 256-entry array of row pointers from its table,
 * indexed by code, and then answers with one index. Codes without a row give null, and where two
 * rows share a code the later row wins.
 */
#include "core/tokens/TagTables.h"

#include <array>

namespace qarmel {
namespace {

// One pointer per code, so that a look-up is one index.
template <typename Row>
std::array<const Row *, 256> indexed(std::span<const Row> rows)
{
    std::array<const Row *, 256> index{};
    for (const Row &row : rows)
        index[row.code] = &row;
    return index;
}

} // namespace

const ExpressionTag *primaryTag(Code code)
{
    static const auto index = indexed(primaryTags());
    return index[code];
}

const ExpressionTag *secondaryTag(Code code)
{
    static const auto index = indexed(secondaryTags());
    return index[code];
}

const CommandTag *commandTag(Code code)
{
    static const auto index = indexed(commandTags());
    return index[code];
}

const SystemVariableTag *systemVariableTag(Code code)
{
    static const auto index = indexed(systemVariableTags());
    return index[code];
}

} // namespace qarmel
