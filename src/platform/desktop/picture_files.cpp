#include "platform/desktop/picture_files.h"

#include <SDL_image.h>

#include <fstream>

namespace inkaroo {
namespace {

constexpr std::string_view fontFile = "system_font.otf";
// Text is set larger than it is shown, so that it stays sharp in a large window; at a higher density, larger again.
constexpr double textOversampling = 2;
constexpr double sharpFrom = 1.5;

double readNumber(std::istream& in, int bytes) {
    double number = 0;
    while (bytes-- > 0) number = number * 256 + in.get();
    return number;
}

Vec2 measurePng(std::istream& in) {
    in.ignore(14);
    return {readNumber(in, 4), readNumber(in, 4)};
}

// A JPEG is a row of segments, one of which starts the frame and gives its size.
Vec2 measureJpeg(std::istream& in) {
    constexpr double baselineFrame = 0xffc0;
    constexpr double progressiveFrame = 0xffc2;
    while (in.good()) {
        const double marker = readNumber(in, 2);
        const auto length = static_cast<std::streamsize>(readNumber(in, 2));
        if (marker >= baselineFrame && marker <= progressiveFrame) {
            in.ignore(1);
            const double height = readNumber(in, 2);
            return {readNumber(in, 2), height};
        }
        in.ignore(length - 2);
    }
    return {};
}

// SDL_image would fill in what a JPEG lacks without a word.
bool endsProperly(std::istream& in) {
    constexpr double pngEnd = 0x6082;
    constexpr double jpegEnd = 0xffd9;
    const double end = readNumber(in.seekg(-2, std::ios::end), 2);
    return end == pngEnd || end == jpegEnd;
}

// SDL_image cannot tell a picture's size without decoding it.
Vec2 measure(const std::string& path) {
    constexpr double pngMark = 0x8950;
    constexpr double jpegMark = 0xffd8;
    std::ifstream in{path, std::ios::binary};
    const double mark = readNumber(in, 2);
    const Vec2 size = mark == pngMark ? measurePng(in) : mark == jpegMark ? measureJpeg(in) : Vec2{};
    if (!in.good() || size.x <= 0 || size.y <= 0) throw damagedAsset(path, "it is not a picture");
    if (!endsProperly(in)) throw damagedAsset(path, "it is cut short");
    return size;
}

// Decoded texels stay where they lie, in the order of the file, so that no copy in another order holds a large picture
// twice: the renderer takes four bytes in either order, and an opaque picture's three are widened on their way to it.
Surface readyToDraw(Surface decoded) {
    const Uint32 format = decoded->format->format;
    const bool opaque =
        !SDL_ISPIXELFORMAT_ALPHA(format) && !decoded->format->palette && !SDL_HasColorKey(decoded.get());
    const bool taken = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888 ||
                       (opaque && format == SDL_PIXELFORMAT_RGB24);
    if (!taken) {
        decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!decoded) throw std::runtime_error(SDL_GetError());
    }
    // An opaque picture is premultiplied as it is, and need not be blended with what lies beneath.
    if (opaque) {
        SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
        return decoded;
    }
    // Both orders keep alpha in the top byte, and premultiplying treats red and blue alike.
    SDL_PremultiplyAlpha(decoded->w, decoded->h, SDL_PIXELFORMAT_ARGB8888, decoded->pixels, decoded->pitch,
                         SDL_PIXELFORMAT_ARGB8888, decoded->pixels, decoded->pitch);
    return decoded;
}

} // namespace

PictureFiles::PictureFiles(const AssetFolder& folder, int density) : assets(folder), pixelsPerUnit(density) {
    // Done here because the lazy way is not safe on several threads.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

PictureFiles::~PictureFiles() {
    fonts.clear();
    TTF_Quit();
}

PictureRef PictureFiles::file(std::string_view name) {
    if (const auto known = measured.find(name); known != measured.end()) return known->second;
    const Vec2 size = measure(assets.path(fileAtDensity(name, pixelsPerUnit))) / pixelsPerUnit;
    auto picture = std::make_shared<Picture>(Picture{.name = std::string{name}, .size = size});
    return measured.emplace(name, std::move(picture)).first->second;
}

PictureRef PictureFiles::text(std::string_view words, double fontSize) {
    // The font has no picture of an empty text.
    const std::string shown{words.empty() ? " " : words};
    int width = 0;
    int height = 0;
    // Measured at the lowest density, so that a text takes the same room at every density.
    TTF_SizeUTF8(font(fontSize, 1), shown.c_str(), &width, &height);
    const Vec2 size{width / textOversampling, height / textOversampling};
    return std::make_shared<Picture>(Picture{.name = shown, .fontSize = fontSize, .size = size});
}

std::vector<PictureRef> PictureFiles::all() {
    std::vector<PictureRef> pictures;
    // The files at other densities are named NAME@2x.png and so on.
    for (const std::string& name : assets.names())
        if ((name.ends_with(".png") || name.ends_with(".jpg")) && name.find('@') == std::string::npos)
            pictures.push_back(file(name));
    return pictures;
}

Surface PictureFiles::decode(const Picture& picture) {
    const bool isText = picture.fontSize > 0;
    const std::string path = assets.path(isText ? fontFile : fileAtDensity(picture.name, pixelsPerUnit));
    Surface decoded{isText ? TTF_RenderUTF8_Blended(font(picture.fontSize, pixelsPerUnit), picture.name.c_str(),
                                                    {255, 255, 255, 255})
                           : IMG_Load(path.c_str())};
    if (!decoded) throw damagedAsset(path, SDL_GetError());
    return readyToDraw(std::move(decoded));
}

TTF_Font* PictureFiles::font(double size, int density) {
    // Whole multiples of the size it is measured at, so that the text keeps its shape.
    const int pixels = static_cast<int>(size * textOversampling) * density;
    auto& opened = fonts[pixels];
    if (opened) return opened.get();
    const std::string path = assets.path(fontFile);
    opened.reset(TTF_OpenFont(path.c_str(), pixels));
    if (!opened) throw damagedAsset(path, TTF_GetError());
    return opened.get();
}

int densityFor(Vec2 screen) {
    const double scale = std::min(screen.x / contentSize.x, screen.y / contentSize.y);
    return scale >= sharpFrom ? bakedDensities.back() : bakedDensities.front();
}

} // namespace inkaroo
