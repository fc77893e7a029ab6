// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: reading its input and failing loudly.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size);

namespace lorvane::fuzz {

// Aborts with a message when a property fails, so that libFuzzer keeps the input and a
// replay under ctest fails.
inline void require(bool holds, const char *what, std::string_view detail = {})
{
    if (holds)
        return;
    std::fprintf(stderr, "property failed: %s [", what);
    if (!detail.empty())
        std::fwrite(detail.data(), 1, detail.size(), stderr);
    std::fputs("]\n", stderr);
    std::abort();
}

// Takes values from the front of the fuzzer's input; past its end every value is zero.
class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    { }

    std::uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // The next sizeof(T) bytes, least significant first.
    template <typename T> T raw()
    {
        static_assert(sizeof(T) <= sizeof(std::uint64_t));
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            bits |= std::uint64_t { byte() } << (8 * i);
        if constexpr (sizeof(T) == sizeof bits) {
            return std::bit_cast<T>(bits);
        } else {
            using Narrow = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint16_t>;
            return std::bit_cast<T>(static_cast<Narrow>(bits));
        }
    }

    bool empty() const { return m_pos >= m_size; }

    // The bytes not read yet, as text.
    std::string_view rest()
    {
        const std::string_view text(reinterpret_cast<const char *>(m_data) + m_pos, m_size - m_pos);
        m_pos = m_size;
        return text;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

} // namespace lorvane::fuzz
