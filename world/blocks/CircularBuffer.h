#pragma once
// A fixed ring of the latest entries; the size must be a power of two (checked: a size that is
// not is raised to the next one, so the mask never reaches past the end).

#include <bit>
#include <cstdint>
#include <vector>

namespace delve {

template <typename T>
class CircularBuffer {
public:
    explicit CircularBuffer(std::int32_t sizeInNpot)
        : Size(static_cast<std::int32_t>(
              std::bit_ceil(static_cast<std::uint32_t>(sizeInNpot < 1 ? 1 : sizeInNpot)))),
          Buffer(static_cast<std::size_t>(Size)),
          m_mask(Size - 1) {}

    void Add(const T& obj) {
        m_pos = (m_pos + 1) & m_mask;
        Buffer[static_cast<std::size_t>(m_pos)] = obj;
    }
    [[nodiscard]] bool Contains(const T& obj) const {
        for (const T& entry : Buffer)
            if (entry == obj) return true;
        return false;
    }
    void Clear() {
        for (T& entry : Buffer) entry = T{};
    }

    const std::int32_t Size;
    std::vector<T> Buffer;

private:
    std::int32_t m_mask;
    std::int32_t m_pos = 0;
};

}  // namespace delve
