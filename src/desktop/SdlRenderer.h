#pragma once

#include "desktop/SdlPointer.h"
#include "engine/display/DrawList.h"

#include <deque>
#include <map>
#include <tuple>

// Draws a frame's batches onto SDL's current target, one call for each. SDL cannot add to a texture's colours, so
// brightened pictures are made once each, on a page of their own.
class SdlRenderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : _renderer(renderer) {}

    // Reads the pages' pictures, side by side. Otherwise each is read when it is first drawn, which takes several
    // frames.
    void prepare(const std::deque<Page>& pages);
    void draw(const DrawList& list);

private:
    struct LoadedPage {
        SdlPointer<SDL_Surface> pixels;
        SdlPointer<SDL_Texture> texture;
    };

    SdlPointer<SDL_Texture> _newTexture(int width, int height) const;
    const LoadedPage& _load(const Page& page);
    const LoadedPage& _keep(const std::string& path, SdlPointer<SDL_Surface> pixels);
    void _drawBatch(const DrawList::Batch& batch, float scale);
    void _useTexture(SDL_Texture* texture, bool smoothing);
    void _addTile(const DrawList::Tile& tile, SDL_Point source, float scale);
    void _flush();

    SDL_Texture* _brightPage();
    SDL_Point _brightened(const SDL_Surface& page, const SDL_Rect& source, int amount);

    SDL_Renderer* _renderer;
    std::map<std::string, LoadedPage> _pages;

    SDL_Texture* _texture = nullptr;
    SDL_Point _textureSize{1, 1};
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;

    SdlPointer<SDL_Texture> _brightTexture;
    std::map<std::tuple<const SDL_Surface*, int, int, int>, SDL_Point> _brightPlaces;
    // The bright page fills in rows: where the next picture goes, and the bottom of the row so far.
    SDL_Point _nextPlace{0, 0};
    int _rowBottom = 0;
};
