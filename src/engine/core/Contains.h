#pragma once

#include <algorithm>
#include <functional>

// Whether some item of the list, or that item's `member`, equals the value.
template <class List, class Value, class Member = std::identity>
bool contains(const List& list, const Value& value, Member member = {}) {
    return std::ranges::find(list, value, member) != std::end(list);
}
