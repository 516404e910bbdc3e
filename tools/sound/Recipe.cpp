/*
 * Reads a sound effect from a source: the first line gives its name, loudness and room, and each
 * further line one layer. A layer's fixed columns are read first, and its options then overwrite
 * the defaults that Layer declares. Mistakes are reported to the source with their line.
 */
#include "Recipe.h"

#include "Source.h"
#include "Timbre.h"

namespace {

constexpr double MILLISECOND = 0.001;
// Timbre, start, length, pitches and gain; words after these are options.
constexpr std::size_t LAYER_COLUMNS = 5;

std::vector<double> numbers(Source& source, int line, const std::string& list) {
    std::vector<double> values;
    for (const std::string& word : split(list, ','))
        values.push_back(source.number(line, word));
    return values;
}

// False for an unknown name and also for a known one with the wrong count of values, so the caller
// reports both alike.
bool applyOption(Layer& layer, const std::string& name, const std::vector<double>& values) {
    const auto is = [&](std::string_view option, std::size_t count) {
        return name == option && values.size() == count;
    };
    if (is("attack", 1)) {
        // Attack and gap are written in milliseconds, like a layer's start and length, and kept in
        // seconds: 5 becomes 0.005. The other options are stored as written.
        layer.attack = values[0] * MILLISECOND;
    } else if (is("decay", 1)) {
        layer.decay = values[0];
    } else if (is("q", 1)) {
        layer.q = values[0];
    } else if (is("low", 1)) {
        layer.low = values[0];
    } else if (is("vibrato", 2)) {
        layer.vibratoRate = values[0];
        layer.vibratoDepth = values[1];
    } else if (is("flutter", 2)) {
        layer.flutterRate = values[0];
        layer.flutterDepth = values[1];
    } else if (is("repeat", 3)) {
        // Drops any fraction: 2.9 gives 2.
        layer.times = static_cast<int>(values[0]);
        layer.gap = values[1] * MILLISECOND;
        layer.fade = values[2];
    } else if (is("scatter", 1)) {
        layer.scatter = values[0];
    } else if (name == "steps" && !values.empty()) {
        layer.steps = values;
    } else {
        return false;
    }
    return true;
}

Layer readLayer(Source& source, const Source::Line& line) {
    const auto& words = line.words;
    // Checked before any column is read, since the code below indexes five words.
    if (words.size() < LAYER_COLUMNS || !Timbre::exists(words[0])) {
        source.fault(line.number, "not a layer of a known timbre: " + line.text);
        return {};
    }
    Layer layer{.timbre = words[0],
                .start = source.number(line.number, words[1]) * MILLISECOND,
                .length = source.number(line.number, words[2]) * MILLISECOND,
                .pitches = numbers(source, line.number, words[3]),
                .gain = source.number(line.number, words[4])};
    if (layer.start < 0 || layer.length <= layer.attack || layer.pitches.empty())
        source.fault(line.number, "a layer needs a start, a length and a pitch");
    for (std::size_t i = LAYER_COLUMNS; i < words.size(); ++i) {
        const auto option = split(words[i], '=');
        // "vibrato=5,0.3" splits into the name and two values. A word with no '=' or with several
        // is refused before its values are read.
        if (option.size() != 2 || !applyOption(layer, option[0], numbers(source, line.number, option[1])))
            source.fault(line.number, "unknown option '" + words[i] + "'");
    }
    return layer;
}

} // namespace

Recipe readRecipe(Source& source) {
    const auto& lines = source.lines();
    if (lines.size() < 2 || lines[0].words.size() != 3) {
        source.fault(1, "a recipe is its name, loudness and room, then its layers");
        return {};
    }
    Recipe recipe{lines[0].words[0], source.number(1, lines[0].words[1]), source.number(1, lines[0].words[2])};
    for (std::size_t i = 1; i < lines.size(); ++i)
        recipe.layers.push_back(readLayer(source, lines[i]));
    return recipe;
}
