#pragma once

#include "engine/canvas.h"
#include "platform/desktop/c_handle.h"
#include "platform/desktop/folders.h"

#include <SDL_surface.h>
#include <SDL_ttf.h>

#include <map>

namespace inkaroo {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

// The baked pictures and the system font, at one density for the whole run. Asking for a picture only measures it, so
// a game that is never drawn decodes nothing. Sizes are in units at every density.
class PictureFiles final : public Pictures {
public:
    explicit PictureFiles(const AssetFolder& folder, int density = 1);
    ~PictureFiles() override;

    // Pixels a unit.
    int density() const { return pixelsPerUnit; }

    PictureRef file(std::string_view name) override;
    PictureRef text(std::string_view words, double fontSize) override;
    std::vector<PictureRef> all();

    // Pixels in ARGB with premultiplied alpha, which filters without dark fringes; an opaque file's do not blend.
    // Files may be decoded on any thread.
    Surface decode(const Picture& picture);

private:
    TTF_Font* font(double size, int density);

    const AssetFolder& assets;
    int pixelsPerUnit;
    std::map<std::string, PictureRef, std::less<>> measured;
    std::map<int, CHandle<TTF_Font, TTF_CloseFont>> fonts;
};

// The density for a screen: the sharper pictures where it shows the content at least half as large again.
int densityFor(Vec2 screen);

} // namespace inkaroo
