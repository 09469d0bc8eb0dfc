#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

// The lines of a mission file or of the mission in progress, cut once at each
// line feed, with an index of the section lines built on arrival. A mission
// reads thousands of fields and ten thousand cells per grid; answering each
// from the index keeps a large or oddly shaped file from being rescanned for
// every one of them.
//
// The text never changes after construction, so the index cannot go stale.
// The grid cache fills on demand while the object is const: like the rest of
// the world engine, an object is read from one thread only.
class FieldLines {
  public:
    FieldLines() = default;
    // Implicit on purpose: the lines usually come straight from a split text.
    FieldLines(std::vector<std::string> lines); // NOLINT(google-explicit-constructor)
    FieldLines(std::initializer_list<std::string> lines);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](std::size_t index) const { return lines_[index]; }
    const std::string& back() const { return lines_.back(); }
    std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
    std::vector<std::string>::const_iterator end() const { return lines_.end(); }

    bool operator==(const FieldLines& other) const { return lines_ == other.lines_; }

    // Index of line rank of section among the first count lines, or -1. A line
    // of section S is one whose text begins with S immediately followed by ":".
    int SectionLine(std::string_view section, int rank, int count) const;
    // Whether any line at all belongs to section.
    bool HasSection(std::string_view section) const;

    // The value of field name on line index: it starts after the first
    // occurrence of name followed by "=" and runs to the next space; a value
    // that no space closes is absent.
    std::optional<std::string_view> Field(int index, std::string_view name) const;

    // Element k of the comma-separated line index, or nothing past its last
    // element.
    std::optional<std::string_view> Element(int index, int k) const;

  private:
    struct Entry {
        int line;
        std::size_t head; // length of the text before the line's first ":"
    };
    using Run = std::pair<std::vector<Entry>::const_iterator, std::vector<Entry>::const_iterator>;

    void BuildIndex();
    std::string_view Head(const Entry& entry) const;
    // The lines whose text before their first ":" is head, in file order.
    Run LinesWithHead(std::string_view head) const;
    // Where the elements of line index start, known at least up to element
    // k + 1 or to the line's end, whichever comes first.
    const std::vector<std::size_t>& ElementStarts(int index, std::size_t k) const;

    std::vector<std::string> lines_;
    // Lines that hold a ":", sorted by the text before it, then by position;
    // the lines of one section are therefore one run in file order.
    std::vector<Entry> order_;
    // Where the elements of a line start, by line index, as far as a query
    // has needed them: a grid reads the first hundred elements of a line that
    // may hold a million.
    struct Split {
        std::vector<std::size_t> starts{0};
        bool complete = false;
    };
    // Slots rather than pointers, so that a copy never refers into the
    // original's memory.
    mutable std::unordered_map<int, std::size_t> splitSlot_;
    mutable std::vector<Split> splits_;
    // A grid asks for a hundred cells of one line in a row: the line's slot
    // is kept rather than hashed again for each.
    mutable int lastSplitLine_ = -1;
    mutable std::size_t lastSplitSlot_ = 0;

    // A grid asks for the same section header once per cell; the last answer
    // is kept so that the sorted index is searched once per grid.
    struct SectionQuery {
        std::string section;
        int rank = -1;
        int count = 0;
        int line = -1;
    };
    mutable std::optional<SectionQuery> lastSection_;
    int FindSectionLine(std::string_view section, int rank, int count) const;
};

} // namespace WindowsPhoneTorvelGlimo
