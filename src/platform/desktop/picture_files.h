#pragma once

#include "engine/canvas.h"
#include "platform/desktop/c_handle.h"
#include "platform/desktop/folders.h"

#include <SDL_surface.h>
#include <SDL_ttf.h>

#include <map>

namespace inkaroo {

using Surface = CHandle<SDL_Surface, SDL_FreeSurface>;

// The baked pictures and the system font. Asking for a picture only measures it, so a game that is never drawn
// decodes nothing.
class PictureFiles final : public Pictures {
public:
    explicit PictureFiles(const AssetFolder& folder);
    ~PictureFiles() override;

    PictureRef file(std::string_view name) override;
    PictureRef text(std::string_view words, double fontSize) override;
    std::vector<PictureRef> all();

    // Pixels in ARGB with premultiplied alpha, which filters without dark fringes. Files may be decoded on any thread.
    Surface decode(const Picture& picture);

private:
    TTF_Font* font(double size);

    const AssetFolder& assets;
    std::map<std::string, PictureRef, std::less<>> measured;
    std::map<double, CHandle<TTF_Font, TTF_CloseFont>> fonts;
};

} // namespace inkaroo
