/*
 * Parses an SVG string with librsvg, draws it with cairo into an image surface and copies the
 * pixels into a Picture. The library objects live only for one call, held by unique_ptrs with the
 * small deleters here, so early returns free them as well.
 */
#include "Raster.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <iostream>
#include <memory>

namespace introvideo {

namespace {
struct SurfaceFree {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoFree {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct HandleFree {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
}  // namespace

std::optional<Picture> rasterise(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, HandleFree> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        std::cerr << "introvideo: a frame does not parse: " << (error ? error->message : "?") << '\n';
        if (error) g_error_free(error);
        return std::nullopt;
    }
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // Declared after the surface, so the context is destroyed first.
    std::unique_ptr<cairo_t, CairoFree> cr(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        std::cerr << "introvideo: a frame does not render: " << (error ? error->message : "?") << '\n';
        if (error) g_error_free(error);
        return std::nullopt;
    }
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface.get());
    Picture p;
    p.width = width;
    p.height = height;
    // cairo chooses the row length in bytes, so readers must step by stride; 800 pixels of 4 bytes
    // need at least 3200.
    p.stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The bytes are copied because the surface is gone on return.
    p.bgra.assign(data, data + static_cast<std::size_t>(p.stride) * height);
    return p;
}

}  // namespace introvideo
