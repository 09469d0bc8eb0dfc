#include "WindowsPhoneTorvelGlimo/FieldLines.h"

#include <algorithm>

namespace WindowsPhoneTorvelGlimo {

FieldLines::FieldLines(std::vector<std::string> lines) : lines_(std::move(lines))
{
    BuildIndex();
}

FieldLines::FieldLines(std::initializer_list<std::string> lines) : lines_(lines)
{
    BuildIndex();
}

void FieldLines::BuildIndex()
{
    order_.clear();
    for (std::size_t i = 0; i < lines_.size(); i++) {
        const std::size_t colon = lines_[i].find(':');
        if (colon != std::string::npos) {
            order_.push_back(Entry{static_cast<int>(i), colon});
        }
    }
    // The lines of one section keep their file order: the line number breaks
    // ties. (Not std::stable_sort, whose libstdc++ 12 code clang 19 rejects
    // under -Werror for a deprecated helper inside it.)
    std::sort(order_.begin(), order_.end(), [this](const Entry& a, const Entry& b) {
        const std::string_view headA = Head(a);
        const std::string_view headB = Head(b);
        return headA < headB || (headA == headB && a.line < b.line);
    });
}

std::string_view FieldLines::Head(const Entry& entry) const
{
    return std::string_view(lines_[static_cast<std::size_t>(entry.line)]).substr(0, entry.head);
}

FieldLines::Run FieldLines::LinesWithHead(std::string_view head) const
{
    struct ByHead {
        const FieldLines* self;
        bool operator()(const Entry& a, std::string_view b) const { return self->Head(a) < b; }
        bool operator()(std::string_view a, const Entry& b) const { return a < self->Head(b); }
    };
    return std::equal_range(order_.begin(), order_.end(), head, ByHead{this});
}

int FieldLines::SectionLine(std::string_view section, int rank, int count) const
{
    // The size check keeps a moved-from object, whose lines are gone, from
    // answering with a line it no longer has.
    if (lastSection_ && lastSection_->rank == rank && lastSection_->count == count &&
        lastSection_->line < static_cast<int>(lines_.size()) && lastSection_->section == section) {
        return lastSection_->line;
    }
    const int line = FindSectionLine(section, rank, count);
    lastSection_ = SectionQuery{std::string(section), rank, count, line};
    return line;
}

int FieldLines::FindSectionLine(std::string_view section, int rank, int count) const
{
    if (rank < 0) {
        return -1;
    }
    // A line of section S has its first ":" where S has its own first one (or
    // right after S), so the lines to look at are those with S's head.
    const std::size_t colon = section.find(':');
    const auto [first, last] = LinesWithHead(section.substr(0, colon));
    if (colon == std::string_view::npos) {
        if (rank >= last - first) {
            return -1;
        }
        const int line = (first + rank)->line;
        return line < count ? line : -1;
    }
    // A name that holds a ":" itself is no section the game writes; only the
    // lines sharing its head are checked, in file order.
    for (auto it = first; it != last && it->line < count; ++it) {
        const std::string& text = lines_[static_cast<std::size_t>(it->line)];
        const bool isSection = text.size() > section.size() && text.compare(0, section.size(), section) == 0 &&
                               text[section.size()] == ':';
        if (isSection && rank-- == 0) {
            return it->line;
        }
    }
    return -1;
}

bool FieldLines::HasSection(std::string_view section) const
{
    return SectionLine(section, 0, static_cast<int>(lines_.size())) >= 0;
}

std::optional<std::string_view> FieldLines::Field(int index, std::string_view name) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) {
        return std::nullopt;
    }
    const std::string_view line = lines_[static_cast<std::size_t>(index)];
    std::string key(name);
    key += '=';
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t start = at + key.size();
    const std::size_t end = line.find(' ', start);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    return line.substr(start, end - start);
}

const std::vector<std::size_t>& FieldLines::ElementStarts(int index, std::size_t k) const
{
    if (index != lastSplitLine_) {
        const auto [slot, added] = splitSlot_.try_emplace(index, splits_.size());
        if (added) {
            splits_.emplace_back();
        }
        lastSplitLine_ = index;
        lastSplitSlot_ = slot->second;
    }
    Split& split = splits_[lastSplitSlot_];
    const std::string& line = lines_[static_cast<std::size_t>(index)];
    // Cells are one to three characters long: a plain scan costs less than
    // setting up a library search for each of them.
    std::size_t at = split.starts.back();
    while (!split.complete && split.starts.size() <= k + 1) {
        while (at < line.size() && line[at] != ',') {
            at++;
        }
        if (at == line.size()) {
            split.complete = true;
        } else {
            split.starts.push_back(++at);
        }
    }
    return split.starts;
}

std::optional<std::string_view> FieldLines::Element(int index, int k) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size() || k < 0) {
        return std::nullopt;
    }
    const auto element = static_cast<std::size_t>(k);
    const std::vector<std::size_t>& starts = ElementStarts(index, element);
    if (element >= starts.size()) {
        return std::nullopt;
    }
    const std::string_view line = lines_[static_cast<std::size_t>(index)];
    const std::size_t start = starts[element];
    const std::size_t end = element + 1 < starts.size() ? starts[element + 1] - 1 : line.size();
    return line.substr(start, end - start);
}

} // namespace WindowsPhoneTorvelGlimo
