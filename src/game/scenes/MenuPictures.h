// The sizes the menu panel's button pictures are drawn at (by the art generator) and shown at (by the
// scene), in one place so each picture keeps its proportions on screen and the focus ring fits the
// button it surrounds.
#pragma once

namespace menupictures {

// A button picture in pixels: the face with its darker lip under it, `pad` in from every side.
struct ButtonPicture {
    int width, height, pad, lip;
    // The focus ring's picture is the button's, this many pixels larger on every side.
    int ringMargin;
};

constexpr ButtonPicture kSmallButton{256, 128, 4, 9, 20};
constexpr ButtonPicture kBigButton{512, 192, 6, 14, 22};

// The focus ring's size on screen for a button shown `buttonWidth` x `buttonHeight` world units.
constexpr double RingWidth(const ButtonPicture& b, double buttonWidth) {
    return buttonWidth * (b.width + 2.0 * b.ringMargin) / b.width;
}
constexpr double RingHeight(const ButtonPicture& b, double buttonHeight) {
    return buttonHeight * (b.height + 2.0 * b.ringMargin) / b.height;
}

}  // namespace menupictures
