// The window under SDL's offscreen video driver: its opengl drawing, and input from SDL events.
#include "engine/sdl/Window.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/headless/OffscreenRenderer.h"
#include "platform/PlatformSupport.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::sdl::EventTranslator;
using engine::sdl::Window;
using namespace platformtest;

// Window and drawing share this size, so a quad's coordinates are also pixel positions in the
// screenshot. The fullscreen test further down also needs a display whose size differs from it.
constexpr int kW = 320, kH = 240;

// Each test gets its own window and its own Input. A test pushes made-up events into SDL's queue,
// calls NextFrame to carry them through the window into the input, then checks the input or the
// returned window events.
class WindowTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps gtest from running the test body, so the tests may use the window
    // without checking it for null.
    void SetUp() override {
        std::string error;
        engine::sdl::WindowOptions options;
        options.width = kW;
        options.height = kH;
        options.vsync = false;
        window = Window::Open(options, error);
        ASSERT_TRUE(window) << error;
        window->Pump(input);  // the events of opening the window
        // Closes the frame that took in the opening events, so a test's first NextFrame starts
        // from a settled input.
        input.BeginFrame();
    }

    // SDL_PushEvent copies the event, so the address of the parameter is enough. It returns 1 when
    // the event was queued, 0 when a filter dropped it and a negative number on error. The ASSERT
    // leaves only this helper; the calling test runs on.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Takes x and y as SDL counts them, in pixels from the top left. The type decides whether the
    // motion or the button part is filled, because the two overlap in SDL's event union. Passing
    // SDL_TOUCH_MOUSEID as `which` marks the event as one made up from a touch.
    void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
        }
        Push(e);
    }
    // Fills in the key code but leaves the scan code at zero, so the names the tests expect have
    // to come from the key code.
    void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
    // Finger positions are fractions of the window, 0 to 1 from the top left, not pixels as for
    // the mouse.
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.pressure = 1;
        Push(e);
    }
    void PushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }
    // One frame: SDL's events reach the input, which then shows this frame's phases.
    engine::sdl::WindowEvents NextFrame() {
        // Pump has to come before BeginFrame: events pushed by the test then belong to the frame
        // that BeginFrame opens, and the checks after NextFrame see them.
        auto events = window->Pump(input);
        input.BeginFrame();
        return events;
    }

    std::unique_ptr<Window> window;
    Input input;
};

// The screenshot is taken after Present, when OpenGL no longer promises what the back buffer
// holds, so the renderer must have kept the picture itself.
TEST_F(WindowTest, DrawsWithOpenGlAndKeepsTheFrameForAScreenshotAfterPresent) {
    EXPECT_EQ(window->renderDriver(), "opengl");
    EXPECT_EQ(window->drawableWidth(), kW);
    EXPECT_EQ(window->drawableHeight(), kH);
    window->renderer().Draw(Frame(kW, kH, {0, 0, 1, 1}, {Quad(0, 0, 160, 120, {1, 0, 0, 1})}));
    window->renderer().Present();
    const auto png = TestFolder() / "window.png";
    ASSERT_TRUE(window->renderer().SaveScreenshot(png.string()));
    const Picture p = LoadPng(png);
    ASSERT_EQ(p.width, kW);
    ASSERT_EQ(p.height, kH);
    // The red quad covers the top-left quarter, 160 x 120. (40, 40) lies inside it and (240, 200)
    // in the blue background; a picture turned upside down would show blue at (40, 40).
    const Rgba red = p.At(40, 40), blue = p.At(240, 200);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.b, 0);
    EXPECT_EQ(blue.b, 255);
    EXPECT_EQ(blue.r, 0);
    EXPECT_EQ(blue.a, 255);
}

// Two textures made from one file, one filtered by nearest pixel and one bilinear, drawn in the
// same frame: each keeps its own filter (a batching renderer must not give both the last one).
TEST_F(WindowTest, PointAndBilinearTexturesInOneFrameKeepTheirOwnFilter) {
    const auto dir = TestFolder();
    // Two pixels side by side, black then white, so the way the edge between them is drawn tells
    // the filters apart.
    ASSERT_TRUE(WritePng(dir / "bw.png", 2, 1, {0, 0, 0, 255, 255, 255, 255, 255}));
    // Name and file are the same for both textures. Only the filter differs, so a cache that
    // looked at the path alone would mix them up.
    engine::Texture point{"bw", (dir / "bw.png").string(), engine::FilterMode::Point};
    engine::Texture smooth{"bw", (dir / "bw.png").string(), engine::FilterMode::Bilinear};
    // The order is point, bilinear, point, so the filter has to change and change back within one
    // frame.
    window->renderer().Draw(
        Frame(kW, kH, {1, 0, 0, 1},
              {Quad(0, 0, 160, 100, {1, 1, 1, 1}, &point), Quad(160, 0, 320, 100, {1, 1, 1, 1}, &smooth),
               Quad(0, 100, 160, 200, {1, 1, 1, 1}, &point)}));
    const auto png = dir / "filters.png";
    ASSERT_TRUE(window->renderer().SaveScreenshot(png.string()));
    const Picture p = LoadPng(png);
    // Across the nearest-pixel quads the colour jumps from black to white at the middle.
    for (int y : {50, 150}) {
        // Each of the two texture pixels is stretched over 80 screen pixels, so the jump is at x =
        // 80: 70 is still black and 90 already white. Row 50 crosses the first point quad, row 150
        // the one drawn after the bilinear quad.
        EXPECT_EQ(p.At(70, y).r, 0);
        EXPECT_EQ(p.At(90, y).r, 255);
    }
    // Across the bilinear quad it ramps: a quarter of the way in is still black, the middle is grey.
    EXPECT_LT(p.At(160 + 40, 50).r, 10);
    // The texture pixels have their centres 40 and 120 pixels into the quad. Halfway, at 80, black
    // and white mix to about 127; the bounds of 100 and 160 leave room for rounding.
    EXPECT_GT(p.At(160 + 80, 50).r, 100);
    EXPECT_LT(p.At(160 + 80, 50).r, 160);
    // Three quads but two textures: the point quads share one cache entry, and the bilinear
    // texture has its own although the file is the same.
    EXPECT_EQ(window->renderer().cachedTextureCount(), 2u);
}

TEST_F(WindowTest, RepeatingTextureDrawsOnOpenGlToo) {
    const auto dir = TestFolder();
    std::vector<std::uint8_t> rgba;
    // Columns 0 to 15 are red and 16 to 31 blue, so the colour changes at u = 0.5 and again at
    // each whole number when the texture repeats.
    for (int x = 0; x < 32; ++x)
        rgba.insert(rgba.end(), {std::uint8_t(x < 16 ? 255 : 0), 0, std::uint8_t(x < 16 ? 0 : 255), 255});
    ASSERT_TRUE(WritePng(dir / "rb.png", 32, 1, rgba));
    engine::Texture stripes{"rb", (dir / "rb.png").string(), engine::FilterMode::Point};
    auto quad = Quad(0, 0, 320, 240, {1, 1, 1, 1}, &stripes);
    // The reference matters: a copy would leave the quad's own u unchanged. Texture coordinates
    // beyond 1 make the repeat visible, since clamping would show the blue last column from u = 1
    // onwards.
    for (auto& v : quad.vertices)
        v.u = v.u * 2 + 0.25f;  // from a quarter in, twice across
    window->renderer().Draw(Frame(kW, kH, {0, 1, 0, 1}, {quad}));
    const auto png = dir / "repeat.png";
    ASSERT_TRUE(window->renderer().SaveScreenshot(png.string()));
    const Picture p = LoadPng(png);
    // u runs 0.25 .. 2.25: red below a whole number and a half, blue above.
    for (int x = 10; x < 320; x += 20) {
        // The half takes the centre of the pixel. For x = 30, u is 0.25 + 2 * 30.5 / 320 = 0.44,
        // which is red; for x = 50 it is 0.57, which is blue. The samples stay at least 9 pixels
        // away from a colour edge.
        const double u = 0.25 + 2.0 * (x + 0.5) / 320;
        const bool red = u - std::floor(u) < 0.5;
        EXPECT_EQ(p.At(x, 120).r, red ? 255 : 0) << x;
        // The background is green, so zero green shows that the quad covers the spot.
        EXPECT_EQ(p.At(x, 120).g, 0) << x;
    }
}

// Outlined, shadowed and spaced text comes out of the window's renderer as out of the headless one.
TEST_F(WindowTest, StyledTextIsDrawnAsHeadless) {
    // Both renderers get this same draw list, so a difference between the pictures comes from the
    // drawing and not from the text's layout.
    const engine::DrawList frame = Frame(kW, kH, {0, 0, 0, 1}, {StyledText({40, 30})});
    window->renderer().Draw(frame);
    const auto dir = TestFolder();
    ASSERT_TRUE(window->renderer().SaveScreenshot((dir / "window.png").string()));
    std::string error;
    auto headless = engine::headless::OffscreenRenderer::Create(kW, kH, error);
    ASSERT_TRUE(headless) << error;
    headless->Draw(frame);
    ASSERT_TRUE(headless->SaveScreenshot((dir / "headless.png").string()));
    const Picture a = LoadPng(dir / "window.png"), b = LoadPng(dir / "headless.png");
    for (Rgba colour : {Rgba{255, 0, 0, 255}, Rgba{0, 0, 255, 255}, Rgba{0, 255, 0, 255}}) {
        SCOPED_TRACE(testing::Message() << colour.r << "," << colour.g << "," << colour.b);
        const Box x = ColourBox(a, colour), y = ColourBox(b, colour);
        // A colour missing from either picture must stop the test here, because an empty box has
        // no edges worth comparing.
        ASSERT_FALSE(x.empty() || y.empty());
        // One pixel of play on each side allows for the two renderers rounding edges differently.
        EXPECT_NEAR(x.x0, y.x0, 1);
        EXPECT_NEAR(x.y0, y.y0, 1);
        EXPECT_NEAR(x.x1, y.x1, 1);
        EXPECT_NEAR(x.y1, y.y1, 1);
    }
}

TEST_F(WindowTest, MousePressDragReleaseIsFingerZero) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    NextFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // Pixels with y up: the top row of the window is kH - 1.
    EXPECT_EQ(input.GetTouch(0).position, engine::Vector2(10, kH - 1 - 20));
    // The same press is visible both as a touch and as mouse button 0.
    EXPECT_TRUE(input.GetMouseButtonDown(0));

    PushMouse(SDL_MOUSEMOTION, 30, 25);
    NextFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The pointer went from (10, 20) to (30, 25) in SDL's terms. Five pixels down become -5
    // because the input's y points up.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, engine::Vector2(20, -5));

    // A frame without events keeps the held touch in the list, now as Stationary.
    NextFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    PushMouse(SDL_MOUSEBUTTONUP, 31, 26);
    NextFrame();
    // The touch is still listed in the frame of its release, so that game code can see the Ended
    // phase; it is gone in the next one.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(0));

    // Moving the mouse with no button held touches nothing.
    PushMouse(SDL_MOUSEMOTION, 50, 50);
    // PushMouse marks the left button as held in this motion event too, yet no touch may come of
    // it, since the release has already been seen.
    NextFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(WindowTest, TouchScreenFingersGetSmallIdsAndTheMouseKeepsFingerZero) {
    // Mouse events SDL makes up from touches are ignored: the finger events carry the touch.
    PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
    // SDL's finger ids can be any number. The input is expected to hand out the smallest free ones
    // instead, here 0 for 1001 and 1 for 1002.
    PushFinger(SDL_FINGERDOWN, 1001, 0.0f, 0.0f);
    PushFinger(SDL_FINGERDOWN, 1002, 1.0f, 1.0f);
    NextFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).position, engine::Vector2(0, kH - 1));  // top-left corner
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    // The fraction 1.0 lands on the last pixel, kW - 1 = 319, not on 320, which would be outside
    // the window.
    EXPECT_EQ(input.GetTouch(1).position, engine::Vector2(kW - 1, 0));

    PushFinger(SDL_FINGERUP, 1001, 0.0f, 0.0f);
    PushFinger(SDL_FINGERUP, 1002, 1.0f, 1.0f);
    // The first frame shows both touches as Ended; the second clears them, which leaves the ids
    // free for the next part.
    NextFrame();
    NextFrame();
    EXPECT_EQ(input.touchCount(), 0);

    // While the mouse holds finger 0 a new touch takes the next id.
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    PushFinger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f);
    NextFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // x = 100 proves that id 0 is the mouse, as the finger at 0.5 would be near 160.
    EXPECT_EQ(input.GetTouch(0).position.x, 100);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
}

TEST_F(WindowTest, KeysArriveByLowerCaseNameWithoutRepeats) {
    PushKey(SDL_KEYDOWN, SDLK_LSHIFT);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    PushKey(SDL_KEYDOWN, SDLK_a);
    NextFrame();
    EXPECT_TRUE(input.GetKeyDown("left shift"));
    EXPECT_TRUE(input.GetKeyDown("escape"));
    EXPECT_TRUE(input.GetKeyDown("a"));

    // The key is still held from the frame before, so a repeat must not count as a second press.
    PushKey(SDL_KEYDOWN, SDLK_a, /*repeat=*/true);
    NextFrame();
    EXPECT_FALSE(input.GetKeyDown("a"));
    EXPECT_TRUE(input.GetKey("a"));

    PushKey(SDL_KEYUP, SDLK_a);
    NextFrame();
    EXPECT_TRUE(input.GetKeyUp("a"));
    EXPECT_FALSE(input.GetKey("a"));
    // Shift was pressed at the start and not released, so letting go of another key must leave it
    // held.
    EXPECT_TRUE(input.GetKey("left shift"));
}

TEST_F(WindowTest, ReportsWindowEventsAndDropsHeldInputOnFocusLoss) {
    PushKey(SDL_KEYDOWN, SDLK_SPACE);
    PushMouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    NextFrame();
    // Without a held key and a touch at this point, the checks after the focus loss would prove
    // nothing.
    ASSERT_TRUE(input.GetKey("space"));
    ASSERT_EQ(input.touchCount(), 1);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    auto events = NextFrame();
    EXPECT_TRUE(events.focusLost);
    EXPECT_TRUE(events.minimized);
    EXPECT_FALSE(events.quit);
    EXPECT_FALSE(input.GetKey("space"));
    // Unlike a normal release, losing the focus leaves no touch in the list for an Ended frame.
    EXPECT_EQ(input.touchCount(), 0);

    // The release that happens elsewhere never arrives; a new press starts afresh.
    PushMouse(SDL_MOUSEBUTTONDOWN, 12, 12);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    // The press was queued ahead of the focus event, and it still has to survive the frame in
    // which the focus returns.
    events = NextFrame();
    EXPECT_TRUE(events.focusGained);
    EXPECT_TRUE(events.restored);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_TRUE(NextFrame().quit);
}

TEST_F(WindowTest, ReportsTheNewDrawableSizeWhenResized) {
    SDL_SetWindowSize(window->sdlWindow(), 400, 300);
    // The event pushed here leaves its size fields at zero; the 400 x 300 expected below is the
    // size the window itself has.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    const auto events = NextFrame();
    EXPECT_TRUE(events.resized);
    EXPECT_EQ(events.width, 400);
    EXPECT_EQ(events.height, 300);
    // Positions follow the new size.
    PushMouse(SDL_MOUSEBUTTONDOWN, 0, 0);
    NextFrame();
    ASSERT_EQ(input.touchCount(), 1);
    // The top row is now 300 - 1 = 299; a translation still using the old height would give 239.
    EXPECT_EQ(input.GetTouch(0).position.y, 299);
}

// Fullscreen by either road fills the display, reports the size it really draws at, and a switch
// back gives the window its windowed size again; opening fullscreen ends at the same place.
TEST(WindowFullscreen, FillsTheDisplayAndSwitchesBackToTheWindowedSize) {
    using engine::sdl::FullscreenStyle;
    // Four cases: each style once switched to fullscreen from a window and once opened fullscreen.
    for (FullscreenStyle style : {FullscreenStyle::System, FullscreenStyle::CoveringWindow}) {
        for (bool openFullscreen : {false, true}) {
            SCOPED_TRACE(testing::Message() << (style == FullscreenStyle::System ? "system" : "covering")
                                            << (openFullscreen ? ", opened fullscreen" : ""));
            engine::sdl::WindowOptions options;
            options.width = kW;
            options.height = kH;
            options.vsync = false;
            options.fullscreen = openFullscreen;
            options.fullscreenStyle = style;
            std::string error;
            auto window = Window::Open(options, error);
            ASSERT_TRUE(window) << error;
            EXPECT_EQ(window->fullscreenStyle(), style);
            SDL_Rect display{};
            ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window->sdlWindow()), &display), 0);
            // If the display were as large as the window, the checks could not tell fullscreen
            // from windowed.
            ASSERT_TRUE(display.w != kW || display.h != kH) << "the display must differ from the window";
            Input input;
            // A window opened normally is switched once, so from here on both cases are in
            // fullscreen and share the same checks.
            if (!openFullscreen) {
                EXPECT_FALSE(window->fullscreen());
                window->ToggleFullscreen();
            }
            auto events = window->Pump(input);
            EXPECT_TRUE(window->fullscreen());
            EXPECT_EQ(events.width, display.w);
            EXPECT_EQ(events.height, display.h);
            EXPECT_EQ(window->drawableWidth(), display.w);
            // The windowed size is kept for the switch back (and for the next start).
            EXPECT_EQ(window->windowedWidth(), kW);
            EXPECT_EQ(window->windowedHeight(), kH);

            // For a window opened fullscreen this is its first time as a plain window, so the size
            // has to come from the options it was opened with.
            window->ToggleFullscreen();
            events = window->Pump(input);
            EXPECT_FALSE(window->fullscreen());
            EXPECT_EQ(events.width, kW);
            EXPECT_EQ(events.height, kH);
            EXPECT_EQ(window->windowedWidth(), kW);
            EXPECT_EQ(window->windowedHeight(), kH);
            // A picture drawn now covers the window exactly, as the renderer's output says.
            window->renderer().Draw(Frame(kW, kH, {0, 0, 1, 1}, {Quad(0, 0, kW, kH, {1, 0, 0, 1})}));
            const auto png = TestFolder() / "after-fullscreen.png";
            ASSERT_TRUE(window->renderer().SaveScreenshot(png.string()));
            const Picture p = LoadPng(png);
            EXPECT_EQ(p.width, kW);
            EXPECT_EQ(p.height, kH);
            // The last pixel at the bottom right is red only if the quad reaches the corner; a
            // scale left over from fullscreen could show the blue background there.
            EXPECT_EQ(p.At(kW - 1, kH - 1).r, 255);
        }
    }
}

TEST(WindowOpen, WithoutADisplayFailsWithOneLine) {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable. After that, `old` only tells whether the variable was set at all.
    const std::string saved = old ? old : "";
    // SDL looks at this variable when its video part starts, so it must be set before Open.
    setenv("SDL_VIDEODRIVER", "no-such-display", 1);
    std::string error;
    auto w = Window::Open({}, error);
    // The environment is put back before the checks, for the tests that follow. A variable that
    // was not set is removed again rather than left empty.
    if (old)
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    EXPECT_EQ(w, nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

// Game controllers, fed straight to the translation (no pad is plugged in here).
class PadTest : public ::testing::Test {
protected:
    // Hands the event straight to the translator, which must accept it. The input shows the change
    // after the test's own BeginFrame.
    void Button(Uint8 button, bool down, SDL_JoystickID pad = 3) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = pad;
        e.cbutton.button = button;
        EXPECT_TRUE(events.Handle(e, input));
    }
    void Axis(Uint8 axis, double fraction, SDL_JoystickID pad = 3) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = pad;
        e.caxis.axis = axis;
        // Scales -1..1 to SDL's axis range, so 0.6 becomes 19660 and -1.0 becomes -32767. A
        // fraction outside -1..1 would not fit into Sint16.
        e.caxis.value = static_cast<Sint16>(fraction * 32767);
        EXPECT_TRUE(events.Handle(e, input));
    }
    // One translator lives through the whole test, because it has to remember between events what
    // each pad is holding.
    EventTranslator events;
    Input input;
};

TEST_F(PadTest, ButtonsAreNamedKeys) {
    const std::pair<Uint8, const char*> table[] = {
        {SDL_CONTROLLER_BUTTON_A, "pad a"},
        {SDL_CONTROLLER_BUTTON_B, "pad b"},
        {SDL_CONTROLLER_BUTTON_X, "pad x"},
        {SDL_CONTROLLER_BUTTON_Y, "pad y"},
        {SDL_CONTROLLER_BUTTON_START, "pad start"},
        {SDL_CONTROLLER_BUTTON_BACK, "pad back"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "pad up"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "pad down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "pad left"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "pad right"},
    };
    for (auto [button, name] : table) {
        // Press and release each get a frame of their own, and the button is up again before the
        // next row of the table.
        Button(button, true);
        input.BeginFrame();
        EXPECT_TRUE(input.GetKeyDown(name)) << name;
        Button(button, false);
        input.BeginFrame();
        EXPECT_TRUE(input.GetKeyUp(name)) << name;
    }
}

TEST_F(PadTest, LeftStickActsAsTheDPadBeyondHalfWay) {
    // Under half way the stick counts as at rest, so 0.4 presses nothing and 0.6 does.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.4);
    input.BeginFrame();
    EXPECT_FALSE(input.GetKey("pad right"));
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.6);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown("pad right"));
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.9);  // further out: still the same press
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey("pad right"));
    EXPECT_FALSE(input.GetKeyDown("pad right"));
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -0.8);  // straight across to the other side
    input.BeginFrame();
    // A single axis event has to release one direction and press the other, both visible in the
    // same frame.
    EXPECT_TRUE(input.GetKeyUp("pad right"));
    EXPECT_TRUE(input.GetKeyDown("pad left"));
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0.1);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp("pad left"));

    // SDL's vertical stick axis is negative upwards, so -0.7 means up.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -0.7);  // stick pushed away from the player
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown("pad up"));
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0.7);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown("pad down"));
    EXPECT_FALSE(input.GetKey("pad up"));
}

TEST_F(PadTest, DPadAndStickHoldingOneDirectionReleaseItOnlyWhenBothLetGo) {
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    // Now the button and the stick both hold "pad up", which must still look like one press.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -1.0);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown("pad up"));
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    input.BeginFrame();
    // The button has let go but the stick still holds the direction, so the key stays down until
    // the stick returns to the centre.
    EXPECT_TRUE(input.GetKey("pad up"));
    Axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp("pad up"));
}

TEST_F(PadTest, UnpluggingAPadLetsGoOfWhatItHeld) {
    Button(SDL_CONTROLLER_BUTTON_A, true, 3);
    Button(SDL_CONTROLLER_BUTTON_A, true, 4);  // a second pad holds the same button
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 1.0, 3);
    input.BeginFrame();
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    // In a removal event SDL gives the pad's instance id, the same number its button and axis
    // events carry.
    removed.cdevice.which = 3;
    events.Handle(removed, input);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp("pad right"));
    // Pad 3 is gone, but pad 4 still holds the button. The key must come up only when that last
    // holder lets go.
    EXPECT_TRUE(input.GetKey("pad a"));
    Button(SDL_CONTROLLER_BUTTON_A, false, 4);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp("pad a"));
}

}  // namespace
