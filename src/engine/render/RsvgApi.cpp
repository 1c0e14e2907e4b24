/*
 * Opens librsvg while the program runs and fills a table with its functions and the cairo and GLib
 * ones used beside them. loadRsvgApi opens and binds from a list of names; rsvgApi runs it a
 * single time for the process and gives its callers the same answer, a pointer to the one table or
 * null.
 */
#include "engine/render/RsvgApi.hpp"

#include <iostream>
#include <mutex>

#include "engine/core/SharedLibrary.hpp"

namespace eng {

bool loadRsvgApi(std::initializer_list<const char*> sonames, RsvgApi& api) {
    void* lib = openFirstLibrary(sonames);
    if (lib == nullptr) return false;
    // The chain stops at the first name that does not bind, so after a false return the table may
    // be half filled.
    return bindSymbol(lib, "rsvg_handle_new_from_file", api.new_from_file) &&
           bindSymbol(lib, "rsvg_handle_new_from_data", api.new_from_data) &&
           bindSymbol(lib, "rsvg_handle_set_dpi", api.set_dpi) &&
           bindSymbol(lib, "rsvg_handle_get_intrinsic_dimensions", api.get_intrinsic_dimensions) &&
           bindSymbol(lib, "rsvg_handle_get_intrinsic_size_in_pixels", api.get_intrinsic_size_in_pixels) &&
           bindSymbol(lib, "rsvg_handle_render_document", api.render_document) &&
           bindSymbol(lib, "g_object_unref", api.object_unref) && bindSymbol(lib, "g_error_free", api.error_free) &&
           bindSymbol(lib, "cairo_image_surface_create_for_data", api.image_surface_create_for_data) &&
           bindSymbol(lib, "cairo_format_stride_for_width", api.format_stride_for_width) &&
           bindSymbol(lib, "cairo_surface_status", api.surface_status) &&
           bindSymbol(lib, "cairo_surface_flush", api.surface_flush) &&
           bindSymbol(lib, "cairo_surface_destroy", api.surface_destroy) &&
           bindSymbol(lib, "cairo_create", api.create) && bindSymbol(lib, "cairo_status", api.status) &&
           bindSymbol(lib, "cairo_status_to_string", api.status_to_string) &&
           bindSymbol(lib, "cairo_destroy", api.destroy);
}

const RsvgApi* rsvgApi() {
    static std::once_flag once;
    static RsvgApi api{};
    static const RsvgApi* loaded = nullptr;
    // Threads that arrive during the load wait here until it ends. A failure is kept too and not
    // tried again; `loaded` is set after a full bind, so a half-filled `api` is not handed out.
    std::call_once(once, [] {
        if (loadRsvgApi({"librsvg-2.so.2", "librsvg-2.so"}, api))
            loaded = &api;
        else
            std::cerr << "boutique: librsvg cannot be loaded; pictures will not be drawn\n";
    });
    return loaded;
}

}  // namespace eng
