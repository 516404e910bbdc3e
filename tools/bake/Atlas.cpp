/*
 * Arranges pictures on as few passes of a page builder as its simple placing allows, and writes
 * the index that says where they went. packPages sorts the pictures, offers them to a fresh
 * PageBuilder, and carries what did not fit to the next page. The builder keeps a skyline of
 * ledges, claims a spot for each new picture, and draws nothing until build(). It holds pointers
 * to the canvases, which must therefore live until then.
 */
#include "bake/Atlas.h"

#include "bake/Table.h"

#include <algorithm>
#include <optional>

namespace bake {
namespace {

constexpr int EXTRUSION = 1;
constexpr int GAP = 1;
// A ring pixel on both sides plus one gap to the right and below: a 16 by 16 picture claims 19 by
// 19.
constexpr int MARGIN = 2 * EXTRUSION + GAP;
constexpr int WHITE_SIZE = 4;

// Fills one page from the top, dropping each picture into the highest place where it fits.
class PageBuilder {
public:
    // False when the page has no room for it.
    bool add(const NamedPicture& picture) {
        const Canvas& canvas = *picture.canvas;
        // Pictures of equal size and pixels share one spot, so the page gets two cells with
        // different names over the same place.
        const auto twin =
            std::find_if(_placed.begin(), _placed.end(), [&](const Placed& other) { return *other.canvas == canvas; });
        const auto spot =
            twin != _placed.end() ? twin->spot : _claim(canvas.width() + MARGIN, canvas.height() + MARGIN);
        if (spot)
            _placed.push_back({picture, *spot});
        return spot.has_value();
    }

    Page build(const std::string& name) const {
        int width = 0, height = 0;
        // The skyline runs from left to right, so the last ledge in use sets the width. With the
        // white block alone the page is 7 by 7, which is 4 + MARGIN.
        for (const Ledge& ledge : _skyline)
            if (ledge.y > 0) {
                width = ledge.right;
                height = std::max(height, ledge.y);
            }
        Page page{name, Canvas(width, height)};
        for (const Placed& placed : _placed) {
            const Canvas& canvas = *placed.canvas;
            const int left = placed.spot.x + EXTRUSION, top = placed.spot.y + EXTRUSION;
            // Runs one pixel past the picture on all sides, where nearest() repeats its edge.
            for (int y = -EXTRUSION; y < canvas.height() + EXTRUSION; ++y)
                for (int x = -EXTRUSION; x < canvas.width() + EXTRUSION; ++x)
                    page.image.set(left + x, top + y, canvas.nearest(x, y));
            page.cells.push_back({placed.name, left, top, canvas.width(), canvas.height()});
        }
        std::sort(page.cells.begin(), page.cells.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
        return page;
    }

private:
    struct Spot {
        int x, y;
    };
    struct Placed : NamedPicture {
        Spot spot;
    };
    // The columns from `left` up to `right` are free from `y` down.
    struct Ledge {
        // The skyline's ledges are in order and together span the page from 0 to MAX_PAGE_SIZE,
        // without holes or overlaps.
        int left, right, y;
    };

    // Tries the left end of each ledge. A picture rests on the lowest-reaching ledge beneath its
    // width, so y is the largest among them. A tie stays with the leftmost spot, because the
    // comparison is strict.
    std::optional<Spot> _claim(int width, int height) {
        std::optional<Spot> best;
        for (auto first = _skyline.begin(); first != _skyline.end() && first->left + width <= MAX_PAGE_SIZE; ++first) {
            int y = 0;
            for (auto ledge = first; ledge != _skyline.end() && ledge->left < first->left + width; ++ledge)
                y = std::max(y, ledge->y);
            if (y + height <= MAX_PAGE_SIZE && (!best || y < best->y))
                best = Spot{first->left, y};
        }
        if (best)
            _cover({best->x, best->x + width, best->y + height});
        return best;
    }

    // Lays the claimed area over the skyline. Its left must be the left of an existing ledge, or
    // it would not be inserted. Ledges beneath it vanish and one that sticks out on the right is
    // trimmed: covering 0 to 7 on an empty page leaves {0, 7, 7} and {7, 2048, 0}.
    void _cover(Ledge cover) {
        std::vector<Ledge> skyline;
        for (const Ledge& ledge : _skyline) {
            if (ledge.left == cover.left)
                skyline.push_back(cover);
            if (ledge.left < cover.left)
                skyline.push_back(ledge);
            else if (ledge.right > cover.right)
                skyline.push_back({std::max(ledge.left, cover.right), ledge.right, ledge.y});
        }
        _skyline = std::move(skyline);
    }

    std::vector<Ledge> _skyline{{0, MAX_PAGE_SIZE, 0}};
    std::vector<Placed> _placed;
};

} // namespace

// Names go in without escaping, which relies on packPages refusing the characters that XML would
// need escaped.
std::string Page::index() const {
    std::string xml = "<atlas image=\"" + name + ".png\">\n";
    for (const Cell& cell : cells)
        xml += "  <picture name=\"" + cell.name + "\" x=\"" + std::to_string(cell.x) + "\" y=\"" +
               std::to_string(cell.y) + "\" width=\"" + std::to_string(cell.width) + "\" height=\"" +
               std::to_string(cell.height) + "\"/>\n";
    return xml + "</atlas>\n";
}

std::vector<Page> packPages(const std::string& name, std::vector<NamedPicture> pictures) {
    for (const NamedPicture& picture : pictures)
        if (picture.name == "white" || picture.name.find_first_of("<>&\"") != std::string::npos)
            throw Error("a picture cannot be named '" + picture.name + "'");
    // Tallest first, then widest, so that neighbours are of similar height. Equal sizes keep the
    // order they came in, which makes the result repeatable.
    std::stable_sort(pictures.begin(), pictures.end(), [](const NamedPicture& a, const NamedPicture& b) {
        return std::pair(a.canvas->height(), a.canvas->width()) > std::pair(b.canvas->height(), b.canvas->width());
    });
    const Canvas white(WHITE_SIZE, WHITE_SIZE, WHITE);
    std::vector<Page> pages;
    // Runs at least once, so an empty list still yields a page with the white block.
    do {
        PageBuilder builder;
        builder.add({"white", &white});
        std::vector<NamedPicture> leftOver;
        for (const NamedPicture& picture : pictures)
            if (!builder.add(picture))
                leftOver.push_back(picture);
        // If a fresh page took none of them, the next would not either and the loop would go on
        // for ever. The white block is placed first, so a picture 2045 wide can be at most 2038
        // high.
        if (!leftOver.empty() && leftOver.size() == pictures.size())
            throw Error("'" + leftOver.front().name + "' is too large for a page");
        pages.push_back(builder.build(pages.empty() ? name : name + "-" + std::to_string(pages.size() + 1)));
        pictures = std::move(leftOver);
    } while (!pictures.empty());
    return pages;
}

} // namespace bake
