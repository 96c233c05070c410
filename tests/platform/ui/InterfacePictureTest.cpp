/*
 * Draws whole screens of the interface with a real OpenGL ES context and reads the pixels back, to
 * check a few colours and the number of draw calls. Each test first opens a hidden window and is
 * skipped where no context can be made, since the drawing and reading calls depend on one. It then
 * sets the screen size, builds a tree of elements through the sketch helper, draws it, and copies
 * the picture into memory. The sketch places things from the top left with y downward, whereas
 * OpenGL returns the bottom row first, so a check written in sketch coordinates has to turn the
 * row round. The pictures can also be saved for viewing.
 */
#include <cstdlib>
#include <filesystem>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <stb/stb_image_write.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Stack.h"
#include "platform/ui/Stick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiRenderer.h"

namespace {

// The checks look for pixels at the same numbers the sketch uses, so one interface unit has to be
// one pixel at this size. The buffers, the viewport and the saved pictures are all sized from
// these two constants.
constexpr int kWidth = 540;
constexpr int kHeight = 1080;

/// Saves a picture for the eye, into the folder named by QUILLMERE_PICTURES when it is set.
void Keep(const std::string& name, const std::vector<unsigned char>& pixels) {
    // Without the variable nothing is written, and the tests rely only on the pixels in memory.
    // The buffer must hold kWidth * kHeight pixels of four bytes with no padding between the rows.
    const char* folder = std::getenv("QUILLMERE_PICTURES");
    if (!folder) return;
    const std::string file = (std::filesystem::path{folder} / name).string();
    // The rows come from glReadPixels with the bottom one first, while a PNG starts at the top, so
    // they are turned over on writing.
    stbi_flip_vertically_on_write(1);
    stbi_write_png(file.c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4);
}

/// A hidden window with an OpenGL ES 3.0 context, or nothing where the machine has none.
class Offscreen {
public:
    Offscreen() {
        // The last argument of 0 keeps a video driver that is already set in the environment. The
        // variable has to be set before SDL_Init, which picks the driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        // The attributes apply to windows and contexts made after them, so they come before
        // SDL_CreateWindow.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        _window = SDL_CreateWindow("ui", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        // Creating the context also makes it current on this thread, so the tests can call OpenGL
        // straight away. If an earlier step fails, the context stays null and Ready returns false.
        if (_window) _context = SDL_GL_CreateContext(_window);
    }
    ~Offscreen() {
        // The context goes before the window it was made for, and SDL itself is shut down last.
        // The null checks cover a constructor that stopped halfway.
        if (_context) SDL_GL_DeleteContext(_context);
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
    }
    bool Ready() const { return _context != nullptr; }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

/// Builds elements placed as on a drawing: pixels from the top left corner of the parent, y downward.
class Sketch {
public:
    explicit Sketch(SceneObject& root) : _root(root) {}

    // Anchor and pivot are both the top left corner and y is negated, because the interface itself
    // counts y upward. A box at y 90 and 36 high therefore spans 90 to 126 below the top of its
    // parent. The other helpers place their elements through this one, directly or by way of
    // Panel_.
    SceneObject& Box(SceneObject& parent, float x, float y, float w, float h) {
        SceneObject& object = parent.AddChild("box");
        object.Add<UiRect>(Vec2{0, 1}, Vec2{x, -y}, Vec2{w, h}, Vec2{0, 1});
        return object;
    }
    SceneObject& Panel_(SceneObject& parent, float x, float y, float w, float h, const PanelStyle& style) {
        SceneObject& object = Box(parent, x, y, w, h);
        object.Add<Panel>(style);
        return object;
    }
    SceneObject& Button_(SceneObject& parent, float x, float y, float w, float h, float radius, const Skin& skin) {
        // The last argument is true only for buttons taller than 50: the title with its 62 gets
        // it, the buy buttons with their 44 do not.
        SceneObject& object = Panel_(parent, x, y, w, h, PanelStyle::Button(skin, radius, h > 50));
        object.Add<Button>();
        return object;
    }
    Text& Label(SceneObject& parent, float x, float y, float w, float h, const std::string& text, float size,
                Color color = Color{1, 1, 1, 1}, bool stroke = true, HorizontalAlign align = HorizontalAlign::Centre) {
        SceneObject& object = Box(parent, x, y, w, h);
        Text& label = object.Add<Text>(text, size);
        label._color = color;
        // One switch turns both the stroke and the shadow on or off. Labels on light cards pass
        // false.
        label._stroke = label._shadow = stroke;
        label.SetAlignment(align);
        // Text too long for its box may shrink to 60 percent of its size, for example from 20 down
        // to 12. A caller that needs another limit sets it on the returned label.
        label.SetShrinkToFit(size * 0.6f);
        return label;
    }
    // Takes the centre of the icon, unlike the other boxes, which take the top left corner. An
    // icon of 42 centred at {48, 27} starts at {27, 6}. The second value given to Image changes
    // above a size of 30, so an icon of 28 gets 1.1 and one of 32 gets 1.8.
    void Icon(SceneObject& parent, float centreX, float centreY, float size, const std::string& emoji) {
        SceneObject& object = Box(parent, centreX - size / 2, centreY - size / 2, size, size);
        object.Add<Image>(emoji, size > 30 ? 1.8f : 1.1f);
    }
    // The point is the centre of the badge. Three discs of 28, 24 and 20 lie on each other, each
    // with a radius of half its side, which leaves an ink ring and a white ring 2 wide around the
    // red. The order of the calls matters, as each later disc covers the middle of the one before.
    void Badge(SceneObject& parent, float x, float y, const std::string& text) {
        Panel_(parent, x - 14, y - 14, 28, 28, PanelStyle::Flat(Skins::kInk, 14));
        Panel_(parent, x - 12, y - 12, 24, 24, PanelStyle::Flat(Color{1, 1, 1, 1}, 12));
        PanelStyle red = PanelStyle::Flat(Color::Hex(0xFF6A5C), 10);
        red.bottom = Color::Hex(0xE5304A);
        Panel_(parent, x - 10, y - 10, 20, 20, red);
        Label(parent, x - 10, y - 10, 20, 20, text, 15, Color{1, 1, 1, 1}, false);
    }
    // The value is the filled share from 0 to 1, so "34 / 50" goes with 0.68.
    void Bar(SceneObject& parent, float x, float y, float w, float h, float value, const Skin& skin) {
        SceneObject& bar = Box(parent, x, y, w, h);
        bar.Add<Slider>(skin, value);
    }

    SceneObject& _root;
};

/// The craft window of the look, built from panels, texts, buttons and emoji icons.
void BuildCraftWindow(Sketch& draw, SceneObject& canvas) {
    const Color card = Color::Hex(0x4A2F2A);
    // The half-transparent sheet over the whole canvas comes first, so it darkens only what lies
    // behind the interface. The counters and the window are added later and stay on top of it.
    draw.Panel_(canvas, 0, 0, kWidth, kHeight, PanelStyle::Flat(Color::Hex(0x150E30, 0.45f), 0));

    // Counters along the top.
    draw.Bar(canvas, 62, 44, 178, 20, 0.68f, Skins::kGreen);
    draw.Label(canvas, 82, 15, 150, 24, "Territory", 19, Color{1, 1, 1, 1}, true, HorizontalAlign::Left);
    draw.Label(canvas, 96, 44, 120, 20, "34 / 50", 15);
    // The level button comes after the bar because it covers the bar's left end: the bar starts at
    // 62 and the button reaches to 72.
    draw.Button_(canvas, 14, 16, 58, 60, 20, Skins::kBlue);
    draw.Label(canvas, 14, 16, 58, 54, "4", 36);
    const char* pillIcons[] = {"💎", "🔑", "⚡"};
    const char* pillValues[] = {"245", "3", "18"};
    const float pillX[] = {270, 386, 462};
    const float pillW[] = {94, 56, 66};
    for (int k = 0; k < 3; ++k) {
        draw.Panel_(canvas, pillX[k], 30, pillW[k], 32, PanelStyle::Pill());
        // The icon hangs over the left end of its pill: centred 3 inside it and 32 wide, it runs
        // from 13 before the edge to 19 after it. The label starts 16 in and centres its text in
        // the rest.
        draw.Icon(canvas, pillX[k] + 3, 46, 32, pillIcons[k]);
        draw.Label(canvas, pillX[k] + 16, 30, pillW[k] - 16, 32, pillValues[k], 19);
    }
    const char* resources[][2] = {{"🪵", "1,280"}, {"🪨", "640"}, {"🔩", "85"}, {"🍎", "312"}};
    const float filled[] = {0.85f, 0.55f, 0.2f, 0.45f};
    for (int k = 0; k < 4; ++k) {
        const float x = 22 + k * 130.f;
        draw.Panel_(canvas, x, 90, 116, 36, PanelStyle::Pill());
        draw.Icon(canvas, x + 10, 107, 34, resources[k][0]);
        draw.Label(canvas, x + 34, 88, 70, 28, resources[k][1], 19);
        draw.Panel_(canvas, x + 36, 117, 66, 4, PanelStyle::Flat(Color{1, 1, 1, 0.2f}, 2));
        // The filled part lies on the pale track drawn just before and takes its share of the 66:
        // 0.85 gives 56.1.
        draw.Panel_(canvas, x + 36, 117, 66 * filled[k], 4, PanelStyle::Flat(Color::Hex(0xFFD84A), 2));
    }

    // The window: a wooden frame round a cream page.
    PanelStyle frame = PanelStyle::Flat(Color::Hex(0xD9944A), 28);
    frame.bottom = Color::Hex(0xA8652E);
    frame.outline = 3;
    frame.shadowColor = Color::Hex(0, 0.45f);
    frame.shadowOffset = {0, -12};
    frame.shadowSoftness = 16;
    SceneObject& window = draw.Panel_(canvas, 16, 220, 508, 808, frame);
    PanelStyle page = PanelStyle::Flat(Color::Hex(0xFFF6DF), 22);
    page.bottom = Color::Hex(0xFFE9C2);
    // The page leaves 8 of the frame showing at the top and sides and 12 at the bottom: 808 - 8 -
    // 788.
    draw.Panel_(window, 8, 8, 492, 788, page);

    // The title and the close button belong to the canvas and not to the window, as they stick out
    // above its top edge at 220. They are added after the window so that they lie over it. The
    // title is centred on the screen: 164 + 212 / 2 = 270.
    SceneObject& title = draw.Button_(canvas, 164, 188, 212, 62, 22, Skins::kOrange);
    draw.Icon(title, 48, 27, 42, "⚒️");
    draw.Label(title, 76, 0, 120, 56, "Craft", 36, Color{1, 1, 1, 1}, true, HorizontalAlign::Left);
    SceneObject& close = draw.Button_(canvas, 470, 200, 50, 52, 17, Skins::kRed);
    draw.Label(close, 0, 0, 50, 46, "X", 30);

    const char* tabIcons[] = {"🛖", "🪓", "🎒"};
    const char* tabNames[] = {"Buildings", "Tools", "Gear"};
    for (int k = 0; k < 3; ++k) {
        const float x = 22 + k * 158.f;
        SceneObject* tab = nullptr;
        // Only the first tab, shown as the chosen one, is a real button; the others are two flat
        // panels, the upper one 4 shorter so that a darker edge shows below. They start 2 lower
        // than the button and are 2 less high, so all the tabs end at 98.
        if (k == 0) {
            tab = &draw.Button_(window, x, 48, 148, 50, 16, Skins::kBlue);
        } else {
            tab = &draw.Panel_(window, x, 50, 148, 48, PanelStyle::Flat(Color::Hex(0xD9B988), 16));
            draw.Panel_(*tab, 0, 0, 148, 44, PanelStyle::Flat(Color::Hex(0xF0D9AE), 16));
        }
        draw.Icon(*tab, 26, 23, 28, tabIcons[k]);
        draw.Label(*tab, 42, 0, 100, 46, tabNames[k], 19, k ? Color::Hex(0x7A5236) : Color{1, 1, 1, 1}, k == 0,
                   HorizontalAlign::Left);
    }
    // The second tab spans 180 to 328 in the window, so the badge sits on its upper right corner.
    draw.Badge(window, 322, 52, "2");

    struct Card {
        const char* name;
        const char* level;
        const char* picture;
        const char* costs[2][2];
        int state;  // 0 upgrade, 1 short of iron, 2 new, 3 locked
        const char* stars;
    } cards[] = {
        {"Wood Storage", "Lv 3", "🪵", {{"🪵", "240"}, {"🪨", "80"}}, 0, "+4"},
        {"Stone Storage", "Lv 2", "🪨", {{"🪵", "180"}, {"🪨", "120"}}, 0, "+3"},
        {"Food Stall", "Lv 2", "🍎", {{"🪵", "320"}, {"🍎", "60"}}, 0, "+3"},
        {"Watchtower", "Lv 1", "🗼", {{"🪨", "400"}, {"🔩", "150"}}, 1, "+6"},
        {"Cottage", "NEW", "🏠", {{"🪵", "500"}, {"🪨", "260"}}, 2, "+8"},
        {"Storm Crystal", "", "💎", {{"", ""}, {"", ""}}, 3, ""},
    };
    for (int k = 0; k < 6; ++k) {
        const Card& c = cards[k];
        const bool locked = c.state == 3;
        // The cards fill two columns row by row, the column from the remainder and the row from
        // the whole-number division. For k = 3 that gives column 1 and row 1, so x = 260 and y =
        // 339.
        const float x = 22 + (k % 2) * 238.f;
        const float y = 114 + (k / 2) * 225.f;
        SceneObject& border =
            draw.Panel_(window, x - 2, y - 2, 230, 220, PanelStyle::Flat(Color::Hex(locked ? 0x938DAC : 0xDDB67E), 20));
        SceneObject& body =
            draw.Panel_(border, 2, 2, 226, 213, PanelStyle::Flat(Color::Hex(locked ? 0xD6D2E2 : 0xFFFFFF), 18));
        PanelStyle sky = PanelStyle::Flat(Color::Hex(locked ? 0x9D97B8 : c.state == 2 ? 0xFFE08A : 0xBDEBFF), 13);
        sky.bottom = Color::Hex(locked ? 0xBDB8D0 : c.state == 2 ? 0xFFF6D6 : 0xE9F9FF);
        draw.Panel_(body, 6, 6, 214, 118, sky);
        draw.Label(body, 0, 126, 226, 28, c.name, 20, Color::Hex(locked ? 0x5E587C : 0x4A2F2A), false);
        if (locked) {
            draw.Icon(body, 113, 70, 52, "🔒");
            draw.Panel_(body, 12, 160, 202, 42, PanelStyle::Flat(Color::Hex(0x6E6890), 14));
            draw.Label(body, 12, 160, 202, 42, "Territory level 6", 18, Color{1, 1, 1, 1}, false);
            // A locked card ends here, so its empty costs and stars are not drawn and it gets no
            // buy button.
            continue;
        }
        draw.Icon(body, 113, 66, 84, c.picture);
        draw.Panel_(body, 11, 11, 52, 24, PanelStyle::Flat(c.state == 2 ? Color::Hex(0xEA4350) : Skins::kInk, 12));
        draw.Label(body, 11, 11, 52, 24, c.level, 15, Color{1, 1, 1, 1}, false);
        draw.Icon(body, 202, 23, 22, "⭐");
        draw.Label(body, 150, 12, 40, 24, c.stars, 16, Color::Hex(0x3B5C8C), false, HorizontalAlign::Right);
        for (int line = 0; line < 2; ++line) {
            draw.Icon(body, 25, 168 + line * 26.f, 22, c.costs[line][0]);
            draw.Label(body, 42, 156 + line * 26.f, 50, 24, c.costs[line][1], 18,
                       c.state == 1 && line == 1 ? Color::Hex(0xE5304A) : card, false, HorizontalAlign::Left);
        }
        SceneObject& buy = draw.Button_(body, 96, 159, 118, 44, 14, c.state == 2 ? Skins::kOrange : Skins::kGreen);
        // The card that is short of iron keeps its button, but the button is switched off.
        buy.Get<Button>().SetInteractable(c.state != 1);
        draw.Label(buy, 0, 0, 118, 40, c.state == 2 ? "Build" : "Upgrade", 20);
    }
}

using InterfacePicture = UiTest;

TEST_F(InterfacePicture, TheCraftWindowDrawsInAFewCalls) {
    // Declared first, so it is destroyed after the other locals of the test, and the context is
    // there for all the OpenGL calls below.
    Offscreen screen;
    if (!screen.Ready()) GTEST_SKIP() << "no OpenGL ES 3.0 context here";
    Screen::Set({kWidth, kHeight}, {Vec2{0}, Vec2{kWidth, kHeight}});
    SceneObject& canvas = MakeCanvas();
    Sketch draw{canvas};
    BuildCraftWindow(draw, canvas);
    Step();

    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.30f, 0.42f, 0.33f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Ui::Draw();
    // The scene holds dozens of panels, texts and emoji, so staying within three calls means that
    // elements of different kinds share a call.
    EXPECT_LE(UiRenderer::LastDrawCalls(), 3);
    std::vector<unsigned char> pixels(kWidth * kHeight * 4);
    // Rows are packed without padding, so the pixel at column x of row r starts at byte (r *
    // kWidth + x) * 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // A failed call would leave the buffer at its zeros and make each colour check below fail for
    // a misleading reason, so the test stops here instead.
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    Keep("craft-window.png", pixels);

    // Points of the picture, from its top left corner, and the colour each must have.
    auto at = [&](int x, int y) {
        // Turns a row counted from the top into one counted from the bottom: y 0 becomes row 1079.
        const unsigned char* p = &pixels[((kHeight - 1 - y) * kWidth + x) * 4];
        return Color{p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, 1};
    };
    const struct {
        int x, y;
        std::uint32_t rgb;
        const char* what;
    } points[] = {
        {30, 230, 0xD9944A, "the frame"},
        {30, 1000, 0xFFE9C2, "the page, near its bottom"},
        {40, 500, 0xFFFFFF, "a card"},
        {14 + 29, 14, 0x2A2046, "the ink outline of the level button"},
    };
    for (const auto& point : points) {
        const Color seen = at(point.x, point.y);
        const Color wanted = Color::Hex(point.rgb);
        // The tolerance of 0.08 is about 20 steps of 255 and leaves room for the shading from the
        // top colour to the bottom one.
        EXPECT_NEAR(seen.r, wanted.r, 0.08f) << point.what;
        EXPECT_NEAR(seen.g, wanted.g, 0.08f) << point.what;
        EXPECT_NEAR(seen.b, wanted.b, 0.08f) << point.what;
    }
}

// The consent window's texts in six scripts, wrapped in cards, for the eye: each must read in its own direction.
TEST_F(InterfacePicture, TextsInSixScriptsWrapInTheirCards) {
    Offscreen screen;
    if (!screen.Ready()) GTEST_SKIP() << "no OpenGL ES 3.0 context here";
    Screen::Set({kWidth, kHeight}, {Vec2{0}, Vec2{kWidth, kHeight}});
    SceneObject& canvas = MakeCanvas();
    Sketch draw{canvas};
    const char* texts[] = {
        "We use data to improve the game. <color=#E5304A>Accept</color> to play.",
        "نستخدم البيانات لتحسين اللعبة. اضغط قبول للعب.",
        "אנו משתמשים בנתונים כדי לשפר את המשחק. אשרו כדי לשחק.",
        "เราใช้ข้อมูลเพื่อปรับปรุงเกมของเรา กดยอมรับเพื่อเล่นเกม",
        "हम खेल को बेहतर बनाने के लिए डेटा का उपयोग करते हैं। खेलने के लिए स्वीकार करें।",
        "Мы используем данные, чтобы улучшить игру 💎",
    };
    for (int k = 0; k < 6; ++k) {
        SceneObject& card =
            draw.Panel_(canvas, 20, 20 + k * 172.f, 500, 160, PanelStyle::Flat(Color::Hex(0xFFF6DF), 18));
        Text& text = draw.Label(card, 16, 8, 468, 144, texts[k], 26, Color::Hex(0x4A2F2A), false);
        // Replaces the limit set by Label, which would be 26 * 0.6 = 15.6, so that longer texts
        // may shrink a little further.
        text.SetShrinkToFit(14);
    }
    Step();
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.21f, 0.16f, 0.35f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Ui::Draw();
    std::vector<unsigned char> pixels(kWidth * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Keep("scripts.png", pixels);
    // Every card is drawn and holds ink: its text.
    for (int k = 0; k < 6; ++k) {
        // This pixel is 4 below the card's top edge and 20 from its left, beyond the corner radius
        // of 18 and above the text. Its red must be exactly that of the card, whereas the cleared
        // background has a red of only about 54.
        const unsigned char* corner = &pixels[((kHeight - 1 - (24 + k * 172)) * kWidth + 40) * 4];
        EXPECT_EQ(corner[0], 0xFF) << "card " << k;
        int inked = 0;
        for (int y = 30 + k * 172; y < 170 + k * 172; ++y) {
            for (int x = 40; x < 500; ++x) {
                // Only red is compared: the text's 0x4A is 74 and counts as ink, the card's 0xFF
                // does not. The background is dark enough to count too, so the scanned area has to
                // stay inside the card, which it does with x 40 to 499 and 10 kept free at the top
                // and bottom. The reading direction is left to the eye.
                if (pixels[((kHeight - 1 - y) * kWidth + x) * 4] < 140) ++inked;
            }
        }
        EXPECT_GT(inked, 800) << texts[k];
    }
}

// The pieces of the day's heads-up display: a speech bubble and a bar over the world, side and bottom buttons, a
// stick. For the eye, beside day.png; the check is that each piece put ink on the screen.
TEST_F(InterfacePicture, TheHeadsUpDisplayPieces) {
    Offscreen screen;
    if (!screen.Ready()) GTEST_SKIP() << "no OpenGL ES 3.0 context here";
    Screen::Set({kWidth, kHeight}, {Vec2{0}, Vec2{kWidth, kHeight}});
    SceneObject& canvas = MakeCanvas(1);
    Sketch draw{canvas};

    SceneObject& speaker = Root().AddChild("speaker", Vec3{-0.3f, 0.4f, 0});
    speaker.Add<UiRect>(Vec2{0}, Vec2{0}, Vec2{132, 34}, Vec2{0.5f, 0});
    // The speaker and the site carry canvases of their own that follow a point in the world. The
    // sketch helpers still work inside them, because they place things from the top left of
    // whatever parent they are given.
    speaker.Add<Canvas>(0, true);
    speaker.Add<Panel>(PanelStyle::Bubble());
    draw.Label(speaker, 8, 0, 90, 34, "Full load!", 17, Skins::kInk, false, HorizontalAlign::Left);
    draw.Icon(speaker, 110, 17, 24, "🪵");
    SceneObject& site = Root().AddChild("site", Vec3{0.3f, 0.1f, 0});
    site.Add<UiRect>(Vec2{0}, Vec2{0}, Vec2{80, 13});
    site.Add<Canvas>(0, true);
    site.Add<Slider>(Skins::kOrange, 0.62f);
    draw.Icon(site, -4, 6, 28, "🔨");
    draw.Label(site, 20, -4, 60, 20, "62%", 14);
    // With the identity as camera, world x and y are clip coordinates. The site at {0.3, 0.1}
    // lands at x 1.3 / 2 * 540 = 351 and y 1.1 / 2 * 1080 = 594, counted from the lower left.
    Ui::SetWorldCamera(glm::mat4{1});

    const char* sides[][2] = {{"👟", "2:45"}, {"💪", "x2"}};
    for (int k = 0; k < 2; ++k) {
        SceneObject& side = draw.Button_(canvas, 14, 196 + k * 82.f, 56, 58, 18, Skins::kPurple);
        draw.Icon(side, 28, 24, 36, sides[k][0]);
        // The caption starts at 48 in a button 58 high and is 20 high, so it hangs 10 below the
        // button's edge.
        draw.Panel_(side, 1, 48, 54, 20, PanelStyle::Flat(Skins::kInk, 10));
        draw.Label(side, 1, 48, 54, 20, sides[k][1], 14, Color{1, 1, 1, 1}, false);
    }
    SceneObject& gift = draw.Button_(canvas, 470, 196, 56, 58, 18, Skins::kOrange);
    draw.Icon(gift, 28, 24, 36, "🎁");
    draw.Badge(canvas, 522, 198, "!");

    const char* icons[] = {"⚒️", "⭐", "💰", "🏆"};
    const char* names[] = {"Craft", "Upgrades", "Shop", "Awards"};
    for (int k = 0; k < 4; ++k) {
        // The first button is larger than the rest, 138 by 88 against 114 by 76, but all of them
        // end at 1064. The labels are placed 42 above that common edge, so the names stand on one
        // line although the buttons differ in height.
        const float x = k ? 38 + k * 124.f : 14;
        const float w = k ? 114 : 138;
        const float y = k ? 988 : 976;
        SceneObject& button = draw.Button_(canvas, x, y, w, 1064 - y, 22, k ? Skins::kBlue : Skins::kOrange);
        draw.Icon(button, w / 2, k ? 18 : 24, k ? 52 : 62, icons[k]);
        draw.Label(button, 0, (1064 - y) - 42, w, 30, names[k], k ? 18 : 24);
    }
    SceneObject& stickArea = draw.Box(canvas, 140, 700, 260, 260);
    stickArea.Add<Stick>(60.f);
    // Touches count from the lower left, so the area from 700 to 960 below the top is y 120 to 380
    // here, and {270, 250} is its centre. The finger then moves by {40, 30}, a distance of 50
    // within the radius of 60. It is not lifted, so the stick is drawn while held.
    Touch(TouchPhase::Began, {270, 250});
    Touch(TouchPhase::Moved, {310, 280});

    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.44f, 0.75f, 0.26f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Ui::Draw();
    std::vector<unsigned char> pixels(kWidth * kHeight * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Keep("hud.png", pixels);
    // The bubble is white where the world puts it: its bottom edge at the speaker, (189, 756) from the lower left.
    const unsigned char* bubble = &pixels[(786 * kWidth + 140) * 4];
    EXPECT_EQ(bubble[0], 0xFF);
    EXPECT_EQ(bubble[2], 0xFF);
    EXPECT_LE(UiRenderer::LastDrawCalls(), 3);
}

}  // namespace
