#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

// The rows of a document in their order, found by id. An id without a row gets a blank one, so no look-up can fail.
template <class Row>
class Catalogue {
public:
    // Of two rows with one id, the first is found.
    void add(Row row) {
        _places.emplace(row.id, _rows.size());
        _rows.push_back(std::move(row));
    }

    template <class Id>
    const Row& operator[](const Id& id) const {
        static const Row blank{};
        const auto found = _places.find(id);
        return found == _places.end() ? blank : _rows[found->second];
    }

    const std::vector<Row>& rows() const { return _rows; }

private:
    std::vector<Row> _rows;
    std::map<decltype(Row::id), std::size_t, std::less<>> _places;
};
