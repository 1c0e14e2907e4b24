#pragma once
// librsvg and cairo, loaded when a picture must first be rasterised rather than with the
// program: a returning player's first screen comes from the disk cache, so librsvg, cairo,
// pango, GLib and the libraries they bring never delay it.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <initializer_list>

namespace eng {

struct RsvgApi {
    decltype(&rsvg_handle_new_from_file) new_from_file;
    decltype(&rsvg_handle_new_from_data) new_from_data;
    decltype(&rsvg_handle_set_dpi) set_dpi;
    decltype(&rsvg_handle_get_intrinsic_dimensions) get_intrinsic_dimensions;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) get_intrinsic_size_in_pixels;
    decltype(&rsvg_handle_render_document) render_document;
    decltype(&g_object_unref) object_unref;
    decltype(&g_error_free) error_free;
    decltype(&cairo_image_surface_create_for_data) image_surface_create_for_data;
    decltype(&cairo_format_stride_for_width) format_stride_for_width;
    decltype(&cairo_surface_status) surface_status;
    decltype(&cairo_surface_flush) surface_flush;
    decltype(&cairo_surface_destroy) surface_destroy;
    decltype(&cairo_create) create;
    decltype(&cairo_status) status;
    decltype(&cairo_status_to_string) status_to_string;
    decltype(&cairo_destroy) destroy;
};

// Loaded once, by whichever thread rasterises first; null when librsvg cannot be loaded (said
// once on standard error): every picture then fails to rasterise and is drawn as nothing.
[[nodiscard]] const RsvgApi* rsvgApi();

// Binds the API from the first of `sonames` that opens (cairo, GLib and GObject are found
// among its own dependencies); false when none opens or one lacks a function. A library that
// opened stays loaded.
[[nodiscard]] bool loadRsvgApi(std::initializer_list<const char*> sonames, RsvgApi& api);

}  // namespace eng
