/*
 * Wraps a librsvg handle. The constructor loads the file and fixes the page size, which then
 * serves as the viewport for every measurement and drawing, so that bounds and draw agree on where
 * an element lies. Each call starts with a null GError and hands it to throwOn with the file's
 * name, and the element's where there is one.
 */
#include "art/drawing.h"

namespace inkaroo::art {

Drawing::Drawing(const std::filesystem::path& file) : name(file.string()) {
    const Owned<GFile> source(g_file_new_for_path(file.c_str()));
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_gfile_sync(source.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
    throwOn(error, name);
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &page.width, &page.height))
        throw std::runtime_error(name + ": has no width and height");
}

Rect Drawing::bounds(const std::string& id) const {
    RsvgRectangle ink{};
    GError* error = nullptr;
    // The null stands for the logical rectangle, which leaves strokes out; only the ink rectangle
    // is wanted.
    rsvg_handle_get_geometry_for_layer(handle.get(), ("#" + id).c_str(), &page, &ink, nullptr, &error);
    throwOn(error, name + "#" + id);
    return {ink.x, ink.y, ink.width, ink.height};
}

void Drawing::restyle(const std::string& css) {
    GError* error = nullptr;
    rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(css.data()), css.size(), &error);
    throwOn(error, name);
}

void Drawing::draw(cairo_t* cr) const {
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), cr, &page, &error);
    throwOn(error, name);
}

void Drawing::draw(cairo_t* cr, const std::string& id) const {
    GError* error = nullptr;
    rsvg_handle_render_layer(handle.get(), cr, ("#" + id).c_str(), &page, &error);
    throwOn(error, name + "#" + id);
}

} // namespace inkaroo::art
