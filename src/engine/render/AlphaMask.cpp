#include "engine/render/AlphaMask.hpp"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

#if defined(__SSE2__)
// Bit j set when pixel j of the 16 at `px` has any alpha: the alpha bytes brought down and
// packed together, then compared with zero all at once.
unsigned coveredOf16(const unsigned char* px) {
    const auto alpha = [px](std::size_t k) {
        return _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px + 16 * k)), 24);
    };
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(alpha(0), alpha(1)), _mm_packs_epi32(alpha(2), alpha(3)));
    const auto clear = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())));
    return ~clear & 0xFFFFu;
}
#endif

}  // namespace

AlphaMask AlphaMask::of(const Image& img) {
    AlphaMask m;
    m.width = img.width;
    m.height = img.height;
    const std::size_t n = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height);
    m.bits.assign((n + 63) / 64, 0);
    const unsigned char* px = img.rgba.data();
    std::size_t i = 0;
#if defined(__SSE2__)
    for (; i + 64 <= n; i += 64) {
        std::uint64_t word = 0;
        for (int q = 0; q < 4; ++q)
            word |= static_cast<std::uint64_t>(coveredOf16(px + (i + 16 * static_cast<std::size_t>(q)) * 4)) << (16 * q);
        m.bits[i / 64] = word;
    }
#endif
    for (std::size_t w = i / 64; w < m.bits.size(); ++w) {
        const std::size_t from = w * 64, to = std::min(n, from + 64);
        std::uint64_t word = 0;
        for (std::size_t k = from; k < to; ++k) word |= static_cast<std::uint64_t>(px[k * 4 + 3] != 0) << (k - from);
        m.bits[w] = word;
    }
    return m;
}

}  // namespace eng
