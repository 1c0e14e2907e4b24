#include "engine/render/RsvgApi.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

// librsvg is loaded on the first rasterisation; a machine without it, or with a library of
// that name that lacks the functions, must give a clean "cannot be loaded", never a crash.
TEST(RsvgApi, AMissingOrWrongLibraryIsRefusedAndTheInstalledOneBindsEveryFunction) {
    RsvgApi api{};
    EXPECT_FALSE(loadRsvgApi({"libboutique-no-such-library.so.0"}, api));
    EXPECT_FALSE(loadRsvgApi({"libz.so.1"}, api)) << "a library without librsvg's functions";

    RsvgApi real{};
    ASSERT_TRUE(loadRsvgApi({"libboutique-no-such-library.so.0", "librsvg-2.so.2"}, real))
        << "the second name is tried when the first does not open";
    EXPECT_NE(real.render_document, nullptr);
    EXPECT_NE(real.image_surface_create_for_data, nullptr) << "cairo is found among librsvg's own libraries";
    EXPECT_NE(real.object_unref, nullptr);
    EXPECT_EQ(rsvgApi() != nullptr, true);
}

}  // namespace
}  // namespace eng
