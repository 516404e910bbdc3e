/*
 * Draws a DrawList with SDL, batch by batch. Each page is loaded once into _pages, as a texture to
 * draw from and a surface whose pixels can still be read. A batch's tiles gather as triangles in
 * _vertices and _indices until _flush() sends them with the current texture. SDL's colour
 * modulation cannot brighten a texture, so brightened tiles are copied with their colours raised
 * into one shared page and drawn from there.
 */
#include "desktop/SdlRenderer.h"

#include "engine/core/Trace.h"

#include <SDL_image.h>
#include <future>

namespace {

constexpr int BRIGHT_PAGE_SIZE = 1024;
// Keeps rounding from pulling a texture coordinate back into the texel before.
constexpr float TEXEL_NUDGE = 1.0f / 64;

// Rounds the edges, not the size, so that neighbours still meet. At scale 1.5, an area from 1 to 2
// covers pixels 2 to 3, and the next begins at 3; its width rounded alone would be 2 and overlap.
SDL_Rect toPixels(const Rect& area, float scale) {
    const auto pixel = [scale](double position) { return static_cast<int>(std::lround(position * scale)); };
    return {pixel(area.x), pixel(area.y), pixel(area.right()) - pixel(area.x), pixel(area.bottom()) - pixel(area.y)};
}

SdlPointer<SDL_Surface> readPixels(const std::string& path) {
    SdlPointer<SDL_Surface> file(IMG_Load(path.c_str()));
    // One layout for all, four bytes in the order red, green, blue, alpha, which _brightened()
    // relies on as it steps through the pixels.
    if (file && file->format->format != SDL_PIXELFORMAT_RGBA32)
        file.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return file;
}

} // namespace

void SdlRenderer::prepare(const std::deque<Page>& pages) {
    // The decoder would set itself up on first use, which several threads must not do at once.
    IMG_Init(IMG_INIT_PNG);
    std::map<std::string, std::future<SdlPointer<SDL_Surface>>> reading;
    for (const Page& page : pages)
        if (!_pages.contains(page.path))
            reading[page.path] = std::async(readPixels, page.path);
    // Only the decoding may run on other threads. The textures are made here, on the caller's,
    // because SDL's renderer must be used from a single thread.
    for (auto& [path, pixels] : reading)
        _keep(path, pixels.get());
}

void SdlRenderer::draw(const DrawList& list) {
    const Colour background = list.background();
    SDL_SetRenderDrawColor(_renderer, background >> 16 & 0xFF, background >> 8 & 0xFF, background & 0xFF, 0xFF);
    SDL_RenderClear(_renderer);
    // Applies to batches without a page; textures carry a blend mode of their own from
    // _newTexture().
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    for (const DrawList::Batch& batch : list.batches())
        _drawBatch(batch, static_cast<float>(list.pixelScale()));
    // The last batch's clip would otherwise stay in force for whatever is drawn next.
    SDL_RenderSetClipRect(_renderer, nullptr);
}

SdlPointer<SDL_Texture> SdlRenderer::_newTexture(int width, int height) const {
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    if (texture)
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

const SdlRenderer::LoadedPage& SdlRenderer::_load(const Page& page) {
    const auto known = _pages.find(page.path);
    return known != _pages.end() ? known->second : _keep(page.path, readPixels(page.path));
}

// A page that fails is stored too, with a null texture, so it is traced once and not tried again
// on every frame; _drawBatch() skips its tiles.
const SdlRenderer::LoadedPage& SdlRenderer::_keep(const std::string& path, SdlPointer<SDL_Surface> pixels) {
    SdlPointer<SDL_Texture> texture = pixels ? _newTexture(pixels->w, pixels->h) : nullptr;
    if (texture)
        SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
    else
        trace("Cannot load " + path);
    return _pages[path] = {std::move(pixels), std::move(texture)};
}

void SdlRenderer::_drawBatch(const DrawList::Batch& batch, float scale) {
    const DrawList::Style& style = batch.style;
    const LoadedPage* page = style.page ? &_load(*style.page) : nullptr;
    if (page && !page->texture)
        return;

    const SDL_Rect clip = toPixels(style.clip.value_or(Rect{}), scale);
    SDL_RenderSetClipRect(_renderer, style.clip ? &clip : nullptr);

    // Brightness becomes a step added to each colour channel: 0.2 gives 51. A step of 0 draws
    // straight from the page, and a batch without a page ignores brightness.
    const int brighter = page ? static_cast<int>(std::lround(style.brightness * 255)) : 0;
    _useTexture(brighter ? _brightPage() : page ? page->texture.get() : nullptr, style.smoothing);
    for (const DrawList::Tile& tile : batch.tiles) {
        const SDL_Rect source{tile.sourceX, tile.sourceY, tile.sourceWidth, tile.sourceHeight};
        // _brightened() runs before the tile is queued, so if it has to flush, only earlier tiles
        // are sent.
        _addTile(tile, brighter ? _brightened(*page->pixels, source, brighter) : SDL_Point{source.x, source.y}, scale);
    }
    _flush();
}

void SdlRenderer::_useTexture(SDL_Texture* texture, bool smoothing) {
    _texture = texture;
    if (!texture)
        return;
    SDL_QueryTexture(texture, nullptr, nullptr, &_textureSize.x, &_textureSize.y);

    const SDL_ScaleMode wanted = smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Starts as the wanted mode, so a failed query changes nothing.
    SDL_ScaleMode current = wanted;
    SDL_GetTextureScaleMode(texture, &current);
    if (current != wanted) {
        // The change would otherwise reach the draws that SDL still has queued.
        SDL_RenderFlush(_renderer);
        SDL_SetTextureScaleMode(texture, wanted);
    }
}

void SdlRenderer::_addTile(const DrawList::Tile& tile, SDL_Point source, float scale) {
    const auto across = [](int texel, int size) {
        // The nudge would carry the far edge of the texture just past 1, hence the limit.
        return std::min((static_cast<float>(texel) + TEXEL_NUDGE) / static_cast<float>(size), 1.0f);
    };
    const float left = across(source.x, _textureSize.x), right = across(source.x + tile.sourceWidth, _textureSize.x);
    const float top = across(source.y, _textureSize.y), bottom = across(source.y + tile.sourceHeight, _textureSize.y);
    const SDL_FPoint texels[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};

    // Two triangles share the diagonal from corner 0 to corner 2. The offset is taken before this
    // tile's four vertices are added, so a second tile uses 4, 5, 6, 4, 6, 7.
    for (const int corner : {0, 1, 2, 0, 2, 3})
        _indices.push_back(static_cast<int>(_vertices.size()) + corner);
    for (int corner = 0; corner < 4; ++corner)
        _vertices.push_back({{tile.corners[corner].x * scale, tile.corners[corner].y * scale},
                             {tile.red, tile.green, tile.blue, tile.alpha},
                             texels[corner]});
}

void SdlRenderer::_flush() {
    if (_vertices.empty())
        return;
    SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    _vertices.clear();
    _indices.clear();
}

SDL_Texture* SdlRenderer::_brightPage() {
    if (!_brightTexture)
        _brightTexture = _newTexture(BRIGHT_PAGE_SIZE, BRIGHT_PAGE_SIZE);
    return _brightTexture.get();
}

// Finds or makes a copy of the tile with `amount` added to its colours, and returns the copy's
// corner on the bright page. The key holds the amount as well, so one tile at two brightnesses
// takes two places. Places fill rows from left to right, each row starting below the tallest tile
// so far.
SDL_Point SdlRenderer::_brightened(const SDL_Surface& page, const SDL_Rect& source, int amount) {
    const std::tuple key(&page, source.x, source.y, amount);
    if (const auto known = _brightPlaces.find(key); known != _brightPlaces.end())
        return known->second;

    // With its edge repeated all round, as in the atlas, so that nothing bleeds in.
    const int width = source.w + 2, height = source.h + 2;
    // A 30 by 20 tile takes 32 by 22, so 32 of them fill a row exactly and the next starts at 0,
    // 22.
    if (_nextPlace.x + width > BRIGHT_PAGE_SIZE)
        _nextPlace = {0, _rowBottom};
    if (_nextPlace.y + height > BRIGHT_PAGE_SIZE) {
        // Tiles already queued point at places about to be overwritten, so they must be drawn
        // before the page starts afresh.
        _flush();
        _brightPlaces.clear();
        _nextPlace = {0, 0};
        _rowBottom = 0;
    }

    std::vector<Uint8> texels;
    for (int y = -1; y <= source.h; ++y) {
        const auto* row =
            static_cast<const Uint8*>(page.pixels) + (source.y + std::clamp(y, 0, source.h - 1)) * page.pitch;
        // Runs one texel past each side, and the clamp reads the nearest edge texel there.
        for (int x = -1; x <= source.w; ++x) {
            const Uint8* rgba = row + 4 * (source.x + std::clamp(x, 0, source.w - 1));
            for (int channel = 0; channel < 3; ++channel)
                texels.push_back(static_cast<Uint8>(std::clamp(rgba[channel] + amount, 0, 255)));
            // Alpha is copied unchanged, so transparent parts stay transparent.
            texels.push_back(rgba[3]);
        }
    }
    const SDL_Rect place{_nextPlace.x, _nextPlace.y, width, height};
    SDL_UpdateTexture(_brightTexture.get(), &place, texels.data(), 4 * width);
    _nextPlace.x += width;
    _rowBottom = std::max(_rowBottom, place.y + height);
    // Steps over the border to the tile itself: the first place, at 0, 0, returns 1, 1.
    return _brightPlaces[key] = {place.x + 1, place.y + 1};
}
