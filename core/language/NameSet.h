#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

// A set of names compared as the calculator compares them (Latin letters in any case). A name of
// up to 8 codes, as nearly every label and parameter is, is kept as its packed key in one flat
// table, so that collecting a program's labels allocates nothing per label.
namespace qarmel {

class NameSet {
public:
    // Adds the name; tells whether it was not there yet. The text must outlive the set.
    bool insert(std::string_view name);
    bool contains(std::string_view name) const;

private:
    struct FoldedHash {
        std::size_t operator()(std::string_view name) const noexcept;
    };
    struct FoldedEqual {
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };

    // Here, to be inlined into every probe.
    std::size_t slotOf(std::uint64_t key) const
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (m_keys.size() - 1);
    }
    void grow();

    std::vector<std::uint64_t> m_keys; // open addressing; 0 marks a free slot (no key is 0)
    std::size_t m_count = 0;
    std::unordered_set<std::string_view, FoldedHash, FoldedEqual> m_longNames;
};

} // namespace qarmel
