/*
 * Turns SVG files or in-memory SVG data into straight-alpha RGBA images, and reads their size and
 * origin without drawing. The public functions open a handle, then pass it to infoOf or render
 * together with the API pointer its deleter carries. render asks infoOf for the size first, since
 * that sizes both the image and the viewport. Failures travel back as an empty result, with a
 * reason in *error when the caller gave one.
 */
#include "engine/render/SvgRasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/render/RasterGate.hpp"
#include "engine/render/RsvgApi.hpp"

namespace eng {

namespace {

// Every deleter calls through the API that made the object: librsvg is loaded on first use.
struct GObjectUnref {
    const RsvgApi* api;
    void operator()(gpointer p) const { api->object_unref(p); }
};
struct CairoSurfaceDestroy {
    const RsvgApi* api;
    void operator()(cairo_surface_t* s) const { api->surface_destroy(s); }
};
struct CairoDestroy {
    const RsvgApi* api;
    void operator()(cairo_t* c) const { api->destroy(c); }
};

using HandlePtr = std::unique_ptr<RsvgHandle, GObjectUnref>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, CairoSurfaceDestroy>;
using CairoPtr = std::unique_ptr<cairo_t, CairoDestroy>;

// Cairo refuses image surfaces past this edge length.
constexpr double kMaxEdge = 32767;

void fail(std::string* error, const std::string& what, const std::string& why) {
    if (error) *error = what + ": " + why;
}

// Takes over raw: the text is copied out before the error is freed, so the caller must not touch
// raw afterwards.
std::string messageOf(const RsvgApi& api, GError* raw, const char* fallback) {
    if (raw == nullptr) return fallback;
    std::string message = raw->message != nullptr ? raw->message : fallback;
    api.error_free(raw);
    return message;
}

// For calls that succeeded: frees an error that was set all the same.
void drop(const RsvgApi& api, GError* raw) {
    if (raw != nullptr) api.error_free(raw);
}

// Null, with the reason in *error, when librsvg is not on this machine.
const RsvgApi* api(const std::string& name, std::string* error) {
    const RsvgApi* a = rsvgApi();
    if (a == nullptr) fail(error, name, "librsvg cannot be loaded");
    return a;
}

HandlePtr openFile(const std::filesystem::path& file, std::string* error) {
    const RsvgApi* a = api(file.string(), error);
    // The deleter's null API is harmless here, because unique_ptr does not run its deleter on a
    // null pointer.
    if (a == nullptr) return HandlePtr(nullptr, {nullptr});
    GError* raw = nullptr;
    HandlePtr h(a->new_from_file(file.c_str(), &raw), {a});
    if (!h) fail(error, file.string(), messageOf(*a, raw, "cannot read SVG"));
    else drop(*a, raw);
    return h;
}

HandlePtr openData(std::string_view svg, std::string* error) {
    const RsvgApi* a = api("SVG data", error);
    if (a == nullptr) return HandlePtr(nullptr, {nullptr});
    GError* raw = nullptr;
    HandlePtr h(a->new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &raw), {a});
    if (!h) fail(error, "SVG data", messageOf(*a, raw, "cannot parse SVG"));
    else drop(*a, raw);
    return h;
}

std::optional<SvgInfo> infoOf(const RsvgApi& rs, RsvgHandle* handle, const std::string& name, std::string* error) {
    // CSS px are our points; pinning the DPI keeps "in"/"pt"/"mm" lengths machine-independent.
    rs.set_dpi(handle, 96.0);

    gboolean hasW = FALSE, hasH = FALSE, hasVb = FALSE;
    RsvgLength lw{}, lh{};
    RsvgRectangle vb{};
    // Only the viewBox is used from this call; the size in pixels comes from the next one.
    rs.get_intrinsic_dimensions(handle, &hasW, &lw, &hasH, &lh, &hasVb, &vb);

    SvgInfo info{0, 0};
    double w = 0, h = 0;
    if (rs.get_intrinsic_size_in_pixels(handle, &w, &h)) {
        info.width = w;
        info.height = h;
    } else if (hasVb) {
        // Percentages or missing attributes: the viewBox is the only absolute size there is.
        info.width = vb.width;
        info.height = vb.height;
    }
    // info starts at 0 x 0, so a document with neither a pixel size nor a viewBox ends here. NaN
    // needs the isfinite test, as it would pass a comparison with 0.
    if (!(std::isfinite(info.width) && std::isfinite(info.height)) || info.width <= 0 ||
        info.height <= 0) {
        fail(error, name, "SVG has no usable size (width/height or viewBox)");
        return std::nullopt;
    }
    if (hasVb && vb.width > 0 && vb.height > 0) {
        // librsvg fits the viewBox with the default xMidYMid meet.
        const double s = std::min(info.width / vb.width, info.height / vb.height);
        // tx and ty are where the art's (0, 0) lands in the document, in points; the origin is
        // their negative. With viewBox "0 0 100 50" at 100 x 100, s is min(1, 2) = 1 and ty is
        // (100 - 50) / 2 = 25, so originY is -25: the art starts 25 points down.
        const double tx = (info.width - vb.width * s) / 2 - vb.x * s;
        const double ty = (info.height - vb.height * s) / 2 - vb.y * s;
        info.originX = -tx;
        info.originY = -ty;
    }
    return info;
}

// a must not be 0. Adding a / 2 rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 =
// 128. The clamp covers a c larger than a.
std::uint8_t unpremultiply(std::uint32_t c, std::uint32_t a) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
}

std::optional<Image> render(const RsvgApi& rs, RsvgHandle* handle, const std::string& name, double scale,
                            std::string* error, RasterGate* gate) {
    if (!std::isfinite(scale) || scale <= 0) {
        fail(error, name, "scale must be positive");
        return std::nullopt;
    }
    const auto info = infoOf(rs, handle, name, error);
    if (!info) return std::nullopt;

    // Rounded up so a partly covered last pixel is kept: 10.5 points at scale 1.5 is 15.75, so 16
    // pixels. The limit is tested on the doubles, because casting one too large for an int is
    // undefined.
    const double wPx = std::ceil(info->width * scale), hPx = std::ceil(info->height * scale);
    if (wPx > kMaxEdge || hPx > kMaxEdge) {
        fail(error, name, "rasterised SVG would be too large");
        return std::nullopt;
    }
    const int w = static_cast<int>(wPx), h = static_cast<int>(hPx);

    // Cairo draws straight into the picture's own pixels, which are then converted where they
    // lie: a rasterisation holds one copy of the picture, not a surface and a copy of it (the
    // art workers rasterise several large pictures at once).
    const RasterGate::Pass pass(gate, static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Allocated only after the pass is obtained; the pass is held until this function returns, on
    // the failure paths too.
    Image img = Image::blank(w, h);
    // The buffer has no padding between rows, and the conversion loop below walks it as one run of
    // pixels.
    if (rs.format_stride_for_width(CAIRO_FORMAT_ARGB32, w) != w * 4) {
        fail(error, name, "unexpected cairo row stride");
        return std::nullopt;
    }
    {
        // This scope ends cairo's use of the buffer before the pixels are rewritten. The context,
        // declared last, is destroyed first, then its surface, and both go before img.
        const SurfacePtr surface(
            rs.image_surface_create_for_data(img.rgba.data(), CAIRO_FORMAT_ARGB32, w, h, w * 4), {&rs});
        // Cairo reports a failed creation through the object's status, not by a null pointer.
        if (rs.surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
            fail(error, name, rs.status_to_string(rs.surface_status(surface.get())));
            return std::nullopt;
        }
        const CairoPtr cr(rs.create(surface.get()), {&rs});
        // The unrounded size keeps the art's proportions: 15.75 pixels wide inside a 16-pixel
        // image, not stretched to 16.
        const RsvgRectangle viewport{0, 0, info->width * scale, info->height * scale};
        GError* raw = nullptr;
        if (!rs.render_document(handle, cr.get(), &viewport, &raw)) {
            fail(error, name, messageOf(rs, raw, "cannot render SVG"));
            return std::nullopt;
        }
        drop(rs, raw);
        // Cairo's drawing errors stay on the context, so it is asked even after librsvg reports
        // success.
        if (rs.status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            fail(error, name, rs.status_to_string(rs.status(cr.get())));
            return std::nullopt;
        }
        rs.surface_flush(surface.get());
    }

    // Cairo stores premultiplied 0xAARRGGBB words in native byte order; each becomes straight
    // R, G, B, A bytes in the same four bytes.
    std::uint8_t* px = img.rgba.data();
    const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    for (std::size_t i = 0; i < count; ++i, px += 4) {
        std::uint32_t p = 0;
        // The whole word is copied out first, since the writes below replace the same four bytes.
        std::memcpy(&p, px, sizeof p);
        const std::uint32_t a = p >> 24;
        // A fully transparent pixel has no colour to recover, and unpremultiply would divide by
        // zero.
        if (a == 0) {
            std::memset(px, 0, 4);
            continue;
        }
        // The word 0x80402000 has a = 128, red 64, green 32 and blue 0, and becomes the bytes 128,
        // 64, 0, 128.
        px[0] = unpremultiply((p >> 16) & 0xFF, a);
        px[1] = unpremultiply((p >> 8) & 0xFF, a);
        px[2] = unpremultiply(p & 0xFF, a);
        px[3] = static_cast<std::uint8_t>(a);
    }
    return img;
}

}  // namespace

std::optional<SvgInfo> svgInfo(const std::filesystem::path& file, std::string* error) {
    const HandlePtr h = openFile(file, error);
    if (!h) return std::nullopt;
    return infoOf(*h.get_deleter().api, h.get(), file.string(), error);
}

std::optional<Image> rasteriseSvg(const std::filesystem::path& file, double scale,
                                  std::string* error, RasterGate* gate) {
    const HandlePtr h = openFile(file, error);
    if (!h) return std::nullopt;
    return render(*h.get_deleter().api, h.get(), file.string(), scale, error, gate);
}

std::optional<Image> rasteriseSvgData(std::string_view svg, double scale, std::string* error) {
    const HandlePtr h = openData(svg, error);
    if (!h) return std::nullopt;
    // Without a gate this never waits for room, whatever the size of the picture.
    return render(*h.get_deleter().api, h.get(), "SVG data", scale, error, nullptr);
}

}  // namespace eng
