/*
 * Tests the screens a player meets around the start of the game: the paged comic, the single-view
 * comic, the consent window with its Hindi and Thai variants, the conversion of Hindi text to font
 * codes, and the building of a report address. The UI parts are assembled by hand from scene
 * objects, then tapped or clicked, and their visible state is read back. The conversion and
 * address checks are plain tables of input and expected output.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/ComicsAnimation.h"
#include "frame/ComicsLoader.h"
#include "frame/ComicsPage.h"
#include "frame/GDPRWindowController.h"
#include "frame/HindiBlockController.h"
#include "frame/StartupScript.h"
#include "frame/UnicodeToKruti.h"
#include "platform/host/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Localization.h"
#include "platform/timing/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typewriter.h"
#include "platform/ui/UiRect.h"
#include "support/EngineTest.h"

namespace {

/// A comic of three pages, built by hand, without a loader.
class Comic : public EngineTest {
protected:
    void SetUp() override {
        // Hidden until all three pages are attached, because the comic shows its first page as it
        // starts.
        SceneObject& comics = Root().AddHiddenChild("comics");
        _comic = &comics.Add<ComicsAnimation>();
        for (int k = 0; k < 3; ++k) {
            SceneObject& page = comics.AddChild("page");
            // Pages start hidden, so a visible page is one that the comic itself has turned on.
            page.SetActive(false);
            SceneObject& words = page.AddChild("words");
            words.Add<UiRect>();
            words.Add<Text>();
            ComicsPage& component = comics.Add<ComicsPage>();
            component.pageParent = page;
            component.txtPlayer = words.Add<Typewriter>();
            // The text keys count from 1 while the page index counts from 0: page 0 uses
            // "Main/comics_1".
            component._textKey = "Main/comics_" + std::to_string(k + 1);
            _comic->comicsPage.push_back(component);
        }
        comics.SetActive(true);
        Step();
    }
    bool PageShown(int k) const { return _comic->comicsPage[static_cast<std::size_t>(k)]->pageParent->IsActiveSelf(); }

    ComicsAnimation* _comic = nullptr;
};

TEST_F(Comic, TheFirstTapEndsTheTypingAndTheNextTurnsThePage) {
    // The game stands still while the comic is open. The scale goes back to 1 only after the last
    // page.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(PageShown(0));
    // The page is still typing, so this tap just completes the text and the index stays at 0. The
    // second tap turns the page.
    _comic->ShowNextPage();
    EXPECT_EQ(_comic->CurrentId(), 0);
    EXPECT_FALSE(_comic->comicsPage[0]->IsWriting());
    _comic->ShowNextPage();
    EXPECT_EQ(_comic->CurrentId(), 1);
    EXPECT_FALSE(PageShown(0));
    EXPECT_TRUE(PageShown(1));
    RunFor(5);  // the typewriter goes on in real time and finishes by itself
    EXPECT_FALSE(_comic->comicsPage[1]->IsWriting());
    _comic->ShowNextPage();
    EXPECT_EQ(_comic->CurrentId(), 2);
}

TEST_F(Comic, TapsAfterTheLastPageAreIgnored) {
    // Three pages at two taps each, one to end the typing and one to turn, make exactly six. The
    // index then stands at 3, one past the last page, and this means finished.
    for (int tap = 0; tap < 6; ++tap) _comic->ShowNextPage();
    EXPECT_EQ(_comic->CurrentId(), 3);
    // The mark is saved on finishing.
    EXPECT_EQ(Prefs::GetInt(ComicsAnimation::kComicsForMap1), 1);
    EXPECT_EQ(Time::Scale(), 1);
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(PageShown(k));
    // With the index already at 3, a further step would read past the page list.
    _comic->ShowNextPage();
    _comic->ShowNextPage();
    EXPECT_EQ(_comic->CurrentId(), 3) << "no page past the last";
}

TEST_F(EngineTest, TheSingleViewComicSwapsPictureAndTextAndStopsAtTheLastPage) {
    SceneObject& view = Root().AddHiddenChild("comic");
    view.Add<UiRect>();
    ComicsLoader& loader = view.Add<ComicsLoader>();
    loader.text = view.Add<Text>();
    SceneObject& picture = view.AddChild("picture");
    picture.Add<UiRect>();
    loader.image = picture.Add<Image>();
    loader.gmComics = view;
    // Each entry pairs a texture number with the picture's size. The sizes differ so that the
    // check after the loop can tell whether the size changed along with the texture.
    loader.sprites = {{11, Vec2{4, 3}}, {12, Vec2{2, 2}}, {13, Vec2{3, 4}}};
    view.SetActive(true);
    Step();
    // Each turn shows the next picture with the words of that page; the turns past the last one change nothing.
    const unsigned expected[] = {11, 12, 13, 13, 13};
    // The checks come before the tap, so turn 0 sees the page shown at start. The taps made in
    // turns 2, 3 and 4 all fall on the last page and must leave it there.
    for (int turn = 0; turn < 5; ++turn) {
        const int page = turn < 3 ? turn : 2;
        EXPECT_EQ(loader.curId, page) << "turn " << turn;
        EXPECT_EQ(loader.image->_texture, expected[turn]) << "turn " << turn;
        EXPECT_EQ(loader.text->Value(), Localization::Get("Main/comics_" + std::to_string(page + 1)))
            << "turn " << turn;
        loader.ShowNextPage();
    }
    EXPECT_EQ(loader.image->_textureSize, (Vec2{3, 4}));
}

TEST(HindiBlock, NamesOfTwelveCharactersGoToTheLongBlock) {
    struct Case {
        const char* name;
        bool isLong;
    } cases[] = {{"Quillmere", false}, {"Quillmere St", true}, {"Quillmere S", false}, {"क्विलमीयर स्टूडियो", true}};
    for (const Case& c : cases) {
        SceneObject root("block");
        HindiBlockController& block = root.Add<HindiBlockController>();
        SceneObject& shortBlock = root.AddChild("short");
        SceneObject& longBlock = root.AddChild("long");
        // Both blocks start hidden, so the one that is visible afterwards was switched on by
        // SetCompanyName.
        shortBlock.SetActive(false);
        longBlock.SetActive(false);
        block._shortNameBlock = shortBlock;
        block._longNameBlock = longBlock;
        block.SetCompanyName(c.name);
        EXPECT_EQ(longBlock.IsActiveSelf(), c.isLong) << c.name;
        EXPECT_EQ(shortBlock.IsActiveSelf(), !c.isLong) << c.name;
    }
}

TEST(UnicodeToKruti, WritesDevanagariInTheFontsCodes) {
    struct Case {
        const char* unicode;
        // Plain characters for a font that draws Devanagari shapes in their place, stored in the
        // order they are drawn, not spoken. In the third row f is the short i, moved ahead of g
        // for its consonant, then a is the nasal dot and nh the last syllable.
        const char* kruti;
    } cases[] = {
        {"कमल", "dey"},          // plain consonants
        {"आपका", "vkidk"},       // a vowel and the long a sign
        {"हिंदी", "fganh"},       // the short i goes before its consonant
        {"स्वागत", "Lokxr"},      // a half form
        {"प्रिय", "fiz;"},        // a ra below, and the short i before the whole cluster
        {"शर्तें", "'krsZa"},       // the reph after its syllable
        {"क्षत्रिय", "{kf=k;"},    // conjuncts with forms of their own
        {"१२३। ok", "123A ok"},  // digits, the full stop, and what is not Devanagari
    };
    for (const Case& c : cases) EXPECT_EQ(UnicodeToKruti::Convert(c.unicode), c.kruti) << c.unicode;
}

}  // namespace

namespace {

TEST(StartupScript, TheSubmissionAddressNeedsAnHttpsEndpointAndAWholeToken) {
    // The accepted form: 64 characters, all lower case. The bad tokens below each break one part
    // of that.
    const std::string token(64, 'a');
    struct Case {
        std::string endpoint, token, url;
    } cases[] = {
        {"https://reports.example/api", token, "https://reports.example/api/" + token + "/json"},
        {"https://reports.example/api/", token, "https://reports.example/api/" + token + "/json"},
        {"", "", ""},
        {"http://reports.example/api", token, ""},
        {"https://reports.example/api", std::string(63, 'a'), ""},
        {"https://reports.example/api", std::string(64, 'A'), ""},
        {"https://reports.example/api", "../" + std::string(61, 'a'), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StartupScript::SubmissionUrl(c.endpoint, c.token), c.url) << c.endpoint;
    EXPECT_EQ(StartupScript::Attributes().at("my-super-cool-attribute-name"), "attribute-value");
}

}  // namespace

namespace {

/// The consent window's fields, built by hand.
class ConsentWindow : public EngineTest {
protected:
    void SetUp() override {
        SceneObject& root = Root().AddChild("consent");
        _window = &root.Add<GDPRWindowController>();
        // Walks over the addresses of the window's fields, so each one gets a text object of its
        // own.
        for (Ref<Text>* field : {&_window->_header, &_window->_mainText, &_window->_termsText, &_window->_privacyText,
                                 &_window->_acceptText}) {
            SceneObject& object = root.AddChild("text");
            object.Add<UiRect>();
            *field = object.Add<Text>();
        }
        for (Ref<Button>* button : {&_window->_acceptButton, &_window->_termsButton, &_window->_privacyButton}) {
            SceneObject& object = root.AddChild("button");
            object.Add<UiRect>();
            *button = object.Add<Button>();
        }
        SceneObject& hindi = root.AddChild("hindi");
        // Starts hidden, so the Hindi test can see Initialize turn it on.
        hindi.SetActive(false);
        _window->_hindiBlock = hindi.Add<HindiBlockController>();
        // Records the links and opens nothing on the machine running the tests.
        Device::SetUrlOpener([this](const std::string& url) { _opened.push_back(url); });
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture and Device outlives it, so it has to be
        // removed before the fixture is destroyed.
        Device::SetUrlOpener({});
        EngineTest::TearDown();
    }
    // The header is Hindi text in every case, whatever the flags say, so the tests can tell
    // whether the flag or the text triggers the conversion.
    void Initialize(bool isHindi, bool isThai) {
        _window->Initialize([this] { _accepted.push_back("accept"); }, "आपकी गोपनीयता", "text", "terms", "privacy",
                            "https://quillmere.example/terms", "https://quillmere.example/privacy", "ok", isHindi,
                            false, isThai, "Quillmere Studio", "", "hi-IN");
    }

    GDPRWindowController* _window = nullptr;
    std::vector<std::string> _opened;
    std::vector<std::string> _accepted;
};

TEST_F(ConsentWindow, TheButtonsAcceptInOrderAndOpenTheLinks) {
    Initialize(false, false);
    // Added after Initialize has set the accept action, and called after it. Reversed, the game
    // could go on before the consent is stored.
    _window->AddOnClickListener([this] { _accepted.push_back("go on"); });
    _window->_termsButton->Click();
    _window->_privacyButton->Click();
    EXPECT_EQ(_opened,
              (std::vector<std::string>{"https://quillmere.example/terms", "https://quillmere.example/privacy"}));
    _window->_acceptButton->Click();
    EXPECT_EQ(_accepted, (std::vector<std::string>{"accept", "go on"})) << "the consent is written before going on";
}

TEST_F(ConsentWindow, HindiStandsInItsBlockAndIsConvertedOnlyForAKrutiFace) {
    Initialize(true, false);
    EXPECT_EQ(_window->_header->Value(), "आपकी गोपनीयता") << "the face shipped is Unicode";
    // The Hindi block takes the place of the main text: one is shown and the other hidden.
    EXPECT_TRUE(_window->_hindiBlock->Object().IsActiveSelf());
    EXPECT_FALSE(_window->_mainText->Object().IsActiveSelf());
    // The flag is read while the texts are being set, so Initialize has to run again for it to
    // take effect.
    _window->_hindiFontUsesKruti = true;
    Initialize(true, false);
    EXPECT_EQ(_window->_header->Value(), UnicodeToKruti::Convert("आपकी गोपनीयता"));
}

TEST_F(ConsentWindow, ThaiTextsTakeTheirOwnSizes) {
    // The sizes come from the Thai flag and not from the text, which is the same as in the other
    // tests. Both are compared with the window's own _thaiSizes, so tuning those values does not
    // break this test.
    Initialize(false, true);
    EXPECT_EQ(_window->_header->Style().size, _window->_thaiSizes.header);
    EXPECT_EQ(_window->_mainText->Style().size, _window->_thaiSizes.main);
    EXPECT_EQ(_window->_termsText->Style().size, _window->_thaiSizes.links);
    EXPECT_EQ(_window->_acceptText->Style().size, _window->_thaiSizes.accept);
}

}  // namespace
