// Bakes the .scene files of content/art/story/: the plates of the cutscenes and the pictures of the tutorial cards.

#include "bake/painters/story/Step.h"

namespace bake {
namespace {

// In stage pixels. A plate leaves room above it for three lines of text.
constexpr int PLATE_WIDTH = 480;
constexpr int PLATE_HEIGHT = 300;
constexpr int TEXT_ROOM = 60;
// The frame is drawn at half size and doubled on the page, so both plate measures must divide by
// this.
constexpr int FRAME_SCALE = 2;
constexpr std::string_view FRAME_BANDS = "kuykk"; // From the outside in.

// Five bands make a frame of 250 by 160, and so a page of 500 by 380 with the room for text.
Canvas framed(const Canvas& plate, Library& library) {
    const int border = int(FRAME_BANDS.size());
    const int width = PLATE_WIDTH / FRAME_SCALE + 2 * border, height = PLATE_HEIGHT / FRAME_SCALE + 2 * border;
    Canvas frame(width, height);
    // Each pass fills a rectangle one pixel further in, over the last. The extra pass, when band
    // equals border, clears the opening that the plate shows through.
    for (int band = 0; band <= border; ++band)
        frame.fill(band, band, width - 2 * band, height - 2 * band,
                   band < border ? library.palette()[FRAME_BANDS[band]] : CLEAR);
    const Canvas& corner = library.get("story/frame-corner");
    for (const bool right : {false, true})
        for (const bool bottom : {false, true})
            frame.blit(corner, right ? width - corner.width() : 0, bottom ? height - corner.height() : 0,
                       {.flipX = right, .flipY = bottom});

    Canvas page(width * FRAME_SCALE, TEXT_ROOM + height * FRAME_SCALE);
    // The plate goes down before the frame, so that corner pieces reaching into the opening lie
    // over it.
    page.blit(plate, border * FRAME_SCALE, TEXT_ROOM + border * FRAME_SCALE);
    page.blit(frame, 0, TEXT_ROOM, {.scale = FRAME_SCALE});
    return page;
}

// The canvas is taken by value and the steps run in file order, each over the last, so a scene
// must list what is far away first.
Canvas draw(Canvas canvas, const Table& steps, Library& library, const NamedTones& tones) {
    for (const Line& line : steps) {
        // A name that is in both tables means the piece.
        const Verbs& verbs = pieceVerbs().contains(line.word(0)) ? pieceVerbs() : sceneryVerbs();
        if (!verbs.contains(line.word(0)))
            line.fail("unknown step '" + line.word(0) + "'");
        verbs.at(line.word(0))({line, canvas, library, tones});
    }
    return canvas;
}

void defineScene(const Line& head, const Table& steps, Library& library, const NamedTones& tones) {
    const std::string& kind = head.word(0);
    if (kind != "plate" && kind != "scene" && kind != "layer")
        head.fail("unknown keyword '" + kind + "'");
    const bool isPlate = kind == "plate";
    const int zoom = isPlate ? head.integer(2) : 1;
    // Testing for less than 1 first keeps a zoom of 0 out of the remainders. A zoom of 4 gives a
    // drawing of 120 by 75, while 7 is refused.
    if (zoom < 1 || PLATE_WIDTH % zoom != 0 || PLATE_HEIGHT % zoom != 0)
        head.fail("the zoom does not divide the plate");
    const Canvas blank =
        isPlate ? Canvas(PLATE_WIDTH / zoom, PLATE_HEIGHT / zoom) : Canvas(head.integer(2), head.integer(3));
    // The closure copies the blank, the steps and the tones, since those of the caller are gone
    // once defineScenes returns. Only the library is held by reference, and it must outlive the
    // closure.
    library.define(head.word(1), kind == "layer" ? Use::Part : Use::Picture, head.place, [=, &library] {
        const Canvas picture = draw(blank, steps, library, tones);
        return isPlate ? framed(picture.transformed({.scale = zoom}), library) : picture;
    });
}

void defineScenes(Library& library) {
    NamedTones tones;
    Canvas none;
    // The map is filled while it is being read, so a line may use a name defined above it, but not
    // below. If a name is given twice, the first stands. The empty canvas is there only because a
    // Step needs one.
    for (const Line& line : library.table("art/story/tones.txt"))
        tones.emplace(line.word(0), Step{line, none, library, tones}.tones(1));

    for (const std::string& path : library.contentFiles("art/story", ".scene")) {
        const Table table = library.table(path);
        for (Lines rest = table; !rest.empty();) {
            const Lines steps = blockBody(rest);
            defineScene(rest.front(), Table(steps.begin(), steps.end()), library, tones);
            // Drops the head, the steps and the line that closes the block: three steps take up
            // five lines.
            rest = rest.subspan(steps.size() + 2);
        }
    }
}

const RegisterPainter SCENES(defineScenes);

} // namespace
} // namespace bake
