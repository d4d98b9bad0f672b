#pragma once

#include "narrative/DialogueLine.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace dungeon {

// The lines of one business day, picked out of a live list as they are walked. It keeps the list rather than its
// iterators, so lines added before the walk begins are seen; the list must not grow during the walk. Nothing for a
// negative day.
class DialogueDayLines {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DialogueLine;
        using difference_type = std::ptrdiff_t;
        using pointer = const DialogueLine*;
        using reference = const DialogueLine&;

        Iterator() = default;
        Iterator(std::vector<DialogueLine>::const_iterator at, std::vector<DialogueLine>::const_iterator end, int day)
            : _at(at), _end(end), _day(day) {
            SkipOtherDays();
        }

        reference operator*() const { return *_at; }
        pointer operator->() const { return &*_at; }
        Iterator& operator++() {
            ++_at;
            SkipOtherDays();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void SkipOtherDays() {
            while (_at != _end && _at->businessDay != _day)
                ++_at;
        }

        std::vector<DialogueLine>::const_iterator _at;
        std::vector<DialogueLine>::const_iterator _end;
        int _day = -1;
    };

    DialogueDayLines(const std::vector<DialogueLine>& lines, int day) : _lines(&lines), _day(day) {}

    Iterator begin() const { return {_day >= 0 ? _lines->begin() : _lines->end(), _lines->end(), _day}; }
    Iterator end() const { return {_lines->end(), _lines->end(), _day}; }

private:
    const std::vector<DialogueLine>* _lines;
    int _day;
};

} // namespace dungeon
