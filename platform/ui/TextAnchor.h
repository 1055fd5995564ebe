#pragma once
// Where content sits inside a rect: texts in their box, children in a layout group.

namespace delve::ui {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 for the left column, 0.5 for the centre, 1 for the right.
[[nodiscard]] constexpr float HorizontalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 for the upper row, 0.5 for the middle, 1 for the lower (measured downwards).
[[nodiscard]] constexpr float VerticalFraction(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace delve::ui
